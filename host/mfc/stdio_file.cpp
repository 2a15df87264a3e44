// CStdioFile over the file-system boundary's fopen.
#include "mfc/stdio_file.h"

#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/last_error.h"

BOOL CStdioFile::Open(LPCTSTR path, UINT flags, CFileException*) {
    Close();
    if (path == nullptr || *path == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const UINT access = flags & 0x3;
    const bool create = flags & modeCreate, keep = flags & modeNoTruncate;
    const char* mode = "rb";
    if (access == modeWrite) mode = create && !keep ? "wb" : "r+b";
    else if (access == modeReadWrite) mode = create && !keep ? "w+b" : "r+b";
    FILE* file = winOpenFile(path, mode);
    if (file == nullptr && create && keep) file = winOpenFile(path, access == modeWrite ? "wb" : "w+b");
    if (file == nullptr) return FALSE;
    if (access != modeRead && keep) std::fseek(file, 0, SEEK_END);
    m_file = file;
    m_text = !(flags & typeBinary);
    m_path = path;
    return TRUE;
}

BOOL CStdioFile::ReadString(CString& line) {
    if (m_file == nullptr) return FALSE;
    std::string bytes;
    int c;
    bool any = false;
    while ((c = std::fgetc(m_file)) != EOF) {
        any = true;
        if (c == '\n') break;
        bytes += static_cast<char>(c);
    }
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
    std::fwrite(bytes.data(), 1, bytes.size(), m_file);
}

void CStdioFile::Close() {
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
}
