// Rows of an electrical parts list made from a point and row texts.
#include "partlist/model/electrical_rows.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "draftlib/number_text.h"
#include "draftlib/string_split.h"
#include "partlist/model/detail_text.h"
#include "partlist/model/table_define.h"
#include "partlist/model/table_row_record.h"

// Gathers the arguments, derives one key per table column, checks all the texts and only then
// creates rows, so a refused value in the last text leaves no earlier row behind.
int ZRV_CreateTableRowForElec() {
    const resbuf* args = acedGetArgs();
    if (!args) {
        acutPrintf(L"\n无参数");
        return RTNONE;
    }
    bool hasPoint = false;
    AcGePoint3d corner;
    CStringArray texts;
    for (const resbuf* item = args; item; item = item->rbnext) {
        if (item->restype == RTPOINT) {
            hasPoint = true;
            corner.set(item->resval.rpoint[0], item->resval.rpoint[1], 0);
            // Strings collected for an earlier point are dropped here, so rows come only from the
            // strings after the last point.
            texts.RemoveAll();
        } else if (item->restype == RTSTR && hasPoint && item->resval.rstring) {
            texts.Add(item->resval.rstring);
        }
    }
    if (!hasPoint) {
        acutPrintf(L"参数错误");
        return RTNONE;
    }
    CKVDoRevTableDefine define;
    if (define.Load(kStandardName) != RTNORM) return RTERROR;
    CStringArray keys;
    // GetColumn loads column i into the sColField and sColTitle read below. A column that fails to
    // load adds no key, so the pieces after it pair with the next column that does load.
    for (int i = 0; i < define.iColumnNums; ++i)
        if (define.GetColumn(i) == RTNORM)
            keys.Add(define.sColField.IsEmpty() ? define.sColTitle : L"[" + define.sColField + L"]");
    // Every value is checked before any row is made.
    for (int t = 0; t < texts.GetSize(); ++t) {
        CStringArray pieces;
        SplitString(texts[t], L'|', pieces);
        for (int p = 0; p < pieces.GetSize(); ++p)
            if (!IsStorableDetailValue(pieces[p])) {
                acutPrintf(kRefusedTextMessage);
                return RTERROR;
            }
    }
    for (int t = 0; t < texts.GetSize(); ++t) {
        CKVDoRevTableRow row;
        row.InitFromDefine(define);
        row.dDrawingScale = 1.0;
        row.iRowType = 1;
        row.iShow = t + 1;
        row.sClassName = kStandardName;
        row.iDoRev = 0;
        CStringArray pieces;
        SplitString(texts[t], L'|', pieces);
        for (int j = 0; j < keys.GetSize(); ++j) {
            // A short text leaves its remaining cells at "NULL", as an empty piece does, and
            // pieces beyond the last key are ignored.
            const CString value = j < pieces.GetSize() ? pieces[j] : CString();
            double number = 0;
            // The number column is known by its bare title or its bracketed field name. Text that
            // is not a number leaves iDoRev at 0, and the cast drops a fraction, so 2.7 gives 2.
            if ((keys[j].CompareNoCase(L"序号") == 0 || keys[j].CompareNoCase(L"[序号]") == 0) &&
                TextToDouble(value, number))
                row.iDoRev = static_cast<int>(number);
            row.SetCellValue(keys[j], value.IsEmpty() ? CString(L"NULL") : value);
        }
        // Lowered before the row is made, so corner is the bottom of the row: from y = 100 with
        // height 5.5 the rows get 94.5, 89 and 83.5.
        corner.y -= row.dRowHeight;
        row.sFlag = L"01";
        ads_name name;
        AcDbObjectId id;
        row.CreateEntity(name, corner, id);
    }
    return RTNORM;
}
