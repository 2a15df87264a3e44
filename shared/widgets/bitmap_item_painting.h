// What the colour combo and the image combo share: the growth of their item size to the
// largest bitmap seen, and the painting frame of one owner-drawn item (disabled,
// selected or plain background, then the item's own content, then the focus frame).
#pragma once

#include <functional>

#include "mfc/cdc.h"
#include "mfc/controls.h"

// The largest bitmap size seen by a combo; every item (and the selection field) is the
// largest height plus 6 high.
struct BitmapItemSize {
    int largestWidth = 0;
    int largestHeight = 0;

    void Fit(CComboBox& combo, int width, int height);
    // Item width and height: the largest bitmap plus 2.
    void Measure(LPMEASUREITEMSTRUCT item) const;
};

// Inserts the caption at the position (CB_INSERTSTRING) with the bitmap as the item's data
// and fits the item size to the bitmap; the position or the combo's error.
int InsertBitmapItem(CComboBox& combo, BitmapItemSize& size, int position, CBitmap* bitmap, LPCTSTR caption);

// An item's data is its bitmap (a CBitmap*); 0 and -1 stand for none.
inline bool HasItemBitmap(ULONG_PTR data) { return data != 0 && data != static_cast<ULONG_PTR>(-1); }
// The caption of an item (empty for item id -1).
CString ItemCaption(CComboBox& combo, const DRAWITEMSTRUCT& item);

// Paints one item of an owner-drawn combo: a disabled combo draws the content with a
// light-grey brush and pen and nothing else; a selected item on a full draw or a
// selection change gets the highlight colour (background, text), an unselected one the
// window colours; a focus action adds the focus frame. The content is drawn only for an
// item that has a bitmap.
void PaintBitmapItem(CComboBox& combo, LPDRAWITEMSTRUCT item,
                     const std::function<void(CDC& dc, const DRAWITEMSTRUCT& item)>& content);
