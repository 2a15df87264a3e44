// CZrvColorCombo: the owner-drawn drop-down list in which the parts-list dialogs choose a
// drawing colour as a colour index: ByBlock, the seven standard colours, ByLayer and any
// other index through the host's colour dialog ("其它"). Each item shows a swatch of its
// colour and a caption; the item bitmaps (resources 240-249) only give the item size.
// Bound to a combo box with CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
// dialogs call FillColors once, SetColorIndex to show a value and GetColorIndex to read
// the choice.
#pragma once

#include <vector>

#include "mfc/collections.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "widgets/bitmap_item_painting.h"

class CZrvColorCombo : public CComboBox {
public:
    // Loads the bitmap of the other colour (resource 240) from the current resources.
    CZrvColorCombo();
    ~CZrvColorCombo() override;
    CZrvColorCombo(const CZrvColorCombo&) = delete;
    CZrvColorCombo& operator=(const CZrvColorCombo&) = delete;

    // The ten items, the one of the index selected (item 9 labelled "其它:%d" for an
    // index 8-255); the index is stored.
    void FillColors(int index);
    // 256 selects ByLayer, 0-7 their item, 8-255 item 9 labelled again; other values
    // change nothing.
    void SetColorIndex(int index);
    int GetColorIndex() const { return m_colorIndex; }
    int AddItem(CBitmap* bitmap, LPCTSTR caption);
    // The caption at the position with the bitmap as its data; the position or the
    // combo's error.
    int InsertItem(int position, CBitmap* bitmap, LPCTSTR caption);
    // Raises the largest item size to the size and sets every item's height from it.
    void FitItemSize(int width, int height);
    // Frees the item bitmaps and removes every item.
    void ResetColors();
    // The host's colour dialog, starting at the stored index: the index chosen (red for
    // 257, item 9 labelled again for 8-255), or -1 when cancelled or failed.
    int PickOtherColor();

    // The plain string operations are refused: -1, nothing changed.
    int AddString(LPCTSTR text);
    int InsertString(int position, LPCTSTR text);
    int DeleteString(UINT position);

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;

    // The swatch colour of a colour index: grey for 255 and ByLayer, else the palette's.
    static COLORREF SwatchColor(int index);

protected:
    afx_msg void OnSelChange();
    DECLARE_MESSAGE_MAP()

private:
    enum { kByLayerItem = 8, kOtherItem = 9 };
    // Item 9 removed and added again as "其它:%d" with the other bitmap, and selected.
    void RelabelOtherItem(int index);
    // Selects the item that shows the index (0-7, ByLayer, item 9 for 8-255; none for a
    // negative index).
    void SelectItemOf(int index);
    void DrawContent(CDC& dc, const DRAWITEMSTRUCT& item);

    int m_colorIndex = 0;
    std::vector<CBitmap*> m_bitmaps;
    CStringArray m_captions;
    CBitmap* m_otherBitmap = nullptr;
    BitmapItemSize m_size;
};
