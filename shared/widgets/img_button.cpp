// The image button: its settings and the owner-drawn painting of frame, corner mark,
// image and caption.
#include "widgets/img_button.h"

#include <algorithm>

#include "mfc/cdc.h"
#include "mfc/gdi_api.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/window_classes.h"
#include "win/system_metrics.h"

namespace {

constexpr DWORD kHoverDefault = 0xFFFFFFFF;
constexpr int kCornerMarkLines = 8;
constexpr UINT_PTR kToolId = 1;

// The bitmap resource loaded as a mapped bitmap (the mask colour, when given, mapped to
// another colour; otherwise no colour mapped), scaled to the size.
HBITMAP LoadMappedBitmap(UINT id, int width, int height, const COLORREF* mask, COLORREF mappedTo) {
    COLORMAP map{mask ? *mask : 0, mappedTo};
    HBITMAP loaded = CreateMappedBitmap(AfxGetResourceHandle(), id, 0, &map, mask ? 1 : 0);
    if (loaded == nullptr) return nullptr;
    CBitmap source;
    source.Attach(loaded);
    BITMAP size;
    source.GetBitmap(&size);
    CDC sourceDc, targetDc;
    sourceDc.CreateCompatibleDC(nullptr);
    targetDc.CreateCompatibleDC(nullptr);
    CBitmap target;
    target.CreateCompatibleBitmap(&sourceDc, width, height);
    CBitmap* oldSource = sourceDc.SelectObject(&source);
    CBitmap* oldTarget = targetDc.SelectObject(&target);
    targetDc.StretchBlt(0, 0, width, height, &sourceDc, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
    sourceDc.SelectObject(oldSource);
    targetDc.SelectObject(oldTarget);
    return static_cast<HBITMAP>(target.Detach());
}

}  // namespace

BEGIN_MESSAGE_MAP(CImgButton, CButton)
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, &CImgButton::OnMouseLeave)
END_MESSAGE_MAP()

CImgButton::CImgButton() = default;

CImgButton::~CImgButton() {
    FreeImages();
    if (m_tooltip.m_hWnd) m_tooltip.DestroyWindow();
    if (m_hWnd) DestroyWindow();
}

void CImgButton::FreeImages() {
    if (m_icon) DestroyIcon(m_icon);
    if (m_bitmap) DeleteObject(m_bitmap);
    if (m_disabledBitmap) DeleteObject(m_disabledBitmap);
    m_icon = nullptr;
    m_bitmap = m_disabledBitmap = nullptr;
}

void CImgButton::Redraw() {
    if (m_hWnd) Invalidate(TRUE);
}

BOOL CImgButton::SetIconFromResource(UINT iconId, int width, int height) {
    return UseIcon(loadIconPicture(AfxGetResourceHandle(), MAKEINTRESOURCE(iconId), width, height, false), width, height);
}

BOOL CImgButton::SetIconFromFile(LPCTSTR path, int width, int height) {
    return UseIcon(loadIconPicture(nullptr, path, width, height, true), width, height);
}

BOOL CImgButton::UseIcon(HICON icon, int width, int height) {
    FreeImages();
    m_icon = icon;
    if (m_icon == nullptr) return FALSE;
    m_imageWidth = width;
    m_imageHeight = height;
    Redraw();
    return TRUE;
}

BOOL CImgButton::SetBitmaps(UINT bitmapId, int width, int height) {
    return LoadBitmapPair(bitmapId, width, height, nullptr);
}

BOOL CImgButton::SetBitmaps(UINT bitmapId, int width, int height, COLORREF mask) {
    return LoadBitmapPair(bitmapId, width, height, &mask);
}

BOOL CImgButton::LoadBitmapPair(UINT bitmapId, int width, int height, const COLORREF* mask) {
    HBITMAP normal = LoadMappedBitmap(bitmapId, width, height, mask, GetSysColor(COLOR_BTNFACE));
    HBITMAP disabled = LoadMappedBitmap(bitmapId, width, height, mask, RGB(255, 255, 255));
    if (normal == nullptr || disabled == nullptr) {
        if (normal) DeleteObject(normal);
        if (disabled) DeleteObject(disabled);
        return FALSE;
    }
    FreeImages();
    m_bitmap = normal;
    m_disabledBitmap = disabled;
    m_imageWidth = width;
    m_imageHeight = height;
    Redraw();
    return TRUE;
}

int CImgButton::SetImageMargin(int margin) { return ChangeLayout(m_imageMargin, margin, TRUE); }

int CImgButton::SetTextGap(int gap) { return ChangeLayout(m_textGap, gap, TRUE); }

POINT CImgButton::SetImagePosition(POINT position) { return ChangeLayout(m_imagePosition, position, FALSE); }

POINT CImgButton::SetTextPosition(POINT position) { return ChangeLayout(m_textPosition, position, FALSE); }

void CImgButton::SetTextColor(COLORREF colour) {
    m_normalTextColour = colour;
    m_currentTextColour = colour;
    Redraw();
}

void CImgButton::SetHoverTextColor(COLORREF colour) { m_hoverTextColour = colour; }

void CImgButton::SetCornerMark(COLORREF colour) {
    m_cornerMark = true;
    m_cornerMarkColour = colour;
    Redraw();
}

BOOL CImgButton::SetFlat(BOOL flat) {
    BOOL old = m_flat;
    m_flat = flat;
    Redraw();
    return old;
}

BOOL CImgButton::SetDefault(BOOL isDefault) {
    BOOL old = m_defaultFrame;
    if (m_hWnd) {
        CWnd* owner = GetOwner() ? GetOwner() : GetParent();
        if (owner) owner->SendMessage(DM_SETDEFID, static_cast<WPARAM>(GetDlgCtrlID()));
    }
    m_defaultFrame = isDefault;
    Redraw();
    return old;
}

