// The colour combo: its ten items, the colour dialog for other colours, and the items
// painted as a colour swatch beside the caption.
#include "widgets/zrv_color_combo.h"

#include "ads/lisp_function_table.h"
#include "ads/resbuf.h"
#include "draftlib/aci_colors.h"
#include "win/system_metrics.h"

namespace {

// Keeps one AutoCAD colour index in step with a ten-item drop-down list and paints each item as a
// swatch with a caption. Indexes 0 to 7 are also the list positions, ByLayer has its own item, and
// other indexes share the last item, whose caption carries the number. FillColors builds the list
// before the other selection methods are of use. A choice by the user arrives in OnSelChange,
// which asks the colour dialog when the last item is taken. The drawing reads the stored index for
// that item, so a change of it needs a repaint.
constexpr int kByBlock = 0;
constexpr int kByLayer = 256;
constexpr int kPickedRed = 257;  // what the colour dialog may answer for red
constexpr UINT kOtherBitmapId = 240;
constexpr int kSwatchWidth = 14;
constexpr int kSwatchHeight = 8;
constexpr COLORREF kGreySwatch = RGB(0x80, 0x80, 0x80);

struct ColourItem {
    const wchar_t* caption;
    UINT bitmapId;
};
// Items 0-8 in order: ByBlock, the seven standard colours, ByLayer.
constexpr ColourItem kFixedItems[] = {
    {L"随块", 249}, {L"红色", 241}, {L"黄色", 242}, {L"绿色", 243}, {L"青色", 244},
    {L"蓝色", 245}, {L"品红", 246}, {L"白色", 247}, {L"随层", 248},
};
constexpr const wchar_t* kOther = L"其它";
constexpr const wchar_t* kOtherIndexed = L"其它:%d";

// Index 30, for example, gives 其它:30.
CString OtherCaption(int index) {
    CString caption;
    caption.Format(kOtherIndexed, index);
    return caption;
}

}  // namespace

BEGIN_MESSAGE_MAP(CZrvColorCombo, CComboBox)
    ON_CONTROL_REFLECT(CBN_SELCHANGE, &CZrvColorCombo::OnSelChange)
END_MESSAGE_MAP()

CZrvColorCombo::CZrvColorCombo() : m_otherBitmap(new CBitmap) { m_otherBitmap->LoadBitmap(kOtherBitmapId); }

// m_otherBitmap is deleted on its own because it is not in m_bitmaps; it therefore outlives
// ResetColors and serves RelabelOtherItem.
CZrvColorCombo::~CZrvColorCombo() {
    for (CBitmap* bitmap : m_bitmaps) delete bitmap;
    delete m_otherBitmap;
}

// Appends to both member lists, so ResetColors has to run before the list is filled a second time.
void CZrvColorCombo::FillColors(int index) {
    for (const ColourItem& item : kFixedItems) m_captions.Add(item.caption);
    // Negative indexes count as plain too: with no colour chosen, the last item shows no number.
    const bool plainOther = index < 8 || index == kByLayer;
    m_captions.Add(plainOther ? CString(kOther) : OtherCaption(index));
    for (const ColourItem& item : kFixedItems) {
        auto* bitmap = new CBitmap;
        bitmap->LoadBitmap(item.bitmapId);
        m_bitmaps.push_back(bitmap);
    }
    auto* other = new CBitmap;
    other->LoadBitmap(kOtherBitmapId);
    m_bitmaps.push_back(other);
    // Bitmaps and captions are parallel lists of ten, the nine fixed items and then the other one,
    // so one number addresses both.
    for (int i = 0; i < static_cast<int>(m_bitmaps.size()); ++i) AddItem(m_bitmaps[i], m_captions[i]);
    if (index < 8) SetCurSel(index < 0 ? -1 : index);
    else SetCurSel(index == kByLayer ? kByLayerItem : kOtherItem);
    m_colorIndex = index;
}

// An index outside 0 to 256 is ignored and leaves the selection and the stored index as they were.
void CZrvColorCombo::SetColorIndex(int index) {
    if (index < 0 || index > kByLayer) return;
    if (index == kByLayer) SetCurSel(kByLayerItem);
    else if (index < 8) SetCurSel(index);
    else RelabelOtherItem(index);
    m_colorIndex = index;
}

// The item is last in the list, so adding at the end puts it back at the same position. It is
// selected again because deleting the selected item clears the selection.
void CZrvColorCombo::RelabelOtherItem(int index) {
    // Sent as a message because DeleteString of this class does nothing but return CB_ERR.
    SendMessage(CB_DELETESTRING, kOtherItem);
    AddItem(m_otherBitmap, OtherCaption(index));
    SetCurSel(kOtherItem);
}

// Only moves the selection; the caption of the last item already fits the stored index.
void CZrvColorCombo::SelectItemOf(int index) {
    if (index == kByLayer) SetCurSel(kByLayerItem);
    else if (index < 0) SetCurSel(-1);
    else if (index < 8) SetCurSel(index);
    else SetCurSel(kOtherItem);
}

int CZrvColorCombo::AddItem(CBitmap* bitmap, LPCTSTR caption) { return InsertItem(GetCount(), bitmap, caption); }

