#include "draftcmd/parts/outside_standard_parts.h"

#include <cwchar>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "base/tchar_runtime.h"
#include "draftcmd/frame/draftcmd_module.h"
#include "draftlib/profile_settings.h"
#include "rx/dynamic_linker.h"
#include "win/file_api.h"
#include "win/modules.h"

const OutsidePart kOutsideParts[32] = {
    {L"C:ZrvJlsj", 28, L"ZRV_RatchetWheel"},
    {L"C:ZrvClsj", 29, L"ZRV_SlotWheel"},
    {L"C:ZrvLsth", 80, L"ZRV_ExtSpring"},
    {L"C:ZrvYsth", 81, L"ZRV_ComSpring"},
    {L"C:ZrvVDLC", 6, L"ZRV_VBeltWheelGroove"},
    {L"C:ZrvSXV2", 5, L"ZRV_VBeltWheel1"},
    {L"C:ZrvSXV1", 0, L"ZRV_VBeltWheel_VH"},
    {L"C:ZrvVXDL", 0, L"ZRV_VBeltWheel"},
    {L"C:ZrvTBDL", 3, L"ZRV_SynchroBeltWheel"},
    {L"C:ZrvTBDL1", 7, L"ZRV_SynchroBeltWheel_Straight_MS"},
    {L"C:ZrvTBDL2", 4, L"ZRV_SynchroBeltWheel_StraightRing"},
    {L"C:ZrvTBDL3", 1, L"ZRV_SynchroBeltArcWheel"},
    {L"C:ZrvJZCL", 24, L"ZRV_BevelGear"},
    {L"C:ZrvDZCL", 20, L"ZRV_BevelGear_SingleStep"},
    {L"C:ZrvSZCL", 22, L"ZRV_BevelGear_DoubleStep"},
    {L"C:ZrvFZCL", 21, L"ZRV_BevelGear_Board"},
    {L"c:ZrvJBYHCL", 31, L"ZRV_ARC_Gear_Teeth"},
    {L"c:ZrvSXYHCL", 32, L"ZRV_ARC_Gear_Solid"},
    {L"c:ZrvFBYHCL", 33, L"ZRV_Arc_Gear_Board"},
    {L"c:ZrvJBCL", 27, L"ZRV_Gear_Teeth"},
    {L"c:ZrvSXCL", 25, L"ZRV_Gear_Solid"},
    {L"c:ZrvFBCL", 26, L"ZRV_Gear_Board"},
    {L"c:ZrvJBWL", 42, L"ZRV_WormWheelTeeth"},
    {L"c:ZrvSXWL", 40, L"ZRV_WormWheel"},
    {L"c:ZrvJBLL", 60, L"ZRV_ChainWheelTeeth"},
    {L"c:ZrvDCLL", 61, L"ZRV_ChainWheel_SingleStep"},
    {L"c:ZrvSCLL", 62, L"ZRV_ChainWheel_DoubleStep"},
    {L"c:ZrvJBLL1", 63, L"ZRV_ChainWheelTeeth_Mult"},
    {L"c:ZrvDCLL1", 61, L"ZRV_ChainWheel_SingleStep"},
    {L"c:ZrvLLCK", 64, L"ZRV_ChainWheel_Contour"},
    {L"c:ZrvNLJ", 65, L"ZRV_Chain_Inner"},
    {L"c:ZrvWLJ", 66, L"ZRV_Chain_Outer"},
};

const char* OutsidePartMode(int code) {
    if (code == 25 || code == 40 || code == 61) return "0";
    if (code == 42) return "2";
    return "1";
}

int LoadArxIfNeeded(const wchar_t* name, const CString& folder) {
    resbuf* loaded = acedArxLoaded();
    bool found = false;
    for (const resbuf* rb = loaded; rb && !found; rb = rb->rbnext)
        found = rb->restype == RTSTR && rb->resval.rstring && _wcsicmp(rb->resval.rstring, name) == 0;
    acutRelRb(loaded);
    if (found) return RTNORM;
    wchar_t path[2048];
    std::swprintf(path, 2048, L"%ls\\%ls", folder.GetString(), name);
    if (GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES) {
        acutPrintf(L"\n未找到文件 %ls", path);
        return RTERROR;
    }
    const int status = acedArxLoad(path);
    if (status != RTNORM) acutPrintf(L"\n加载错误 %ls", path);
    return status;
}

void StartOutsidePart(int code, const wchar_t* drawingFunction) {
    const CString folder = GetModuleFolder();
    const CString settings = folder + L"\\VelmoraWin.dat";
    // The library's drawings lie under the install root (the module folder less "\support").
    const CString root = folder.GetLength() > 8 ? folder.Left(folder.GetLength() - 8) : folder;
    WriteProfileString(settings, L"System", L"WorkingPath", folder);
    WriteProfileString(settings, L"System", L"DrawingPath", root);
    HMODULE library = LoadLibraryW(folder + L"\\VelmoraWin.dll");
    if (!library) {
        acedAlert(L"对话框错误1。");
        acedRetVoid();
        return;
    }
    using Export = int (*)(int, const char*);
    auto entry = reinterpret_cast<Export>(GetProcAddress(library, "PVGearWheel"));
    if (!entry) {
        acedAlert(L"对话框错误。");
        FreeLibrary(library);
        acedRetVoid();
        return;
    }
    const int result = entry(code, OutsidePartMode(code));
    FreeLibrary(library);
    if (result == 1 && LoadArxIfNeeded(L"VelmoraCAD24.arx", folder) == RTNORM) {
        resbuf* call = acutBuildList(RTSTR, drawingFunction, 0);
        resbuf* answer = nullptr;
        if (acedInvoke(call, &answer) != RTNORM) acutPrintf(L"程序加载错误:ZRV_Velmora_Test函数不存在\n");
        acutRelRb(call);
        acutRelRb(answer);
    }
    acedRetVoid();
}