void CImgButton::InitTooltip() {
    if (m_tooltip.m_hWnd || m_hWnd == nullptr) return;
    m_tooltip.Create(this, 0);
    m_tooltip.Activate(FALSE);
}

void CImgButton::SetTooltipText(LPCTSTR text, BOOL activate) {
    if (text == nullptr || *text == 0) return;
    InitTooltip();
    if (m_tooltip.GetToolCount() == 0) {
        CRect client;
        GetClientRect(&client);
        m_tooltip.AddTool(this, text, &client, kToolId);
    }
    m_tooltip.UpdateTipText(text, this, kToolId);
    m_tooltip.Activate(activate);
}

void CImgButton::SetTooltipText(UINT stringId, BOOL activate) {
    CString text;
    if (text.LoadString(stringId) && !text.IsEmpty()) SetTooltipText(text, activate);
}

void CImgButton::ActivateTooltip(BOOL activate) {
    if (m_tooltip.m_hWnd && m_tooltip.GetToolCount() > 0) m_tooltip.Activate(activate);
}

void CImgButton::PreSubclassWindow() {
    UINT style = GetButtonStyle();
    SetButtonStyle((style & ~0xFU) | BS_OWNERDRAW, TRUE);
    CButton::PreSubclassWindow();
}

BOOL CImgButton::PreTranslateMessage(MSG* msg) {
    InitTooltip();
    if (msg && m_tooltip.m_hWnd) m_tooltip.RelayEvent(msg);
    if (msg && msg->message == WM_LBUTTONDBLCLK) msg->message = WM_LBUTTONDOWN;
    return CButton::PreTranslateMessage(msg);
}

void CImgButton::OnMouseMove(UINT flags, CPoint point) {
    if (!m_hover) {
        m_hover = TRUE;
        Redraw();
        TRACKMOUSEEVENT track;
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = m_hWnd;
        track.dwHoverTime = kHoverDefault;
        TrackMouseEvent(&track);
    }
    Default();
}

LRESULT CImgButton::OnMouseLeave(WPARAM, LPARAM) {
    m_hover = FALSE;
    Redraw();
    return 0;
}

void CImgButton::DrawItem(LPDRAWITEMSTRUCT item) {
    CDC* dc = CDC::FromHandle(item->hDC);
    dc->SetBkMode(TRANSPARENT);
    CRect itemRect = item->rcItem;
    CRect working = itemRect;
    bool pressed = (item->itemState & ODS_SELECTED) != 0;
    bool disabled = (item->itemState & ODS_DISABLED) != 0;
    int offset = pressed ? 1 : 0;
    UINT stateFlag = disabled ? DSS_DISABLED : DSS_NORMAL;
    if (m_defaultFrame) working.DeflateRect(1, 1);

    if (item->itemAction != ODA_FOCUS) {
        if (m_defaultFrame) {
            CGdiObject* oldPen = dc->SelectStockObject(BLACK_PEN);
            dc->Rectangle(&itemRect);
            dc->SelectObject(oldPen);
        }
        if (!m_flat || m_hover) dc->DrawFrameControl(&working, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
        if (m_cornerMark) {
            CPen pen(PS_SOLID, 1, m_cornerMarkColour);
            CPen* oldPen = dc->SelectObject(&pen);
            int x0 = working.left + 1 + offset, y0 = working.top + 1 + offset;
            for (int i = 0; i < kCornerMarkLines; ++i) {
                dc->MoveTo(x0, y0 + i);
                dc->LineTo(x0 + kCornerMarkLines - 1 - i, y0 + i);
            }
            dc->SelectObject(oldPen);
        }
        CString caption;
        GetWindowText(caption);
        bool hasImage = m_icon != nullptr || m_bitmap != nullptr;
        int clientWidth = itemRect.Width(), clientHeight = itemRect.Height();
        if (hasImage) {
            POINT at = m_autoLayout ? POINT{caption.IsEmpty() ? -1 : working.left + m_imageMargin, -1} : m_imagePosition;
            if (at.x == -1) at.x = (clientWidth - m_imageWidth) / 2;
            if (at.y == -1) at.y = (clientHeight - m_imageHeight) / 2;
            HANDLE picture = m_icon ? static_cast<HANDLE>(m_icon) : (disabled ? m_disabledBitmap : m_bitmap);
            dc->DrawState(CPoint(at.x + offset, at.y + offset), CSize(m_imageWidth, m_imageHeight), picture, stateFlag);
        }
        if (!caption.IsEmpty()) {
            CSize extent = dc->GetTextExtent(caption);
            POINT at;
            if (m_autoLayout && hasImage) {
                int area = m_imageMargin + m_imageWidth + m_textGap;
                at = POINT{area + std::max(0, clientWidth - area - static_cast<int>(extent.cx)) / 2, -1};
            } else if (m_autoLayout) {
                at = POINT{-1, -1};
            } else {
                at = m_textPosition;
            }
            if (at.x == -1) at.x = (clientWidth - static_cast<int>(extent.cx)) / 2;
            bool centredY = at.y == -1;
            if (centredY) at.y = (clientHeight - static_cast<int>(extent.cy)) / 2;
            at.x += offset;
            at.y += offset - (centredY ? 1 : 0);
            m_currentTextColour = m_hover ? m_hoverTextColour : m_normalTextColour;
            dc->SetTextColor(m_currentTextColour);
            dc->DrawState(CPoint(at), extent, caption.GetString(), stateFlag, TRUE, 0);
        }
    }
    m_lastItemAction = item->itemAction;
    m_lastItemState = item->itemState;
}
