// Per-user temporary folder. On the NT line the profile folder is
// "<system drive>\<users folder>\<log-on name>"; the system reports it directly, which
// also holds where the profiles are not on the Windows folder's drive.
#include "draftlib/user_temp_folder.h"

#include "draftlib/folder_tree.h"
#include "win/system_info.h"

namespace {
constexpr int kNameBufferChars = 2048;
}

CString GetUsersFolderName() {
    DWORD version = GetVersion();
    bool six0 = (version & 0xFF) == 6 && ((version >> 8) & 0xFF) == 0;
    return six0 ? CString(L"Users") : CString(L"Documents and Settings");
}

CString GetUserTempFolder() {
    CString folder;
    if (GetVersion() & 0x80000000u) {
        wchar_t windows[kNameBufferChars] = L"";
        GetWindowsDirectoryW(windows, kNameBufferChars);
        folder.Format(L"%s\\Temp\\ZRVTemp", windows);
    } else {
        wchar_t profile[MAX_PATH] = L"";
        if (SHGetFolderPathW(nullptr, CSIDL_PROFILE, nullptr, SHGFP_TYPE_CURRENT, profile) != S_OK) return CString();
        folder.Format(L"%s\\ZRVTemp", profile);
    }
    CreateFolderPath(folder);
    return folder;
}
