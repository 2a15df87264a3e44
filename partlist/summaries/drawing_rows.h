// CDwgTable: the parts-list rows and the borders of one drawing file, as the multi-drawing
// summary lists them: per row its class, the border that holds it and its cells (one
// group in braces per column, content and value first); the distinct classes in order of
// first occurrence; per border its handle and its title. Rows are in ascending order of
// their part number.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

class CDwgTable {
public:
    virtual ~CDwgTable() = default;

    CString m_path;
    CStringArray m_rowClasses;
    CStringArray m_rowBorders;  // hexadecimal handle, or "0"
    CStringArray m_rowDetails;
    CStringArray m_classes;
    CStringArray m_borderHandles;
    CStringArray m_borderTitles;

    // 0 when read (the path then set); 3 when the drawing does not open; else the host's
    // status of the step that failed. The rows, classes and borders are emptied first.
    int ReadDrawing(const CString& path);
    void Clear();
    void Assign(const CDwgTable& other) { *this = other; }
    void GetClassList(CStringArray& classes) const { classes.Copy(m_classes); }
    void GetBorderList(CStringArray& handles, CStringArray& titles) const {
        handles.Copy(m_borderHandles);
        titles.Copy(m_borderTitles);
    }
    // The details of the rows of the class (empty: every class) and the border ("0":
    // every border); their number.
    int SelectRows(const CString& className, const CString& border, CStringArray& details) const;
};

// The display title of a border from its title texts ("key value"): the values of
// 图样名称 and 图样代号 in their order, the first as it stands and each further one in
// parentheses; "<未命名图纸>" when none has a value.
CString BorderTitle(const CStringArray& titleTexts);
// The details of an older row: "{[header]|value}" per column while both lists last.
CString OlderRowDetail(const CStringArray& headers, const CStringArray& values);
// The part number of an older row: the value of the last column headed 序号 whose value
// reads as a number, truncated; 0 when none.
int OlderRowNumber(const CStringArray& headers, const CStringArray& values);
