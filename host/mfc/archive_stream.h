// CArchiveStream: an archive read as a stream, so that the picture loader can take a file
// or a block of memory through the framework's buffered reader.
#pragma once

#include "mfc/binary_file.h"
#include "mfc/ole_picture.h"

class CArchiveStream : public IStream {
public:
    explicit CArchiveStream(CArchive* archive) : m_archive(archive) {}
    HRESULT Read(void* buffer, ULONG count, ULONG* read) override {
        if (m_archive == nullptr || buffer == nullptr) return E_INVALIDARG;
        const ULONG n = m_archive->Read(buffer, count);
        if (read) *read = n;
        return n == 0 && count > 0 ? S_FALSE : S_OK;
    }

private:
    CArchive* m_archive;
};
