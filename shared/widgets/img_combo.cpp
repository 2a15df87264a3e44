// The image combo: items given by caption and bitmap, painted with their bitmap beside
// the caption (centred when there is no caption).
#include "widgets/img_combo.h"

#include <algorithm>

#include "widgets/bitmap_drawing.h"

BEGIN_MESSAGE_MAP(CImgCombo, CComboBox)
END_MESSAGE_MAP()

CImgCombo::CImgCombo() = default;

CImgCombo::~CImgCombo() {
    for (CBitmap* bitmap : m_bitmaps) delete bitmap;
}

void CImgCombo::SetItems(int selected, const CStringArray& captions, const CUIntArray& bitmapIds) {
    ClearItems();
    const int count = static_cast<int>(std::min(captions.GetSize(), bitmapIds.GetSize()));
    for (int i = 0; i < count; ++i) {
        auto* bitmap = new CBitmap;
        bitmap->LoadBitmap(static_cast<WORD>(bitmapIds[i]));
        m_bitmaps.push_back(bitmap);
        m_captions.emplace_back(captions[i].GetString());
    }
    for (int i = 0; i < count; ++i) InsertItem(GetCount(), m_bitmaps[i], m_captions[i].c_str());
    m_selected = selected < GetCount() ? selected : -1;
    SetCurSel(m_selected);
}

void CImgCombo::AddItem(CBitmap* bitmap, LPCTSTR caption) {
    m_bitmaps.push_back(bitmap);
    m_captions.emplace_back(caption ? caption : L"");
    InsertItem(GetCount(), bitmap, m_captions.back().c_str());
}

int CImgCombo::InsertItem(int position, CBitmap* bitmap, LPCTSTR caption) {
    return InsertBitmapItem(*this, m_size, position, bitmap, caption ? caption : L"");
}

void CImgCombo::ClearItems() {
    for (CBitmap* bitmap : m_bitmaps) {
        bitmap->DeleteObject();
        delete bitmap;
    }
    m_bitmaps.clear();
    m_captions.clear();
    for (int i = GetCount() - 1; i >= 0; --i) SendMessage(CB_DELETESTRING, static_cast<WPARAM>(i));
}

int CImgCombo::AddString(LPCTSTR) { return CB_ERR; }
int CImgCombo::InsertString(int, LPCTSTR) { return CB_ERR; }
int CImgCombo::DeleteString(UINT) { return CB_ERR; }

void CImgCombo::MeasureItem(LPMEASUREITEMSTRUCT item) { m_size.Measure(item); }

void CImgCombo::DrawItem(LPDRAWITEMSTRUCT item) {
    PaintBitmapItem(*this, item, [this](CDC& dc, const DRAWITEMSTRUCT& it) { DrawContent(dc, it); });
}

void CImgCombo::DrawContent(CDC& dc, const DRAWITEMSTRUCT& item) {
    auto* bitmap = reinterpret_cast<CBitmap*>(item.itemData);
    const CString caption = ItemCaption(*this, item);
    const CRect rect(item.rcItem);
    if (caption.IsEmpty()) {
        DrawBitmapCentered(bitmap, &dc, rect);
        return;
    }
    DrawBitmapAt(bitmap, &dc, rect.left + 2, rect.top + rect.Height() / 2 - m_size.largestHeight / 2);
    CRect text(rect.left + m_size.largestWidth + 4, rect.top, rect.right, rect.bottom);
    dc.DrawText(caption, -1, &text, DT_SINGLELINE | DT_VCENTER);
}
