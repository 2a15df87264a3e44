// Balloon class definitions: ".cls" files and drawing copies.
#include "partlist/model/class_define.h"

#include "ads/selection/selection_sets.h"
#include "ads/resbuf.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/path_text.h"
#include "draftlib/profile_settings.h"
#include "partlist/model/drawing_copies.h"
#include "partlist/model/table_define.h"
#include "win/file_api.h"

namespace {

constexpr const wchar_t* kSection = L"ClassDefine";

resbuf* BuildClassXData(const CKVDoRevClassDefine& c) {
    return acutBuildList(1001, kClassDefineApp, 1000, c.sClassName.GetString(), 1000, c.sTableName.GetString(), 1070, 0,
                         1000, c.sDimUpExpress.GetString(), 1000, c.sDimDownExpress.GetString(), 1000,
                         c.sDimUpHeadDefault.GetString(), 1000, c.sDimUpLastDefault.GetString(), 1000,
                         c.sDimDownHeadDefault.GetString(), 1000, c.sDimDownLastDefault.GetString(), 0);
}

// Reads items 3 to 10 of a copy into the fields; true when all were there with their codes.
bool ReadClassItems(const resbuf* item, CKVDoRevClassDefine& c) {
    CString* texts[] = {&c.sTableName, nullptr, &c.sDimUpExpress, &c.sDimDownExpress,
                        &c.sDimUpHeadDefault, &c.sDimUpLastDefault, &c.sDimDownHeadDefault, &c.sDimDownLastDefault};
    for (CString* text : texts) {
        if (!item || item->restype != (text ? 1000 : 1070)) return false;
        if (text) *text = item->resval.rstring;
        item = item->rbnext;
    }
    return true;
}

bool ClassCopyMatches(const resbuf* data, const CString& name) {
    const resbuf* first = data ? data->rbnext : nullptr;
    return first && first->restype == 1000 && name.CompareNoCase(first->resval.rstring) == 0;
}

}  // namespace

void WriteClassFile(const CString& path, const CString& className, const CString& tableName, const CString& prefix,
                    const CString& suffix) {
    WriteProfileString(path, kSection, L"ClassName", className);
    WriteProfileString(path, kSection, L"TableName", tableName);
    WriteProfileString(path, kSection, L"DimUpExpress", L"");
    WriteProfileString(path, kSection, L"DimDownExpress", L"");
    WriteProfileString(path, kSection, L"DimUpHeadDefault", prefix);
    WriteProfileString(path, kSection, L"DimUpLastDefault", suffix);
    WriteProfileString(path, kSection, L"DimDownHeadDefault", L"");
    WriteProfileString(path, kSection, L"DimDownLastDefault", L"");
}

void WriteDefaultClassFile(CString path) { WriteClassFile(path, kStandardName, kStandardName, L"", L""); }

int ListClassDefines(CStringArray& names, CStringArray& paths) {
    names.RemoveAll();
    paths.RemoveAll();
    const CString folder = GetTableStandardFolder();
    const CString standard = folder + L"\\标准.cls";
    if (!PathFileExistsW(standard)) WriteDefaultClassFile(standard);
    names.Add(kStandardName);
    paths.Add(standard);
    AppendDefineFiles(folder, L"cls", names, paths);
    return static_cast<int>(names.GetSize());
}

int CKVDoRevClassDefine::FindPoint(CString name, CString& handle) const {
    return FindDrawingCopy(kClassDefineApp, name, handle) ? 1 : 0;
}

int CKVDoRevClassDefine::Load(CString name) {
    // Every POINT of the application, in selection order, until one gives a whole class.
    acdbRegApp(kClassDefineApp);
    resbuf* filter = acutBuildList(RTDXF0, L"POINT", -3, 1001, kClassDefineApp, 0);
    ads_name set;
    const int selected = acedSSGet(L"X", nullptr, nullptr, filter, set);
    acutRelRb(filter);
    if (selected == RTNORM) {
        Adesk::Int32 length = 0;
        acedSSLength(set, &length);
        bool complete = false;
        for (Adesk::Int32 i = 0; i < length && !complete; ++i) {
            ads_name member;
            AcDbObjectId id;
            AcDbObject* object = nullptr;
            if (acedSSName(set, i, member) != RTNORM || acdbGetObjectId(id, member) != Acad::eOk) continue;
            if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) continue;
            resbuf* data = object->xData(kClassDefineApp);
            object->close();
            if (ClassCopyMatches(data, name)) complete = ReadClassItems(data->rbnext->rbnext, *this);
            acutRelRb(data);
        }
        acedSSFree(set);
        if (complete) return RTNORM;
    }
    const CString title = name == kStandardName ? CString(L"标准") : name;
    if (title.IsEmpty() || !IsSafeStandardFileName(title)) return RTNONE;
    const CString path = GetTableStandardFolder() + L"\\" + title + L".cls";
    if (!PathFileExistsW(path)) return RTNONE;
    CString value;
    if (ReadProfileString(path, kSection, L"TableName", value) == 0) sTableName = value;
    if (ReadProfileString(path, kSection, L"DimUpHeadDefault", value) == 0) sDimUpHeadDefault = value;
    if (ReadProfileString(path, kSection, L"DimUpLastDefault", value) == 0) sDimUpLastDefault = value;
    return RTNORM;
}

int CKVDoRevClassDefine::SaveToDrawing() {
    acdbRegApp(kClassDefineApp);
    resbuf* data = BuildClassXData(*this);
    CString handle;
    int status = RTNONE;
    if (FindPoint(sClassName, handle)) {
        if (RewriteDrawingCopy(handle, data, AcDbObjectId())) {
            sHandle = handle;
            status = RTNORM;
        }
    } else if (AppendDrawingCopy(data, handle)) {
        sHandle = handle;
        status = RTNORM;
    }
    acutRelRb(data);
    return status;
}

int CKVDoRevClassDefine::UpdateDrawing() {
    acdbRegApp(kClassDefineApp);
    resbuf* data = BuildClassXData(*this);
    const bool written = RewriteDrawingCopy(sHandle, data, AcDbObjectId());
    acutRelRb(data);
    return written ? int{RTNORM} : int{RTNONE};
}

int CKVDoRevClassDefine::EraseFromDrawing() {
    CString handle;
    if (FindPoint(sClassName, handle)) EraseDrawingCopy(handle);
    return RTNORM;
}
