// The picture holder over the framework's files and archives.
#include "cogsheet/controls/pic_holder.h"

#include "mfc/archive_stream.h"
#include "mfc/binary_file.h"
#include "mfc/gdi_api.h"
#include "mfc/raw_resources.h"
#include "mfc/resource_handle.h"

// Resource and file loading both wrap their bytes in a file, an archive and a stream and end in
// LoadFromStream, which replaces the held picture. The holder owns one reference to it until Free.
// The load results say only that the source was found, so HasPicture tells whether a picture came
// of it. Sizes are kept by the picture in HIMETRIC units and turned into pixels for a given
// context.
BOOL CPicHolder::LoadFromResource(UINT id) {
    const HINSTANCE module = AfxGetResourceHandle();
    HRSRC resource = FindResource(module, MAKEINTRESOURCE(id), L"IMAGE");
    if (resource == nullptr) return FALSE;
    const DWORD size = SizeofResource(module, resource);
    BYTE* bytes = static_cast<BYTE*>(LockResource(LoadResource(module, resource)));
    // The memory file reads the resource's bytes in place, without a copy.
    CMemFile file(bytes, size);
    CArchive archive(&file, CArchive::load | CArchive::bNoFlushOnDelete);
    CArchiveStream stream(&archive);
    LoadFromStream(&stream);
    FreeResource(resource);
    return TRUE;
}

BOOL CPicHolder::LoadFromFile(LPCTSTR path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return FALSE;
    CArchive archive(&file, CArchive::load | CArchive::bNoFlushOnDelete, 4096);
    CArchiveStream stream(&archive);
    LoadFromStream(&stream);
    return TRUE;
}

BOOL CPicHolder::LoadFromStream(IStream* stream) {
    // Released before loading, so a load that fails leaves the holder empty and not with the
    // former picture.
    Free();
    // Stays null when the bytes make no picture, and the other methods test for that.
    void* picture = nullptr;
    OleLoadPicture(stream, 0, FALSE, IID_IPicture, &picture);
    m_picture = static_cast<IPicture*>(picture);
    return TRUE;
}

CSize CPicHolder::GetImageSize(CDC* dc) const {
    if (m_picture == nullptr) return CSize(0, 0);
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    m_picture->get_Width(&width);
    m_picture->get_Height(&height);
    CSize size(width, height);
    if (dc != nullptr) {
        dc->HIMETRICtoDP(&size);
        return size;
    }
    CWindowDC screen(nullptr);
    screen.HIMETRICtoDP(&size);
    return size;
}

BOOL CPicHolder::Render(CDC* dc, const CRect& rect) const {
    if (dc == nullptr || m_picture == nullptr) return FALSE;
    CRect target = rect;
    // True only when all four edges are 0; an empty rectangle elsewhere is used as it is.
    if (target.IsRectNull()) {
        const CSize size = GetImageSize(dc);
        target.SetRect(0, 0, size.cx, size.cy);
    }
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    m_picture->get_Width(&width);
    m_picture->get_Height(&height);
    // HIMETRIC heights run upwards, so the source starts at the full height and extends by
    // -height; otherwise the picture would stand upside down.
    return m_picture->Render(dc->GetSafeHdc(), target.left, target.top, target.Width(), target.Height(), 0, height,
                             width, -height, nullptr) == S_OK;
}

void CPicHolder::Free() {
    if (m_picture) m_picture->Release();
    // Cleared so that a second Free, such as the destructor's, does not release again.
    m_picture = nullptr;
}
