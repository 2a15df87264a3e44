// The drawing copy of a table definition: a POINT at the origin on layer "QDN_BASE"
// carrying the definition as "_ZRV_REG_TABLEDEFINE" extended data, one POINT per name.
#include "partlist/model/table_define.h"

#include "ads/selection/selection_sets.h"
#include "annocore/frame/base_layer.h"
#include "annocore/frame/drawing_databases.h"
#include "annocore/frame/space_append.h"
#include "annocore/frame/symbol_lookups.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "partlist/model/drawing_copies.h"

namespace {

// These checks accept null, so a chain that ends early fails exactly like one with an item of the
// wrong type, and Load can step along rbnext without a separate test for the end.
bool IsShortItem(const resbuf* item) { return item && item->restype == 1070; }
bool IsRealItem(const resbuf* item) { return item && item->restype == 1040; }
bool IsTextItem(const resbuf* item) { return item && item->restype == 1000; }

}  // namespace

int CKVDoRevTableDefine::FindPoint(CString name, CString& handle) const {
    return FindDrawingCopy(kTableDefineApp, name, handle) ? 1 : 0;
}

// A drawing copy wins only when it is read through to "{EndColumn}"; every other outcome goes on
// to the file.
int CKVDoRevTableDefine::Load(CString name) {
    asColumns.RemoveAll();
    int status = RTNONE;
    CString handle;
    if (FindPoint(name, handle)) {
        resbuf* data = ReadDrawingCopy(kTableDefineApp, handle);
        const resbuf* item = data && data->rbnext ? data->rbnext : nullptr;  // after the 1001 item
        if (IsTextItem(item) && name.CompareNoCase(item->resval.rstring) == 0) {
            // RTERROR is an interim value: the copy was found but not yet read to its end, and it
            // turns into RTNORM only after the end marker.
            status = RTERROR;
            item = item->rbnext;
            double* reals[] = {&dScale, &dRowHeight, &dTextHeight, &dBottom, &dSide};
            bool good = true;
            for (double* real : reals) {
                if (!IsRealItem(item)) { good = false; break; }
                *real = item->resval.rreal;
                item = item->rbnext;
            }
            // The order here is the order in which BuildTableDefineXData writes the items, so the
            // two must change together.
            int* colours[] = {&iHLColor, &iVLColor, &iBColor, &iTColor};
            for (int c = 0; good && c < 4; ++c) {
                if (!IsShortItem(item)) { good = false; break; }
                *colours[c] = item->resval.rint;
                // The iXColor item comes only after the columns. Until it is met, the text colour
                // stands in for it: a copy with iTColor 5 and no short after "{EndColumn}" loads
                // with iXColor 5.
                if (colours[c] == &iTColor) iXColor = iTColor;
                item = item->rbnext;
            }
            if (good && IsTextItem(item)) { sTStyle = item->resval.rstring; item = item->rbnext; } else good = false;
            if (good && IsShortItem(item)) { iHTColor = item->resval.rint; item = item->rbnext; } else good = false;
            if (good && IsTextItem(item)) { sHTStyle = item->resval.rstring; item = item->rbnext; } else good = false;
            if (good && IsTextItem(item)) item = item->rbnext; else good = false;   // "{BeginColumn}"
            // The stored count is checked for its type but not used; iColumnNums is taken from the
            // strings actually read.
            if (good && IsShortItem(item)) item = item->rbnext; else good = false;  // the column count
            bool ended = false;
            while (good && IsTextItem(item)) {
                const CString text = item->resval.rstring;
                item = item->rbnext;
                if (text.CompareNoCase(L"{EndColumn}") == 0) { ended = true; break; }
                // A "NULL" item still takes its place as an empty string, so the columns after it
                // keep their index.
                asColumns.Add(text.CompareNoCase(L"NULL") == 0 ? CString() : text);
            }
            if (ended) {
                // The items after the marker are optional and told apart by type and position: a
                // single short is iXColor, and iFlagCell is read only from a second one.
                if (IsShortItem(item)) { iXColor = item->resval.rint; item = item->rbnext; }
                if (IsShortItem(item)) { iFlagCell = item->resval.rint; item = item->rbnext; }
                if (IsTextItem(item)) sFlag0 = item->resval.rstring;
                iColumnNums = static_cast<int>(asColumns.GetSize());
                status = RTNORM;
            }
        }
        acutRelRb(data);
    }
    if (status != RTNORM) status = LoadFromFile(name);
    // Set last because LoadFromFile leaves its own name behind: for an empty name it ends as
    // "<标准>", while Load must end with the name given.
    sTableName = name;
    return status;
}

