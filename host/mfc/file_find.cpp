// CFileFind over the platform's find calls: one entry read ahead, so that FindNextFile
// can answer whether another follows.
#include "mfc/file_find.h"

#include <algorithm>
#include <string_view>

// Walks the entries matching a pattern with two records: m_next holds what the platform search has
// already read, and m_current is what the getters describe. FindFile fills only m_next;
// FindNextFile moves it into m_current and reads on, so the getters have nothing to describe
// before its first call.
BOOL CFileFind::FindFile(LPCTSTR pattern, DWORD) {
    Close();
    CString wanted = pattern && *pattern ? CString(pattern) : CString(L"*.*");
    int slash = std::max(wanted.ReverseFind(L'\\'), wanted.ReverseFind(L'/'));
    m_root = slash >= 0 ? wanted.Left(slash) : CString(L".");
    HANDLE find = ::FindFirstFileW(wanted, &m_next);
    if (find == INVALID_HANDLE_VALUE) return FALSE;
    m_find = find;
    m_haveNext = true;
    return TRUE;
}

BOOL CFileFind::FindNextFile() {
    if (!m_haveNext) return FALSE;
    m_current = m_next;
    m_haveCurrent = true;
    m_haveNext = ::FindNextFileW(m_find, &m_next) != FALSE;
    // FALSE on the last entry still leaves that entry in m_current for the caller to use: two
    // matches answer TRUE, then FALSE.
    return m_haveNext ? TRUE : FALSE;
}

void CFileFind::Close() {
    if (m_find) FindClose(m_find);
    m_find = nullptr;
    // Dropping m_haveCurrent as well stops the getters from describing an entry of the closed
    // search.
    m_haveNext = m_haveCurrent = false;
}

CString CFileFind::GetFileName() const { return m_haveCurrent ? CString(m_current.cFileName) : CString(); }

CString CFileFind::GetFilePath() const {
    if (!m_haveCurrent) return CString();
    CString path = m_root;
    if (!path.IsEmpty() && path.Right(1) != L"\\" && path.Right(1) != L"/") path += L"\\";
    return path + m_current.cFileName;
}

CString CFileFind::GetFileTitle() const {
    CString name = GetFileName();
    int dot = name.ReverseFind(L'.');
    // A dot at index 0 starts the name rather than an extension, so ".profile" stays whole.
    return dot > 0 ? name.Left(dot) : name;
}

ULONGLONG CFileFind::GetLength() const {
    // Widened before the shift, since a 32-bit value cannot be shifted by 32: high 1 and low 0
    // give 4294967296.
    return m_haveCurrent ? (static_cast<ULONGLONG>(m_current.nFileSizeHigh) << 32) | m_current.nFileSizeLow : 0;
}

BOOL CFileFind::GetLastWriteTime(FILETIME* time) const {
    if (!m_haveCurrent || time == nullptr) return FALSE;
    *time = m_current.ftLastWriteTime;
    return TRUE;
}

BOOL CFileFind::MatchesMask(DWORD mask) const { return m_haveCurrent && (m_current.dwFileAttributes & mask) ? TRUE : FALSE; }

BOOL CFileFind::IsDots() const {
    if (!m_haveCurrent) return FALSE;
    std::wstring_view name(m_current.cFileName);
    return name == L"." || name == L".." ? TRUE : FALSE;
}
