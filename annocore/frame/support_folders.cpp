// The support and user-data folders, found from the file of the LISP-tool module.
#include "annocore/frame/support_folders.h"

#include "win/case_fold.h"
#include "win/modules.h"

namespace {

constexpr const wchar_t* kToolModuleNames[] = {L"ZRV_Corelink27.arx", L"ZRV_Corelink24.arx",
                                               L"ZRV_Corelink21.arx"};
// The longest module path the host process reports.
constexpr DWORD kModulePathChars = 520;
constexpr int kSupportNameChars = 7;

}  // namespace

CString GetSupportFolder() {
    for (const wchar_t* name : kToolModuleNames) {
        HMODULE module = GetModuleHandleW(name);
        if (module == nullptr) continue;
        wchar_t path[kModulePathChars] = {};
        DWORD length = GetModuleFileNameW(module, path, kModulePathChars);
        if (length == 0 || length >= kModulePathChars) continue;
        CString full(path);
        int slash = full.ReverseFind(L'\\');
        // The file must be the module asked for, so that cutting its name's length
        // leaves its folder.
        if (slash < 0 || !winEqualNoCase(full.Mid(slash + 1).GetString(), name)) continue;
        return full.Left(slash);
    }
    return CString();
}

CString GetUserDataFolder() {
    CString support = GetSupportFolder();
    if (support.GetLength() < kSupportNameChars) return CString();
    return support.Left(support.GetLength() - kSupportNameChars) + L"UserDef\\UserData";
}

CString UserDataFile(const wchar_t* fileName) {
    CString folder = GetUserDataFolder();
    if (folder.IsEmpty()) return CString();
    return folder + L"\\" + fileName;
}
