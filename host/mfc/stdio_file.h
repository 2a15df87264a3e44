// CStdioFile: the framework's buffered file of text lines. In text mode (the default,
// or typeText) the file is ANSI text (GBK) with CR LF line ends: ReadString gives one
// line without its end (a CR before the LF is dropped too), WriteString writes the text
// in GBK with every "\n" as CR LF. typeBinary keeps bytes and line ends as they are (the
// text still in GBK). Share flags are accepted and not enforced.
#pragma once

#include <cstdio>
#include <string>

#include "mfc/cstring.h"

class CFileException;

class HOST_API CStdioFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };

    CStdioFile() = default;
    virtual ~CStdioFile() { Close(); }
    CStdioFile(const CStdioFile&) = delete;
    CStdioFile& operator=(const CStdioFile&) = delete;

    // modeCreate creates or (without modeNoTruncate) empties the file; without it the
    // file must exist. The error object is not filled.
    virtual BOOL Open(LPCTSTR path, UINT flags, CFileException* error = nullptr);
    // The next line; FALSE at the end of the file (an empty last piece is no line).
    virtual BOOL ReadString(CString& line);
    virtual void WriteString(LPCTSTR text);
    virtual void Close();
    CString GetFilePath() const { return m_path; }
    BOOL IsOpen() const { return m_file != nullptr; }

private:
    FILE* m_file = nullptr;
    bool m_text = true;
    CString m_path;
};
