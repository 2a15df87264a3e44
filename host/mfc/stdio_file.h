// CStdioFile: the framework's buffered file of text lines. In text mode (the default,
// or typeText) the file is ANSI text (GBK) with CR LF line ends: ReadString gives one
// line without its end (a CR before the LF is dropped too), WriteString writes the text
// in GBK with every "\n" as CR LF. typeBinary keeps bytes and line ends as they are (the
// text still in GBK). Share flags are accepted and not enforced.
#pragma once

#include <cstdio>
#include <string>

#include "mfc/binary_file.h"
#include "mfc/cstring.h"

// A text file of the system's ANSI code page: a file (binary_file.h) read and written by
// lines, with CR LF line ends unless opened with typeBinary.
class HOST_API CStdioFile : public CFile {
public:
    CStdioFile() = default;

    // As CFile::Open; with modeNoTruncate a file opened for writing is written at its end.
    BOOL Open(LPCTSTR path, UINT flags, CFileException* error = nullptr) override;
    // The next line; FALSE at the end of the file (an empty last piece is no line).
    virtual BOOL ReadString(CString& line);
    virtual void WriteString(LPCTSTR text);

private:
    bool m_text = true;
};
