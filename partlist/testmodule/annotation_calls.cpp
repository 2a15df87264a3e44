// Settings written for the balloon placement, the layer switched around each call, the
// typed argument list of a row, and the new entity taken from the drawing.
#include "partlist/testmodule/annotation_calls.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "annocore/frame/text_styles_layers.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/install_root.h"
#include "draftlib/profile_settings.h"
#include "draftlib/sysvar_access.h"

namespace {

constexpr const wchar_t* kBalloonLayer = L"序号层";
constexpr const wchar_t* kRowLayer = L"明细表层";

CString SettingsFile() {
    ACHAR root[kInstallRootBufferChars] = {};
    if (!GetInstallRoot(root, 1)) return CString();
    return CString(root) + L"\\UserDef\\UserData\\ZRVKavel.ini";
}

// Calls the function with the list on the layer, then sets the layer that was current
// back, whatever the call gave.
int InvokeOnLayer(const wchar_t* layer, const resbuf* call, resbuf** result) {
    CString previous;
    GetSysVarString(L"CLAYER", previous);
    EnsureLayer(layer);
    SetSysVarString(L"CLAYER", layer);
    const int status = acedInvoke(call, result);
    SetSysVarString(L"CLAYER", previous);
    return status;
}

AcDbObjectId LastEntity() {
    ads_name last;
    AcDbObjectId id;
    if (acdbEntLast(last) == RTNORM) acdbGetObjectId(id, last);
    return id;
}

}  // namespace

BalloonPlacement PlaceBalloon(const wchar_t* function, const CString& items, const CString& className,
                              const CString& tableName) {
    const CString settings = SettingsFile();
    if (CString(function).CompareNoCase(L"dragXHBZ") == 0) WriteProfileString(settings, L"DimDoRev", L"iArrayDirection", L"-1");
    WriteProfileString(settings, L"DimDoRev", L"ClassName", className);
    WriteProfileString(settings, L"DimDoRev", L"TableName", tableName);
    WriteProfileString(settings, L"DimDoRev", L"sDoRevDetail", items);

    BalloonPlacement placement;
    resbuf* call = acutBuildList(RTSTR, function, 0);
    resbuf* result = nullptr;
    const int invoked = InvokeOnLayer(kBalloonLayer, call, &result);
    acutRelRb(call);
    if (invoked != RTNORM) {
        acutPrintf(L"程序加载错误:函数不存在!\n");
        acutRelRb(result);
        return placement;
    }
    placement.status = result && result->restype == RTSHORT ? static_cast<int>(result->resval.rint) : int{RTNONE};
    if (placement.status == RTNORM) {
        const resbuf* named = result->rbnext;
        if (named && named->restype == RTENAME) acdbGetObjectId(placement.balloon, named->resval.rlname);
        else placement.balloon = LastEntity();
    }
    acutRelRb(result);
    return placement;
}

int InvokeCreateTableRowEnt(int index, const AcGePoint3d& point, const TableRowParam& p, const CString& handle,
                            AcDbObjectId& row) {
    const double insertion[3] = {point.x, point.y, point.z};
    resbuf* call = acutBuildList(
        RTSTR, L"CreateTableRowEnt", 70, p.iRowType, 70, p.iShow, 1, p.sDesignName.GetString(), 1,
        p.sClassName.GetString(), 70, p.iDoRev, 1, p.sTableName.GetString(), 70, p.iColumns, 40, p.dDrawingScale, 40,
        p.dRowHeight, 40, p.dTextHeight, 40, p.dTextDist, 40, p.dTextOffset, 70, p.iHLineColor, 70, p.iVLineColor, 70,
        p.iBorderColor, 70, p.iTextColor, 1, p.sTextStyle.GetString(), 1, p.sColumnDetail.GetString(), 11, insertion, 5,
        handle.GetString(), 70, index, 70, p.iFlagPos, 70, p.iFlagCell, 70, p.iXLineColor, 1, p.sFlag.GetString(), 0);
    resbuf* result = nullptr;
    const int invoked = InvokeOnLayer(kRowLayer, call, &result);
    acutRelRb(call);
    int status = invoked;
    if (invoked == RTNORM) status = result && result->restype == RTSHORT ? static_cast<int>(result->resval.rint) : int{RTNONE};
    acutRelRb(result);
    if (status == RTNORM) row = LastEntity();
    return status;
}
