// The title blocks and parts-list rows of another drawing file, for the exchange of values
// between title blocks and parts lists: one pass over the drawing's model space giving
// each title block with its field values and each parts-list row (a row entity, or an
// item of a style-5 balloon that has no row of its own, or an older AcDbMXBLineV2 row)
// with its cell values, position,
// class and table name. A field list text is "{name=value}" entries in the order met.
#pragma once

#include "ge/ge_arrays.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

class AcDbBlockReference;
class AcDbDatabase;

// The database of the drawing: the open document's own (isOpenDocument 1, never to be
// deleted) or a side database read from the file under a write lock of the current
// document (isOpenDocument 0, the caller deletes it). Null, after "读错误<status> <path>",
// when the file does not read.
AcDbDatabase* OpenDrawingDatabasePart(const CString& path, int& isOpenDocument);

struct TitleBlocksAndRows {
    CStringArray rowTexts;
    AcGePoint3dArray rowPositions;
    CStringArray rowClasses;  // "<标准>" for an empty class
    CStringArray rowTables;   // "<标准>" for an empty table name
    CStringArray titleTexts;
    AcGePoint3dArray titleLowerCorners, titleUpperCorners;
    CStringArray frameDataTexts;  // "A3|1|0.5" from "qdn_tk_data"; empty without it
};

enum CollectResult {
    kCollectDone = 0,
    kCollectNoFile = 1,
    kCollectUnreadable = 2,
    kCollectNoBlockTable = 3,
    kCollectNoModelSpace = 4,
    kCollectNoIterator = 5,
};

// Empties the lists, then fills them from the drawing's model space; a CollectResult.
// A value holding "{" or "}" would split its entry when the text is read again: such a
// field is left out and "\n字段<name>含有{ }，未提取。" is printed.
int CollectTitleBlocksAndRows(const CString& path, TitleBlocksAndRows& found);

// The field list text of a block reference's title data ("qdn_title_table_data": strings
// "name value"), fields without a value left out; empty when it is no title block.
CString TitleBlockFieldText(AcDbBlockReference* reference);
// The field list entry "{name=value}".
CString FieldEntry(const CString& name, const CString& value);
// An item "name=value" of a field list cut at its first "=": an item whose "=" is
// missing or first gives the whole item as name and an empty value.
void SplitFieldItem(const CString& item, CString& name, CString& value);