int CZrvColorCombo::InsertItem(int position, CBitmap* bitmap, LPCTSTR caption) {
    return InsertBitmapItem(*this, m_size, position, bitmap, caption);
}

void CZrvColorCombo::FitItemSize(int width, int height) { m_size.Fit(*this, width, height); }

void CZrvColorCombo::ResetColors() {
    for (CBitmap* bitmap : m_bitmaps) delete bitmap;
    m_bitmaps.clear();
    m_captions.RemoveAll();
    // Goes from the last item down, so the positions still to be deleted do not shift.
    for (int i = GetCount() - 1; i >= 0; --i) SendMessage(CB_DELETESTRING, static_cast<WPARAM>(i));
}

// Returns the picked index, or -1 when the call fails or gives no short value. It does not store
// the index; OnSelChange does.
int CZrvColorCombo::PickOtherColor() {
    resbuf* args = acutBuildList(RTSTR, L"acad_colordlg", RTSHORT, static_cast<short>(m_colorIndex), 0);
    resbuf* result = nullptr;
    int picked = -1;
    // The number is copied out here because the result list is released before it is used.
    if (acedInvoke(args, &result) == RTNORM && result && result->restype == RTSHORT) picked = result->resval.rint;
    acutRelRb(args);
    acutRelRb(result);
    if (picked < 0) return -1;
    // Returns index 1 without selecting an item, which is left to OnSelChange.
    if (picked == kPickedRed) return 1;
    if (picked == kByLayer) SetCurSel(kByLayerItem);
    else if (picked < 8) SetCurSel(picked);
    else RelabelOtherItem(picked);
    return picked;
}

void CZrvColorCombo::OnSelChange() {
    const int selected = GetCurSel();
    if (selected == kOtherItem) {
        const int picked = PickOtherColor();
        if (picked < 0) {
            // The list already stands on the last item, so the former choice is put back: a stored
            // index of 3 selects item 3 again.
            SelectItemOf(m_colorIndex);
            return;
        }
        m_colorIndex = picked;
        if (picked == kByLayer) SetCurSel(kByLayerItem);
        else if (picked < 8) SetCurSel(picked);
        // RelabelOtherItem ran before the new index was stored, and the last item's swatch is
        // painted from that index, so the control is drawn again now.
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return;
    }
    // For items 0 to 7 the position is the index; ByLayer needs the translation to 256. A
    // selection of -1 changes nothing.
    if (selected == kByLayerItem) m_colorIndex = kByLayer;
    else if (selected >= 0) m_colorIndex = selected;
}

// The plain string calls are refused, so items enter through AddItem and InsertItem, which take a
// bitmap with the caption.
int CZrvColorCombo::AddString(LPCTSTR) { return CB_ERR; }
int CZrvColorCombo::InsertString(int, LPCTSTR) { return CB_ERR; }
int CZrvColorCombo::DeleteString(UINT) { return CB_ERR; }

void CZrvColorCombo::MeasureItem(LPMEASUREITEMSTRUCT item) { m_size.Measure(item); }

void CZrvColorCombo::DrawItem(LPDRAWITEMSTRUCT item) {
    PaintBitmapItem(*this, item, [this](CDC& dc, const DRAWITEMSTRUCT& it) { DrawContent(dc, it); });
}

// Index 255 and ByLayer share the grey swatch; the rest come from the AutoCAD colour table.
COLORREF CZrvColorCombo::SwatchColor(int index) {
    return index == 255 || index == kByLayer ? kGreySwatch : AciToRgb(index);
}

void CZrvColorCombo::DrawContent(CDC& dc, const DRAWITEMSTRUCT& item) {
    const CString caption = ItemCaption(*this, item);
    const int itemNumber = static_cast<int>(item.itemID);
    // This start value gives ByBlock and ByLayer the grey swatch, as neither names a colour of its
    // own.
    int swatchIndex = kByLayer;  // items 0 and 8
    if (itemNumber == kOtherItem) swatchIndex = m_colorIndex;
    else if (itemNumber >= 1 && itemNumber <= 7) swatchIndex = itemNumber;
    const CRect rect(item.rcItem);
    CPoint at;
    if (!caption.IsEmpty()) {
        at = CPoint(rect.left + 2, rect.top + rect.Height() / 2 - m_size.largestHeight / 2);
    } else {
        // Without a caption the swatch is centred: 7 and 4 are half of its 14 by 8 pixels.
        at = CPoint(rect.left + rect.Width() / 2 - 7, rect.top + rect.Height() / 2 - 4);
    }
    CGdiObject* oldBrush = dc.SelectStockObject(HOLLOW_BRUSH);
    dc.SetBkMode(TRANSPARENT);
    CBrush swatch(SwatchColor(swatchIndex));
    const CRect swatchRect(at.x, at.y, at.x + kSwatchWidth, at.y + kSwatchHeight);
    dc.FillRect(&swatchRect, &swatch);
    dc.SelectObject(oldBrush);
    if (!caption.IsEmpty()) {
        // The text clears the widest bitmap: with a width of 14 it begins 18 pixels from the left
        // edge, while the swatch ends at 16.
        CRect text(rect.left + m_size.largestWidth + 4, rect.top, rect.right, rect.bottom);
        dc.DrawText(caption, -1, &text, DT_SINGLELINE | DT_VCENTER);
    }
}
