// The folder-selection dialog through the shell.
#include "draftlib/folder_browser.h"

#include "mfc/cwnd.h"
#include "win/folder_picker.h"

namespace {

constexpr UINT kFolderOnly = BIF_RETURNONLYFSDIRS;
constexpr UINT kWithEditBox = BIF_RETURNONLYFSDIRS | BIF_EDITBOX | BIF_NEWDIALOGSTYLE;  // 0x51

int selectStartFolder(HWND window, UINT message, LPARAM, LPARAM startFolder) {
    if (message == BFFM_INITIALIZED) SendMessageW(window, BFFM_SETSELECTION, TRUE, startFolder);
    return 0;
}

}  // namespace

bool BrowseForFolder(CString* folder, CString startFolder, int style, CString title) {
    if (!folder) return false;
    IMalloc* allocator = nullptr;
    if (SHGetMalloc(&allocator) != 0 || !allocator) return false;
    if (!startFolder.IsEmpty() && startFolder.GetAt(startFolder.GetLength() - 1) == L'\\')
        startFolder = startFolder.Left(startFolder.GetLength() - 1);
    wchar_t display[MAX_PATH] = {};
    BROWSEINFOW info;
    info.hwndOwner = nullptr;
    info.pidlRoot = nullptr;
    info.pszDisplayName = display;
    info.lpszTitle = title;
    info.ulFlags = style == 1 ? kWithEditBox : kFolderOnly;
    info.lpfn = selectStartFolder;
    info.lParam = reinterpret_cast<LPARAM>(startFolder.GetString());
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info);
    if (!chosen) {
        allocator->Release();
        return false;
    }
    wchar_t path[MAX_PATH * 4] = {};
    if (SHGetPathFromIDListW(chosen, path)) {
        *folder = path;
        if (!folder->IsEmpty() && folder->GetAt(folder->GetLength() - 1) != L'\\') *folder += L'\\';
    }
    allocator->Free(chosen);
    allocator->Release();
    return true;
}

bool BrowseForFolderDefault(CString* folder, CString startFolder, int style) {
    return BrowseForFolder(folder, startFolder, style, L"选择目录");
}
