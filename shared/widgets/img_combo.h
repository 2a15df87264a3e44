// CImgCombo: an owner-drawn drop-down list whose items each show a bitmap and a caption
// (the line patterns of the segment-line dialog, say). It lays out and paints its items
// as the colour combo does, but draws each item's own bitmap.
#pragma once

#include <string>
#include <vector>

#include "mfc/collections.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "widgets/bitmap_item_painting.h"

class CImgCombo : public CComboBox {
public:
    CImgCombo();
    ~CImgCombo() override;
    CImgCombo(const CImgCombo&) = delete;
    CImgCombo& operator=(const CImgCombo&) = delete;

    // Replaces the items by one per caption and bitmap resource id (as many as the
    // shorter array holds) and selects the item of that index (none when it is past the
    // last item).
    void SetItems(int selected, const CStringArray& captions, const CUIntArray& bitmapIds);
    // The bitmap (owned by the combo from now on) and a copy of the caption as the last
    // item.
    void AddItem(CBitmap* bitmap, LPCTSTR caption);
    // The caption (empty when none) at the position with the bitmap as its data; the
    // position or the combo's error.
    int InsertItem(int position, CBitmap* bitmap, LPCTSTR caption);
    // Frees the item bitmaps and removes every item.
    void ClearItems();
    int GetSelectedItem() const { return m_selected; }

    // The plain string operations are refused: -1, nothing changed.
    int AddString(LPCTSTR text);
    int InsertString(int position, LPCTSTR text);
    int DeleteString(UINT position);

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;

protected:
    DECLARE_MESSAGE_MAP()

private:
    void DrawContent(CDC& dc, const DRAWITEMSTRUCT& item);

    int m_selected = -1;
    std::vector<CBitmap*> m_bitmaps;
    std::vector<std::wstring> m_captions;
    BitmapItemSize m_size;
};
