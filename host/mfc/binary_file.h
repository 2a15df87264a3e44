// The framework's byte files: CFile over a file of the disk and CMemFile over a block of
// memory, both read, written and positioned byte by byte, and CArchive, the buffered
// reader or writer on top of either. Share flags are accepted and not enforced (one
// process); errors answer FALSE or short counts instead of throwing. A file opened to be
// made anew (modeCreate without modeNoTruncate, for writing) is written through the safe
// writer (win/file_replace.h): the writes go to a new file beside it, and only Close puts
// the complete file in its place. A write, flush or close that fails sets the last error
// and the system's reason (winLastSystemErrorText); the writes after it are dropped, and
// Close then leaves a file made anew as it was.
#pragma once

#include <cstdio>
#include <memory>
#include <vector>

#include "mfc/cstring.h"

class CFileException;
class WinFileReplacement;

class HOST_API CFile {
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
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    virtual ~CFile();

    // modeCreate creates or (without modeNoTruncate) makes the file anew; without it the
    // file must exist. A read-only file is not opened for writing.
    virtual BOOL Open(LPCTSTR path, UINT flags, CFileException* error = nullptr);
    // The count of bytes read: less than asked at the end.
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    // The new position from the start; a position before the start is refused (the
    // position stays).
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    virtual ULONGLONG GetPosition() const;
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetLength() const;
    virtual void Flush();
    virtual void Close();
    CString GetFilePath() const { return m_path; }
    BOOL IsOpen() const { return m_file != nullptr; }

protected:
    // Writes bytes at the position, keeping the first failure (see above).
    void WriteBytes(const void* buffer, size_t count);

    FILE* m_file = nullptr;
    CString m_path;

private:
    void NoteWriteFailure(int err);

    std::unique_ptr<WinFileReplacement> m_replacement;  // of a file made anew
    int m_writeError = 0;                                // errno of the first failed write
};

// A file in memory that grows as it is written. Attach hands it a block to read (the
// caller keeps the block); Detach hands the file's own bytes to the caller.
class HOST_API CMemFile : public CFile {
public:
    explicit CMemFile(UINT growBytes = 1024) : m_growBytes(growBytes) {}
    CMemFile(BYTE* buffer, UINT size, UINT growBytes = 0) : m_growBytes(growBytes) { Attach(buffer, size, growBytes); }

    void Attach(BYTE* buffer, UINT size, UINT growBytes = 0);
    // The bytes written so far; the file is empty afterwards.
    std::vector<BYTE> Detach();

    BOOL Open(LPCTSTR, UINT, CFileException* = nullptr) override { return FALSE; }
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override { return m_position; }
    ULONGLONG GetLength() const override;
    void Flush() override {}
    void Close() override;

private:
    const BYTE* Bytes() const { return m_attached ? m_attached : m_own.data(); }

    UINT m_growBytes;
    const BYTE* m_attached = nullptr;  // a block of the caller, read only
    size_t m_attachedSize = 0;
    std::vector<BYTE> m_own;
    size_t m_position = 0;
};

// A buffered reader (load) or writer (store) of a file. A writer's bytes reach the file
// at Flush, Close or its end (unless bNoFlushOnDelete).
class HOST_API CArchive {
public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2 };

    CArchive(CFile* file, UINT mode, int bufferSize = 4096);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    ~CArchive();

    BOOL IsLoading() const { return (m_mode & load) != 0; }
    BOOL IsStoring() const { return !IsLoading(); }
    CFile* GetFile() const { return m_file; }
    // The count read: less than asked at the end of the file.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);
    void Flush();
    void Close();

private:
    CFile* m_file;
    UINT m_mode;
    std::vector<BYTE> m_buffer;
    size_t m_begin = 0, m_end = 0;  // unread bytes of a reader, unwritten ones of a writer
};
