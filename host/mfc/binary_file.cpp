// CFile over the file-system boundary's fopen and the safe writer, CMemFile over a byte
// vector, CArchive's buffer.
#include "mfc/binary_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "win/file_replace.h"
#include "win/file_system.h"
#include "win/last_error.h"

namespace {

// The position an offset from one of the three origins gives, or -1 before the start.
LONGLONG SeekTarget(LONGLONG offset, UINT from, ULONGLONG position, ULONGLONG length) {
    const LONGLONG origin = from == CFile::begin ? 0 : from == CFile::current ? static_cast<LONGLONG>(position)
                                                                               : static_cast<LONGLONG>(length);
    const LONGLONG target = origin + offset;
    return target < 0 ? -1 : target;
}

}  // namespace

CFile::CFile() = default;
CFile::~CFile() { Close(); }

BOOL CFile::Open(LPCTSTR path, UINT flags, CFileException*) {
    Close();
    if (path == nullptr || *path == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const UINT access = flags & 0x3;
    const bool create = flags & modeCreate, keep = flags & modeNoTruncate;
    if (access != modeRead && create && !keep) {
        // Made anew: written beside the file, which Close replaces.
        auto replacement = std::make_unique<WinFileReplacement>(std::wstring_view(path));
        FILE* file = replacement->failed() ? nullptr
                                           : std::fopen(replacement->nativeNewFilePath().c_str(),
                                                        access == modeWrite ? "wb" : "w+b");
        if (file == nullptr) {
            if (replacement->failed()) replacement->commit();  // notes why
            else winNoteSystemError(errno);
            return FALSE;
        }
        m_replacement = std::move(replacement);
        m_file = file;
        m_path = path;
        return TRUE;
    }
    const char* mode = "rb";
    if (access == modeWrite) mode = create && !keep ? "wb" : "r+b";
    else if (access == modeReadWrite) mode = create && !keep ? "w+b" : "r+b";
    FILE* file = winOpenFile(path, mode);
    if (file == nullptr && create && keep) file = winOpenFile(path, access == modeWrite ? "wb" : "w+b");
    if (file == nullptr) return FALSE;
    m_file = file;
    m_path = path;
    return TRUE;
}

UINT CFile::Read(void* buffer, UINT count) {
    if (m_file == nullptr || buffer == nullptr) return 0;
    return static_cast<UINT>(std::fread(buffer, 1, count, m_file));
}

void CFile::Write(const void* buffer, UINT count) {
    if (m_file != nullptr && buffer != nullptr) WriteBytes(buffer, count);
}

void CFile::WriteBytes(const void* buffer, size_t count) {
    if (m_writeError == 0 && std::fwrite(buffer, 1, count, m_file) != count) NoteWriteFailure(errno);
}

void CFile::NoteWriteFailure(int err) {
    if (m_writeError == 0) m_writeError = err ? err : EIO;
    winNoteSystemError(m_writeError);
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
    if (m_file == nullptr) return 0;
    const LONGLONG target = SeekTarget(offset, from, GetPosition(), GetLength());
    if (target >= 0) std::fseek(m_file, static_cast<long>(target), SEEK_SET);
    return GetPosition();
}

ULONGLONG CFile::GetPosition() const {
    if (m_file == nullptr) return 0;
    const long position = std::ftell(m_file);
    return position < 0 ? 0 : static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetLength() const {
    if (m_file == nullptr) return 0;
    const long position = std::ftell(m_file);
    std::fseek(m_file, 0, SEEK_END);
    const long length = std::ftell(m_file);
    std::fseek(m_file, position, SEEK_SET);
    return length < 0 ? 0 : static_cast<ULONGLONG>(length);
}

void CFile::Flush() {
    if (m_file && m_writeError == 0 && std::fflush(m_file) != 0) NoteWriteFailure(errno);
}

void CFile::Close() {
    if (m_file && std::fclose(m_file) != 0) NoteWriteFailure(errno);
    m_file = nullptr;
    if (m_replacement) {
        // The new file takes the old one's place only when all of it was written.
        if (m_writeError == 0) m_replacement->commit();
        m_replacement.reset();
        if (m_writeError) winNoteSystemError(m_writeError);
    }
    m_writeError = 0;
    m_path.Empty();
}

void CMemFile::Attach(BYTE* buffer, UINT size, UINT growBytes) {
    Close();
    m_attached = buffer;
    m_attachedSize = buffer ? size : 0;
    m_growBytes = growBytes;
}

std::vector<BYTE> CMemFile::Detach() {
    std::vector<BYTE> bytes = m_attached ? std::vector<BYTE>(m_attached, m_attached + m_attachedSize) : std::move(m_own);
    Close();
    return bytes;
}

ULONGLONG CMemFile::GetLength() const { return m_attached ? m_attachedSize : m_own.size(); }

UINT CMemFile::Read(void* buffer, UINT count) {
    if (buffer == nullptr) return 0;
    const size_t length = static_cast<size_t>(GetLength());
    const size_t n = m_position >= length ? 0 : std::min<size_t>(count, length - m_position);
    if (n) std::memcpy(buffer, Bytes() + m_position, n);
    m_position += n;
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count) {
    if (buffer == nullptr || count == 0) return;
    if (m_attached) {  // an attached block is copied before its first change
        m_own.assign(m_attached, m_attached + m_attachedSize);
        m_attached = nullptr;
        m_attachedSize = 0;
    }
    if (m_position + count > m_own.size()) m_own.resize(m_position + count);
    std::memcpy(m_own.data() + m_position, buffer, count);
    m_position += count;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
    const LONGLONG target = SeekTarget(offset, from, m_position, GetLength());
    if (target >= 0) m_position = static_cast<size_t>(target);
    return m_position;
}

void CMemFile::Close() {
    m_attached = nullptr;
    m_attachedSize = 0;
    m_own.clear();
    m_position = 0;
}

CArchive::CArchive(CFile* file, UINT mode, int bufferSize)
    : m_file(file), m_mode(mode), m_buffer(static_cast<size_t>(std::max(bufferSize, 128))) {}

CArchive::~CArchive() {
    if (IsStoring() && !(m_mode & bNoFlushOnDelete)) Flush();
}

UINT CArchive::Read(void* buffer, UINT count) {
    if (!IsLoading() || m_file == nullptr || buffer == nullptr) return 0;
    BYTE* out = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < count) {
        if (m_begin == m_end) {
            m_begin = 0;
            m_end = m_file->Read(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
            if (m_end == 0) break;
        }
        const size_t n = std::min<size_t>(count - done, m_end - m_begin);
        std::memcpy(out + done, m_buffer.data() + m_begin, n);
        m_begin += n;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CArchive::Write(const void* buffer, UINT count) {
    if (!IsStoring() || m_file == nullptr || buffer == nullptr) return;
    const BYTE* in = static_cast<const BYTE*>(buffer);
    for (UINT done = 0; done < count;) {
        if (m_end == m_buffer.size()) Flush();
        const size_t n = std::min<size_t>(count - done, m_buffer.size() - m_end);
        std::memcpy(m_buffer.data() + m_end, in + done, n);
        m_end += n;
        done += static_cast<UINT>(n);
    }
}

void CArchive::Flush() {
    if (IsStoring() && m_file != nullptr && m_end > 0) m_file->Write(m_buffer.data(), static_cast<UINT>(m_end));
    m_begin = m_end = 0;
}

void CArchive::Close() {
    Flush();
    m_file = nullptr;
}
