// CFileFind: the framework's walk over the entries of a folder that match a pattern,
// over FindFirstFileW/FindNextFileW (win/file_api.h), so "." and ".." come first for
// "*" and "*.*" and the hidden attribute follows that file's rule.
//
// As in the framework, FindFile only starts the search: each FindNextFile steps to the
// next entry and answers whether another one follows it, so a walk reads
//   BOOL more = find.FindFile(pattern);
//   while (more) { more = find.FindNextFile(); ... }
#pragma once

#include "mfc/cstring.h"
#include "win/file_api.h"

class HOST_API CFileFind {
public:
    CFileFind() = default;
    virtual ~CFileFind() { Close(); }
    CFileFind(const CFileFind&) = delete;
    CFileFind& operator=(const CFileFind&) = delete;

    // The pattern "folder\\name" (name with '*' and '?'); null means "*.*" in the
    // current folder. FALSE when nothing matches or the folder does not exist.
    virtual BOOL FindFile(LPCTSTR pattern = nullptr, DWORD flags = 0);
    virtual BOOL FindNextFile();
    void Close();

    CString GetFileName() const;
    // The folder of the pattern, "\\" and the name.
    CString GetFilePath() const;
    // The name without its last extension.
    CString GetFileTitle() const;
    CString GetRoot() const { return m_root; }
    ULONGLONG GetLength() const;
    BOOL GetLastWriteTime(FILETIME* time) const;
    BOOL MatchesMask(DWORD mask) const;
    BOOL IsDots() const;
    BOOL IsDirectory() const { return MatchesMask(FILE_ATTRIBUTE_DIRECTORY); }
    BOOL IsHidden() const { return MatchesMask(FILE_ATTRIBUTE_HIDDEN); }
    BOOL IsReadOnly() const { return MatchesMask(FILE_ATTRIBUTE_READONLY); }

private:
    HANDLE m_find = nullptr;
    bool m_haveNext = false;  // m_next holds an entry not yet stepped to
    bool m_haveCurrent = false;
    WIN32_FIND_DATAW m_next{};
    WIN32_FIND_DATAW m_current{};
    CString m_root;
};
