// The system picture loader: OleLoadPicturePath opens a BMP or JPEG file (known by its
// first bytes, whatever its extension) as an IPicture, and OleLoadPicture reads one from a
// stream. A picture tells its size in HIMETRIC units (0.01 mm; 96 pixels to the inch) and
// renders itself into a device context, stretched to any rectangle. The picture has no palette and is never transparent.
#pragma once

#include "base/platform_types.h"
#include "mfc/win_geometry.h"
#include "mfc/win_messages.h"
#include "win/system_info.h"

typedef LONG HRESULT;
typedef LONG OLE_XPOS_HIMETRIC;
typedef LONG OLE_YPOS_HIMETRIC;
typedef LONG OLE_XSIZE_HIMETRIC;
typedef LONG OLE_YSIZE_HIMETRIC;
typedef UINT OLE_HANDLE;
typedef DWORD OLE_COLOR;
typedef const wchar_t* LPCOLESTR;

#define PICTURE_SCALABLE 0x1L
#define PICTURE_TRANSPARENT 0x2L
#define HIMETRIC_INCH 2540
#ifndef S_FALSE
#define S_FALSE 1L
#endif

struct IID {
    unsigned long id;
};
typedef const IID& REFIID;
HOST_API extern const IID IID_IPicture;

class HOST_API IPicture {
public:
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
    virtual HRESULT get_Width(OLE_XSIZE_HIMETRIC* width) = 0;
    virtual HRESULT get_Height(OLE_YSIZE_HIMETRIC* height) = 0;
    virtual HRESULT get_hPal(OLE_HANDLE* palette) = 0;
    virtual HRESULT get_Attributes(DWORD* attributes) = 0;
    // Draws the source part (HIMETRIC, y counted from the picture's bottom: the usual
    // call passes ySrc = the height and a negative cySrc, the picture upright) into the
    // rectangle x, y, cx, cy of the device context.
    virtual HRESULT Render(HDC dc, LONG x, LONG y, LONG cx, LONG cy, OLE_XPOS_HIMETRIC xSrc, OLE_YPOS_HIMETRIC ySrc,
                           OLE_XSIZE_HIMETRIC cxSrc, OLE_YSIZE_HIMETRIC cySrc, LPCRECT bounds) = 0;

protected:
    virtual ~IPicture() = default;
};

// A source of bytes for OleLoadPicture (the reading part of the platform's stream).
class HOST_API IStream {
public:
    // S_OK with *read bytes (fewer than asked at the end; S_FALSE when none are left).
    virtual HRESULT Read(void* buffer, ULONG count, ULONG* read) = 0;

protected:
    virtual ~IStream() = default;
};

// S_OK with *picture (one reference, released by the caller) for a readable BMP or JPEG
// file; E_FAIL otherwise (*picture null).
HOST_API HRESULT OleLoadPicturePath(LPCOLESTR path, void* caller, DWORD reserved, OLE_COLOR colour, REFIID iid,
                                    void** picture);
// As OleLoadPicturePath, from the next size bytes of the stream (the whole rest of it
// when size is 0).
HOST_API HRESULT OleLoadPicture(IStream* stream, LONG size, BOOL runMode, REFIID iid, void** picture);
