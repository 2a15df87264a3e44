// The folder picker: a chosen folder is kept as an item list holding its path.
#include "win/folder_picker.h"

#include <cwchar>
#include <set>
#include <string>

#include "ads/input_faults.h"
#include "ads/input_queue.h"
#include "ed/transcript.h"
#include "mfc/cwnd.h"
#include "mfc/window_system.h"

struct _ITEMIDLIST {
    std::wstring path;
};

namespace {
std::set<const _ITEMIDLIST*>& liveLists() {
    static std::set<const _ITEMIDLIST*> lists;
    return lists;
}
}  // namespace

PIDLIST_ABSOLUTE SHBrowseForFolderW(BROWSEINFOW* info) {
    std::wstring title = info && info->lpszTitle ? info->lpszTitle : L"浏览文件夹";
    std::wstring preselected;
    if (info && info->lpfn) {
        // A stand-in window for the callback: it keeps what BFFM_SETSELECTION asks.
        HWND picker = createWindowRecord(L"#32770", title, WS_POPUP, 0, CRect(0, 0, 0, 0), info->hwndOwner, 0);
        struct SelectionKeeper : CWnd {
            std::wstring* keep;
            LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
                if (message == BFFM_SETSELECTIONW && wParam && lParam) *keep = reinterpret_cast<LPCWSTR>(lParam);
                return CWnd::WindowProc(message, wParam, lParam);
            }
        } keeper;
        keeper.keep = &preselected;
        keeper.Attach(picker);
        info->lpfn(picker, BFFM_INITIALIZED, 0, info->lParam);
        keeper.DestroyWindow();
    }
    InputQueue& queue = currentInputQueue();
    // A folder typed as text, or Escape, which closes the picker alone.
    const InputEntry* e = hostFrontAnswerOfKind(L"[" + title + L"]", [](const InputEntry& entry) {
        return (entry.kind == InputEntry::Kind::Text && !entry.text.empty()) || isEscapeEntry(entry);
    });
    std::wstring line = L"\n[" + title + L"]" + (preselected.empty() ? L"" : L" " + preselected);
    if (e == nullptr || isEscapeEntry(*e)) {
        if (e) queue.take();
        else hostReportInputFault(InputFault::Unanswered, L"[" + title + L"]");
        currentTranscript().append(line + L" -> IDCANCEL");
        return nullptr;
    }
    auto* list = new _ITEMIDLIST{queue.take().text};
    liveLists().insert(list);
    if (info && info->pszDisplayName) {
        std::wstring name = list->path;
        size_t slash = name.find_last_of(L"\\/", name.size() > 1 ? name.size() - 2 : 0);
        name = slash == std::wstring::npos ? name : name.substr(slash + 1);
        wcsncpy(info->pszDisplayName, name.c_str(), MAX_PATH - 1);
        info->pszDisplayName[MAX_PATH - 1] = 0;
    }
    currentTranscript().append(line + L" -> " + list->path);
    return list;
}

BOOL SHGetPathFromIDListW(LPCITEMIDLIST list, LPWSTR path) {
    if (list == nullptr || path == nullptr || !liveLists().count(list)) return FALSE;
    wcsncpy(path, list->path.c_str(), MAX_PATH - 1);
    path[MAX_PATH - 1] = 0;
    return TRUE;
}

void CoTaskMemFree(void* block) {
    auto* list = static_cast<_ITEMIDLIST*>(block);
    if (list && liveLists().erase(list)) delete list;
}

void IMalloc::Free(void* block) { CoTaskMemFree(block); }

long SHGetMalloc(IMalloc** allocator) {
    static IMalloc shellAllocator;
    if (allocator == nullptr) return -1;
    *allocator = &shellAllocator;
    return 0;
}
