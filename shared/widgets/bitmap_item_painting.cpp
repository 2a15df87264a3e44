// The item size and the painting frame of the owner-drawn combos with bitmap items.
#include "widgets/bitmap_item_painting.h"

#include <algorithm>

#include "win/system_metrics.h"

namespace {

constexpr COLORREF kDisabledGrey = RGB(0xC0, 0xC0, 0xC0);
constexpr int kFieldExtra = 6;
constexpr int kMeasureExtra = 2;

// Fills the item's rectangle with a rectangle of the colour (brush and pen) and sets
// the background and text colours for the content.
void FillItem(CDC& dc, const CRect& rect, COLORREF fill, COLORREF text) {
    CBrush brush(fill);
    CPen pen(PS_SOLID, 1, fill);
    CBrush* oldBrush = dc.SelectObject(&brush);
    CPen* oldPen = dc.SelectObject(&pen);
    dc.Rectangle(&rect);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SetBkColor(fill);
    dc.SetTextColor(text);
}

}  // namespace

void BitmapItemSize::Fit(CComboBox& combo, int width, int height) {
    largestWidth = std::max(largestWidth, width);
    largestHeight = std::max(largestHeight, height);
    const UINT itemHeight = static_cast<UINT>(largestHeight + kFieldExtra);
    combo.SetItemHeight(-1, itemHeight);
    for (int i = 0; i < combo.GetCount(); ++i) combo.SetItemHeight(i, itemHeight);
}

void BitmapItemSize::Measure(LPMEASUREITEMSTRUCT item) const {
    item->itemWidth = static_cast<UINT>(largestWidth + kMeasureExtra);
    item->itemHeight = static_cast<UINT>(largestHeight + kMeasureExtra);
}

int InsertBitmapItem(CComboBox& combo, BitmapItemSize& size, int position, CBitmap* bitmap, LPCTSTR caption) {
    const int at = static_cast<int>(combo.SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(caption)));
    if (at == CB_ERR || at == CB_ERRSPACE) return at;
    combo.SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(bitmap));
    BITMAP extent{};
    if (bitmap && bitmap->m_hObject) bitmap->GetBitmap(&extent);
    size.Fit(combo, extent.bmWidth, extent.bmHeight);
    return at;
}

CString ItemCaption(CComboBox& combo, const DRAWITEMSTRUCT& item) {
    CString caption;
    if (item.itemID != static_cast<UINT>(-1)) combo.GetLBText(static_cast<int>(item.itemID), caption);
    return caption;
}

void PaintBitmapItem(CComboBox& combo, LPDRAWITEMSTRUCT item,
                     const std::function<void(CDC& dc, const DRAWITEMSTRUCT& item)>& content) {
    CDC* dc = CDC::FromHandle(item->hDC);
    const CRect rect(item->rcItem);
    auto drawContent = [&] {
        if (HasItemBitmap(item->itemData)) content(*dc, *item);
    };
    if (!combo.IsWindowEnabled()) {
        CBrush brush(kDisabledGrey);
        CPen pen(PS_SOLID, 1, kDisabledGrey);
        CBrush* oldBrush = dc->SelectObject(&brush);
        CPen* oldPen = dc->SelectObject(&pen);
        drawContent();
        dc->SelectObject(oldPen);
        dc->SelectObject(oldBrush);
        return;
    }
    const bool fullOrSelect = (item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0;
    if (fullOrSelect) {
        if (item->itemState & ODS_SELECTED) FillItem(*dc, rect, GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHTTEXT));
        else FillItem(*dc, rect, GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT));
        drawContent();
    }
    if (item->itemAction & ODA_FOCUS) dc->DrawFocusRect(&rect);
}
