// CImageList: equal-sized images cut from bitmaps (a mask colour marks transparent
// pixels), drawn into DCs.
#pragma once

#include <utility>
#include <vector>

#include "mfc/cdc.h"

#define ILC_MASK 0x0001
#define ILC_COLOR 0x0000
#define ILC_COLOR4 0x0004
#define ILC_COLOR8 0x0008
#define ILC_COLOR16 0x0010
#define ILC_COLOR24 0x0018
#define ILC_COLOR32 0x0020
#define ILD_NORMAL 0x0000
#define ILD_TRANSPARENT 0x0001
#define LVSIL_NORMAL 0
#define LVSIL_SMALL 1
#define LVSIL_STATE 2
#define TVSIL_NORMAL 0
#define TVSIL_STATE 2

class HOST_API CImageList : public CObject {
public:
    CImageList() = default;
    ~CImageList() override { DeleteImageList(); }
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // A bitmap resource cut into images cx wide; the mask colour is transparent.
    BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
    BOOL DeleteImageList();
    int Add(CBitmap* bitmap, COLORREF mask);
    int Add(CBitmap* bitmap, CBitmap* mask);
    int Add(HICON icon);
    BOOL Remove(int index);
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    COLORREF SetBkColor(COLORREF color) { return std::exchange(m_background, color); }
    BOOL Draw(CDC* dc, int index, POINT at, UINT style);
    BOOL GetIconSize(int* cx, int* cy) const {
        *cx = m_cx;
        *cy = m_cy;
        return TRUE;
    }
    HANDLE GetSafeHandle() const { return m_created ? const_cast<CImageList*>(this) : nullptr; }

private:
    struct Image {
        std::vector<uint32_t> pixels;  // 0xFFRRGGBB, or 0 for a transparent pixel
    };
    int m_cx = 0;
    int m_cy = 0;
    bool m_created = false;
    COLORREF m_background = CLR_INVALID;
    std::vector<Image> m_images;
};
