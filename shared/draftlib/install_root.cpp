// The install folder found from the file of the loaded LISP-tool module.
#include "draftlib/install_root.h"

#include <cwchar>

#include "win/modules.h"

namespace {

// Every build of the tool module, in the order the helper kit asks for them, so that
// both find the same folder; whichever is loaded marks the install folder.
constexpr const wchar_t* kToolModuleNames[] = {L"ZRV_Corelink27.arx", L"ZRV_Corelink24.arx",
                                               L"ZRV_Corelink21.arx"};

// The length of the support folder's name with its leading backslash.
constexpr size_t kSupportSuffixChars = 8;

}  // namespace

int GetInstallRoot(ACHAR* root, int flag) {
    if (!root) return 0;
    HMODULE module = nullptr;
    for (const wchar_t* name : kToolModuleNames)
        if ((module = GetModuleHandleW(name)) != nullptr) break;
    if (!module) return 0;
    wchar_t path[kInstallRootBufferChars] = {};
    if (GetModuleFileNameW(module, path, kInstallRootBufferChars) == 0) return 0;
    wchar_t* lastSlash = std::wcsrchr(path, L'\\');
    if (lastSlash) *lastSlash = L'\0';
    size_t length = std::wcslen(path);
    if (flag == 1 && length > kSupportSuffixChars + 1) path[length - kSupportSuffixChars] = L'\0';
    std::wcscpy(root, path);
    return 1;
}
