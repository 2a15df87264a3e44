/*
 * Calls one exported function of a DLL in the module folder and reads back the settings files
 * found there. The call wrappers differ only in library, export name and signature; loading,
 * calling, freeing and redrawing are shared. An export returns just a status, so a caller checks
 * for 1 first and then reads the values from the file.
 */
#include "draftcmd/parts/shaft/outside_modules.h"

#include <cwchar>

#include "ads/print.h"
#include "draftcmd/frame/draftcmd_module.h"
#include "draftlib/profile_settings.h"
#include "ed/host_windows.h"
#include "mfc/cwnd.h"
#include "win/modules.h"

namespace {

// Loads the library from the module folder, calls `call` with the export, frees it and
// redraws the main window. 0 when the library is missing, the export is not found or
// the call did not return 1.
template <typename Export, typename Call>
int CallLibraryExport(const wchar_t* library, const char* exportName, Call call) {
    const CString path = GetModuleFolder() + L"\\" + library;
    HMODULE module = LoadLibraryW(path);
    if (!module) {
        acutPrintf(L"\n找不到%ls。", library);
        return 0;
    }
    // The cast is unchecked: Export must match the real signature of the function in the DLL. A
    // missing export gives 0 without a message, unlike a missing library.
    auto function = reinterpret_cast<Export>(GetProcAddress(module, exportName));
    const int result = function ? call(function) : 0;
    // The library is freed whatever the call returned; the function pointer must not be used after
    // this.
    FreeLibrary(module);
    if (result != 1) return 0;
    RedrawWindow(adsw_acadMainWnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return 1;
}

}  // namespace

int CallHarnetDialog(const char* exportName) {
    using Export = int (*)();
    return CallLibraryExport<Export>(L"Harnet.dll", exportName, [](Export f) { return f(); });
}

int CallHarnetDialogWithValue(const char* exportName, double value) {
    using Export = int (*)(double);
    return CallLibraryExport<Export>(L"Harnet.dll", exportName, [value](Export f) { return f(value); });
}

int RunGearWheelModule(int code, const char* mode) {
    using Export = int (*)(int, const char*);
    return CallLibraryExport<Export>(L"VelmoraWin.dll", "PVGearWheel", [code, mode](Export f) { return f(code, mode); });
}

CString HarnetSettingsFile() { return GetModuleFolder() + L"\\Harnet.ini"; }
CString GearModuleDataFile() { return GetModuleFolder() + L"\\VelmoraWin.dat"; }

CString ReadSettingsText(const CString& file, const wchar_t* section, const wchar_t* key) {
    CString value;
    ReadProfileString(file, section, key, value);
    return value;
}

// Conversion stops at the first character that is no part of a number, so "2.5mm" reads as 2.5 and
// plain words read as 0.
double ReadSettingsReal(const CString& file, const wchar_t* section, const wchar_t* key) {
    return std::wcstod(ReadSettingsText(file, section, key).GetString(), nullptr);
}
