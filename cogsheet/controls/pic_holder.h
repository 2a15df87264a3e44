// CPicHolder: one picture of the system picture loader, loaded from a file, a resource of
// type "IMAGE" of the current resources or a stream, measured in device pixels and
// rendered stretched into a rectangle.
#pragma once

#include "mfc/cdc.h"
#include "mfc/ole_picture.h"

class CPicHolder {
public:
    CPicHolder() = default;
    CPicHolder(const CPicHolder&) = delete;
    CPicHolder& operator=(const CPicHolder&) = delete;
    ~CPicHolder() { Free(); }

    // 1, or 0 when the current resources hold no such "IMAGE" resource.
    BOOL LoadFromResource(UINT id);
    // 1 when the file opened (whether its bytes made a picture or not), 0 otherwise.
    BOOL LoadFromFile(LPCTSTR path);
    // Drops the previous picture and loads a new one from the rest of the stream; 1.
    BOOL LoadFromStream(IStream* stream);
    // The picture's size in pixels of the context (of the screen for none); (0, 0)
    // without a picture.
    CSize GetImageSize(CDC* dc = nullptr) const;
    // The whole picture stretched into the rectangle; an all-zero rectangle draws it at
    // its own size at (0, 0).
    BOOL Render(CDC* dc, const CRect& rect) const;
    void Free();
    bool HasPicture() const { return m_picture != nullptr; }

private:
    IPicture* m_picture = nullptr;
};
