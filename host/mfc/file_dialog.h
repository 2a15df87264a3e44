// CFileDialog: the open and save dialogs, answered from the input queue.
//
// The front entry answers: a Text entry is the chosen path (with
// OFN_ALLOWMULTISELECT, several paths separated by '|'); Cancel, an empty queue or any
// other entry cancels (IDCANCEL; other entries stay in the queue); an empty queue is
// reported as the dialog left unanswered (ads/input_faults.h). A name without an
// extension gets the default extension. With OFN_FILEMUSTEXIST a missing file is
// refused (a message box says so) and the next entry is taken; with
// OFN_OVERWRITEPROMPT an existing file asks "<name> 已存在。\n要替换它吗?" (Yes/No from
// the queue; No goes back to the next entry). The title and the path go to the
// transcript.
#pragma once

#include <vector>

#include "mfc/cstring.h"
#include "mfc/position.h"
#include "mfc/win_styles.h"

class CWnd;

#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000
#define OFN_ALLOWMULTISELECT 0x00000200
#define OFN_EXPLORER 0x00080000
#define OFN_ENABLESIZING 0x00800000

struct OPENFILENAMEW {
    DWORD lStructSize = sizeof(OPENFILENAMEW);
    HWND hwndOwner = nullptr;
    LPCWSTR lpstrFilter = nullptr;
    DWORD nFilterIndex = 1;
    LPWSTR lpstrFile = nullptr;
    DWORD nMaxFile = 0;
    LPCWSTR lpstrInitialDir = nullptr;
    LPCWSTR lpstrTitle = nullptr;
    DWORD Flags = 0;
    LPCWSTR lpstrDefExt = nullptr;
};
using OPENFILENAME = OPENFILENAMEW;

class HOST_API CFileDialog {
public:
    CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension = nullptr, LPCTSTR fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr, CWnd* parent = nullptr,
                DWORD size = 0, BOOL vistaStyle = TRUE);
    virtual ~CFileDialog() = default;
    virtual INT_PTR DoModal();
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& position) const;

    OPENFILENAMEW m_ofn;
    BOOL m_bOpenFileDialog;

private:
    std::wstring m_defaultExtension;
    std::wstring m_filter;  // '|' turned into NULs, as the platform wants it
    std::vector<wchar_t> m_fileBuffer;
    std::vector<std::wstring> m_chosen;
};