// The extended data of the drawing copy.
static resbuf* BuildTableDefineXData(const CKVDoRevTableDefine& d) {
    // The list is variadic, so strings go in as plain pointers and the column count is cast to int
    // to match what a 1070 item reads; the 0 closes the list.
    resbuf* head = acutBuildList(1001, kTableDefineApp, 1000, d.sTableName.GetString(), 1040, d.dScale, 1040,
                                 d.dRowHeight, 1040, d.dTextHeight, 1040, d.dBottom, 1040, d.dSide, 1070, d.iHLColor,
                                 1070, d.iVLColor, 1070, d.iBColor, 1070, d.iTColor, 1000, d.sTStyle.GetString(), 1070,
                                 d.iHTColor, 1000, d.sHTStyle.GetString(), 1000, L"{BeginColumn}", 1070,
                                 static_cast<int>(d.asColumns.GetSize()), 0);
    resbuf* tail = head;
    while (tail->rbnext) tail = tail->rbnext;
    for (int i = 0; i < d.asColumns.GetSize(); ++i) {
        tail->rbnext = acutBuildList(1000, d.asColumns[i].GetString(), 0);
        tail = tail->rbnext;
    }
    tail->rbnext = acutBuildList(1000, L"{EndColumn}", 1070, d.iXColor, 1070, d.iFlagCell, 1000,
                                 d.sFlag0.GetString(), 0);
    return head;
}

int CKVDoRevTableDefine::SaveToDrawing(int replace) {
    if (sTableName.IsEmpty()) sTableName = kStandardName;
    if (dScale < 1e-6 && dScale > -1e-6) dScale = 1.0;
    iColumnNums = static_cast<int>(asColumns.GetSize());
    // Built after the name and scale are put right, because the chain takes the values as they
    // stand now.
    resbuf* data = BuildTableDefineXData(*this);
    acdbRegApp(kTableDefineApp);
    CString oldHandle;
    // Looked up before the append; afterwards two copies would carry the name and the search could
    // return the new one.
    const bool hadCopy = FindPoint(sTableName, oldHandle) != 0;
    int status = RTNONE;
    if (replace) {
        CString handle;
        if (AppendDrawingCopy(data, handle)) {
            sHandle = handle;
            // The old copy goes only once the new one is in the drawing.
            if (hadCopy) EraseDrawingCopy(oldHandle);
            status = RTNORM;
        }
    } else if (hadCopy) {
        AcDbObjectId layer;
        if (GetLayerId(L"QDN_BASE", layer) != Acad::eOk) {
            HideBaseLayer();
            GetLayerId(L"QDN_BASE", layer);
        }
        RewriteDrawingCopy(oldHandle, data, layer);
    }
    acutRelRb(data);
    return status;
}

int CKVDoRevTableDefine::UpdateDrawing() {
    acdbRegApp(kTableDefineApp);
    iColumnNums = static_cast<int>(asColumns.GetSize());
    if (iXColor == 0) iXColor = iTColor;
    resbuf* data = BuildTableDefineXData(*this);
    // The copy is addressed by sHandle, not by name; SaveToDrawing stores that handle in replace
    // mode.
    const bool written = RewriteDrawingCopy(sHandle, data, AcDbObjectId());
    acutRelRb(data);
    return written ? int{RTNORM} : int{RTNONE};
}

// Answers RTNORM whether or not a copy existed, and leaves sHandle as it was.
int CKVDoRevTableDefine::EraseFromDrawing() {
    CString handle;
    if (FindPoint(sTableName, handle)) EraseDrawingCopy(handle);
    return RTNORM;
}
