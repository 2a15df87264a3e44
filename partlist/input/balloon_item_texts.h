// The balloon item texts the row-input dialogs build from their grid: the detail of each
// row ("key=text@@..." of its non-empty cells, the number column left out) with its upper
// and lower index texts, written into a balloon's items and into the other balloons of
// the same number.
#pragma once

#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"
#include "mfc/grid_ctrl.h"
#include "partlist/model/balloon_record.h"

struct BalloonItemTexts {
    CStringArray details, uppers, lowers;
    bool hasUpper = false, hasLower = false;  // whether the grid has the "上标" / "下标" column
};

// Whether the column key names the column: the name itself or "[name]", without case.
bool IsColumnKey(const CString& key, const wchar_t* name);
// Grid rows firstRow..lastRow under the column keys (one per grid column). With
// barsAsBlanks a "|" in a cell becomes a blank.
BalloonItemTexts BalloonItemTextsOfRows(const CGridCtrl& grid, const CStringArray& keys, int firstRow, int lastRow,
                                        bool barsAsBlanks);
// The balloon's position; the origin when it does not open.
AcGePoint3d BalloonPosition(AcDbObjectId id);
// Makes item `index` the record's current item with detail i of the texts (and, in a
// balloon of style 5, its upper and lower index where the grid has those columns); false
// when the record has no such item.
bool TakeItemTexts(CKVDoRev& record, int index, const BalloonItemTexts& texts, int i);
// The current item's texts as TakeItemTexts leaves them, detail i and the indexes.
void SetItemTexts(CKVDoRev& record, const BalloonItemTexts& texts, int i);
// Every other balloon of the record's class numbered as its current item, found around
// the position, gets detail i in that item and is saved.
void PassTextsToSameNumber(const CKVDoRev& record, AcDbObjectId self, const AcGePoint3d& position,
                           const BalloonItemTexts& texts, int i);
