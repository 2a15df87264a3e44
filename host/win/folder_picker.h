// The shell's folder picker, answered from the input queue: a Text entry is the chosen
// folder; Cancel, an empty queue or any other entry cancels (NULL; other entries stay);
// an empty queue is reported as the picker left unanswered (ads/input_faults.h).
// The callback, if any, hears BFFM_INITIALIZED with a window that takes
// BFFM_SETSELECTION (the pre-selected folder, shown in the transcript line).
// The result is freed with CoTaskMemFree or the shell allocator's Free.
#pragma once

#include "base/platform_types.h"

struct _ITEMIDLIST;
using PIDLIST_ABSOLUTE = _ITEMIDLIST*;
using LPITEMIDLIST = _ITEMIDLIST*;
using LPCITEMIDLIST = const _ITEMIDLIST*;
using BFFCALLBACK = int (*)(HWND, UINT, LPARAM, LPARAM);

#define BIF_RETURNONLYFSDIRS 0x00000001
#define BIF_DONTGOBELOWDOMAIN 0x00000002
#define BIF_STATUSTEXT 0x00000004
#define BIF_RETURNFSANCESTORS 0x00000008
#define BIF_EDITBOX 0x00000010
#define BIF_VALIDATE 0x00000020
#define BIF_NEWDIALOGSTYLE 0x00000040
#define BIF_USENEWUI (BIF_NEWDIALOGSTYLE | BIF_EDITBOX)
#define BIF_NONEWFOLDERBUTTON 0x00000200
#define BIF_BROWSEFORCOMPUTER 0x00001000
#define BFFM_INITIALIZED 1
#define BFFM_SELCHANGED 2
#define BFFM_SETSELECTIONW (0x0400 + 103)
#define BFFM_SETSELECTION BFFM_SETSELECTIONW

struct BROWSEINFOW {
    HWND hwndOwner = nullptr;
    LPCITEMIDLIST pidlRoot = nullptr;
    LPWSTR pszDisplayName = nullptr;
    LPCWSTR lpszTitle = nullptr;
    UINT ulFlags = 0;
    BFFCALLBACK lpfn = nullptr;
    LPARAM lParam = 0;
    int iImage = 0;
};
using BROWSEINFO = BROWSEINFOW;

HOST_API PIDLIST_ABSOLUTE SHBrowseForFolderW(BROWSEINFOW* info);
HOST_API BOOL SHGetPathFromIDListW(LPCITEMIDLIST list, LPWSTR path);
HOST_API void CoTaskMemFree(void* block);

// The shell allocator as the modules use it (SHGetMalloc, then Free and Release).
struct HOST_API IMalloc {
    virtual void Free(void* block);
    virtual ULONG Release() { return 0; }
    virtual ~IMalloc() = default;
};
HOST_API long SHGetMalloc(IMalloc** allocator);
#define SHBrowseForFolder SHBrowseForFolderW
#define SHGetPathFromIDList SHGetPathFromIDListW
