// Reading and writing the double-click switch of the settings file.
#include "annocore/frame/dblclick_setting.h"

#include "ads/lisp_function_table.h"
#include "annocore/frame/support_folders.h"
#include "draftlib/profile_settings.h"

namespace {

// Keeps one integer switch in an ini file in the user-data folder and exposes it to C++ and LISP
// callers.
constexpr const wchar_t* kSettingsFile = L"ZRVKavel.ini";
constexpr const wchar_t* kSection = L"ZRV_System";
constexpr const wchar_t* kKey = L"DblClickEnable";

}  // namespace

int GetDblClickEnable() {
    CString file = UserDataFile(kSettingsFile);
    if (file.IsEmpty()) return 1;
    int value = 0;
    // A non-zero result means the read failed; storing the default here lets later reads find the
    // key.
    if (ReadProfileInt(file, kSection, kKey, value) != 0) {
        WriteProfileInt(file, kSection, kKey, 1);
        return 1;
    }
    return value;
}

void SetDblClickEnable(int value) {
    CString file = UserDataFile(kSettingsFile);
    if (file.IsEmpty()) return;
    WriteProfileInt(file, kSection, kKey, value);
}

int zrv_GetDblClickSet() {
    // LISP receives the value through acedRetInt, while the returned RTNORM only reports that the
    // call succeeded.
    acedRetInt(GetDblClickEnable());
    return RTNORM;
}
