// The drawing frames of one drawing with their title data, and its parts-list row records,
// in parallel arrays: what the frame, publishing, exchange and spreadsheet commands work
// on. A frame is a block reference carrying title data ("qdn_title_table_data"); a record
// is a parts-list row, an entry of a style-5 balloon without a row of its own, or an
// older-format row. Texts are brace fields "{name=value}" ending with "{Handle=...}".
#pragma once

#include "ge/ge_arrays.h"
#include "ge/point3d.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

struct FrameData {
    CStringArray rowTexts;
    AcGePoint3dArray rowPoints;
    CStringArray rowClasses;
    CStringArray rowTables;
    CStringArray frameTexts;
    AcGePoint3dArray frameMins;
    AcGePoint3dArray frameMaxes;
    CStringArray frameSizes;   // "A3|420|297"; empty without "qdn_tk_data"
    CStringArray frameScales;  // "%f"; CollectFrameDataEx only
};

// 0 done; 1 a path is given and no file is there; 2 the file cannot be read; 3 model
// space cannot be walked. The arrays are emptied first (frameScales only appended to).
// An empty path reads the working drawing.
int CollectFrameData(CString drawingPath, CStringArray& rowTexts, AcGePoint3dArray& rowPoints,
                     CStringArray& rowClasses, CStringArray& rowTables, CStringArray& frameTexts,
                     AcGePoint3dArray& frameMins, AcGePoint3dArray& frameMaxes, CStringArray& frameSizes);
int CollectFrameDataEx(CString drawingPath, CStringArray& rowTexts, AcGePoint3dArray& rowPoints,
                       CStringArray& rowClasses, CStringArray& rowTables, CStringArray& frameTexts,
                       AcGePoint3dArray& frameMins, AcGePoint3dArray& frameMaxes, CStringArray& frameSizes,
                       CStringArray& frameScales);
// Both collectors into one set of arrays (frameScales filled).
int CollectFrameData(const CString& drawingPath, FrameData& data);

// The frame window test: the point lies within the frame's extents, edges included, z
// not compared.
bool PointInFrame(const AcGePoint3d& point, const AcGePoint3d& frameMin, const AcGePoint3d& frameMax);

// The brace field "{name=value}".
CString BraceField(const CString& name, const CString& value);
// A column name less one leading "[" and one trailing "]".
CString WithoutBrackets(CString name);
