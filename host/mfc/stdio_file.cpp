// CStdioFile: lines of ANSI text over CFile.
#include "mfc/stdio_file.h"

#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/last_error.h"

// Reads and writes lines over CFile's stream, converting between wide text and ANSI bytes. Open
// must succeed first: it sets the text mode that ReadString and WriteString use for line ends.
BOOL CStdioFile::Open(LPCTSTR path, UINT flags, CFileException* error) {
    if (!CFile::Open(path, flags, error)) return FALSE;
    if ((flags & 0x3) != modeRead && (flags & modeNoTruncate)) std::fseek(m_file, 0, SEEK_END);
    m_text = !(flags & typeBinary);
    return TRUE;
}

BOOL CStdioFile::ReadString(CString& line) {
    if (m_file == nullptr) return FALSE;
    std::string bytes;
    int c;
    bool any = false;
    // Bytes are gathered up to the line end and converted together, so a character of two bytes is
    // never split.
    while ((c = std::fgetc(m_file)) != EOF) {
        any = true;
        if (c == '\n') break;
        bytes += static_cast<char>(c);
    }
    // A blank line has read its LF and counts; "a\n" gives one line, not two.
    if (!any) return FALSE;
    if (m_text && !bytes.empty() && bytes.back() == '\r') bytes.pop_back();
    line = winAnsiToWide(bytes).c_str();
    return TRUE;
}

void CStdioFile::WriteString(LPCTSTR text) {
    if (m_file == nullptr || text == nullptr) return;
    std::string bytes = winWideToAnsi(text);
    if (m_text) {
        std::string withCr;
        for (char c : bytes) {
            if (c == '\n') withCr += '\r';
            withCr += c;
        }
        bytes.swap(withCr);
    }
    WriteBytes(bytes.data(), bytes.size());
}
