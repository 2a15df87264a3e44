// The stand-in's flat look for dialogs and controls: light faces, thin borders, the
// caption or value of each control in the window's font, selections in blue. Colours
// and backgrounds asked of the parent (WM_CTLCOLOR...) and owner drawing (WM_DRAWITEM)
// are honoured as on the platform.
#include "mfc/control_painter.h"

#include <algorithm>

#include "mfc/arrow_glyph.h"
#include "mfc/cdc.h"
#include "mfc/control_procs.h"
#include "mfc/cwnd.h"
#include "mfc/image_list.h"
#include "mfc/list_ctrl.h"
#include "mfc/scroll_bars.h"
#include "mfc/tree_nodes.h"
#include "mfc/window_system.h"

namespace {

// Draws the default look of each window kind straight from its WindowRecord. Control passes from
// paintControlDefault, which picks a device context and a rectangle starting at 0,0, to one paint
// function per kind, and these share the small helpers for frames, text and check marks. Colour
// requests and owner drawing go back to the parent as synchronous messages, so parent code runs in
// the middle of a paint. A painter sets its default text colour before asking the parent and reads
// the device context's colour afterwards, which is how the parent's choice reaches the text.
const COLORREF kFace = RGB(240, 240, 240);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBorder = RGB(122, 122, 122);
const COLORREF kText = RGB(0, 0, 0);
const COLORREF kGrey = RGB(160, 160, 160);
// Besides selected rows, this colour marks the border of a default push button and the thumb of a
// slider.
const COLORREF kSelect = RGB(0, 120, 215);
const COLORREF kButton = RGB(225, 225, 225);
const COLORREF kButtonBorder = RGB(173, 173, 173);

// A control counts as enabled only if neither it nor any window above it has WS_DISABLED, so
// disabling a dialog greys everything inside it. The walk ends when a parent has no record.
bool enabled(const WindowRecord& w) {
    for (const WindowRecord* r = &w; r; r = findWindowRecord(r->parent)) {
        if (r->style & WS_DISABLED) return false;
    }
    return true;
}

// Asks the parent for colours; fills the background with its brush if it gives one.
bool askParentColours(WindowRecord& w, CDC& dc, UINT message, const CRect& area) {
    // Without a parent there is nobody to ask, and the caller's own background stays.
    if (w.parent == nullptr) return false;
    // The parent gets the device context itself, so a text colour it sets there stays in force
    // even when it returns no brush. The return value tells only whether a background was filled.
    HBRUSH brush = reinterpret_cast<HBRUSH>(
        deliverWindowMessage(w.parent, message, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), reinterpret_cast<LPARAM>(w.handle)));
    if (brush == nullptr) return false;
    dc.FillRect(&area, CBrush::FromHandle(brush));
    return true;
}

// Draw3dRect takes one colour for the top and left edges and one for the bottom and right; giving
// it the same colour twice yields a plain one-pixel border.
void frame(CDC& dc, const CRect& r, COLORREF color) { dc.Draw3dRect(&r, color, color); }

// The rectangle is taken by value because DrawText wants a pointer it may write through. The
// colour given here replaces the one in the device context, so a parent's colour has to be read
// with GetTextColor and passed in.
void text(CDC& dc, const std::wstring& s, CRect r, UINT format, COLORREF color) {
    // Transparent mode keeps the fill already drawn behind the letters, such as the blue of a
    // selected row.
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(color);
    dc.DrawText(s.c_str(), static_cast<int>(s.size()), &r, format);
}

// Expects a box of 13 by 13 pixels, since the points of the tick are fixed offsets from its
// corner. A state other than checked or indeterminate leaves the box empty.
void checkBox(CDC& dc, const CRect& box, int state, bool on) {
    dc.FillSolidRect(&box, on ? kWhite : kFace);
    frame(dc, box, RGB(51, 51, 51));
    if (state == BST_CHECKED) {
        CPen pen(PS_SOLID, 2, on ? kText : kGrey);
        // The previous pen goes back before the local one is destroyed, because GDI must not lose
        // an object that is still selected.
        CPen* old = dc.SelectObject(&pen);
        dc.MoveTo(box.left + 3, box.top + 6);
        dc.LineTo(box.left + 5, box.top + 9);
        dc.LineTo(box.left + 10, box.top + 3);
        dc.SelectObject(old);
    } else if (state == BST_INDETERMINATE) {
        CRect inner = box;
        // Three pixels off each side of a 13-pixel box leave a grey square of 7 by 7.
        inner.DeflateRect(3, 3);
        dc.FillSolidRect(&inner, kGrey);
    }
}

// Turns a caption with mnemonic marks into the text to show: "&Open" gives "Open", "A&&B" gives
// "A&B", and a lone "&" at the very end is kept. Captions treated this way are drawn with
// DT_NOPREFIX, or the surviving "&" would be read as a mark again.
std::wstring stripPrefix(const std::wstring& s) {
    std::wstring out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == L'&' && i + 1 < s.size()) {
            if (s[i + 1] == L'&') out.push_back(L'&');
            ++i;
            if (s[i] != L'&') out.push_back(s[i]);
            continue;
        }
        out.push_back(s[i]);
    }
    return out;
}

void paintButton(WindowRecord& w, CDC& dc, const CRect& r) {
    DWORD type = w.style & BS_TYPEMASK;
    bool on = enabled(w);
    // An owner-drawn button is left entirely to the parent: nothing is painted before or after the
    // message, not even a background.
    if (type == BS_OWNERDRAW) {
        DRAWITEMSTRUCT dis;
        dis.CtlType = ODT_BUTTON;
        dis.CtlID = w.id;
        dis.itemAction = ODA_DRAWENTIRE;
        // The parent learns the state only from these flags, which combine freely, for instance
        // pressed together with focused.
        dis.itemState = (on ? 0 : ODS_DISABLED) | (w.pushed ? ODS_SELECTED : 0) | (focusedWindow() == w.handle ? ODS_FOCUS : 0);
        dis.hwndItem = w.handle;
        dis.hDC = dc.GetSafeHdc();
        dis.rcItem = r;
        deliverWindowMessage(w.parent, WM_DRAWITEM, w.id, reinterpret_cast<LPARAM>(&dis));
        return;
    }
    std::wstring caption = stripPrefix(w.text);
    if (type == BS_GROUPBOX) {
        if (!askParentColours(w, dc, WM_CTLCOLORSTATIC, CRect()) ) dc.SetTextColor(on ? kText : kGrey);
        CSize ext = dc.GetTextExtent(caption.c_str(), static_cast<int>(caption.size()));
        // The frame starts half a text height down so that the caption sits across its top line:
        // with text 16 pixels high the line is at 8 and the caption covers 0 to 16. The inside is
        // not filled.
        CRect box(r.left, r.top + ext.cy / 2, r.right, r.bottom);
        frame(dc, box, RGB(220, 220, 220));
        if (!caption.empty()) {
            // This patch breaks the frame line behind the caption, with two pixels to spare on
            // either side of the text, which starts at 8. An empty caption skips it and leaves the
            // line whole.
            CRect label(r.left + 6, r.top, r.left + 10 + ext.cx, r.top + ext.cy);
            dc.FillSolidRect(&label, kFace);
            text(dc, caption, CRect(r.left + 8, r.top, r.right, r.top + ext.cy), DT_LEFT | DT_SINGLELINE | DT_NOPREFIX, on ? kText : kGrey);
        }
        return;
    }
    if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE ||
        type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
        // The default goes in before the question, so that it holds if the parent sets no colour
        // of its own.
        dc.SetTextColor(on ? kText : kGrey);
        askParentColours(w, dc, WM_CTLCOLORSTATIC, r);
        // A disabled control stays grey whatever colour the parent chose.
        COLORREF colour = on ? dc.GetTextColor() : kGrey;
        // Centres the 13-pixel mark in the height: a control 20 pixels high puts it from 3 to 16.
        int cy = r.top + (r.Height() - 13) / 2;
        CRect box(r.left, cy, r.left + 13, cy + 13);
        bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
        if (radio) {
            CBrush fill(on ? kWhite : kFace);
            CPen pen(PS_SOLID, 1, RGB(51, 51, 51));
            CBrush* ob = dc.SelectObject(&fill);
            CPen* op = dc.SelectObject(&pen);
            dc.Ellipse(&box);
            if (w.check == BST_CHECKED) {
                // The dot's brush lives only in this block, so the fill brush is selected again
                // before the block ends; otherwise the device context would hold a destroyed
                // brush.
                CBrush dot(on ? kText : kGrey);
                dc.SelectObject(&dot);
                // Four pixels in from each side of the 13-pixel circle leave a dot of 5.
                dc.Ellipse(box.left + 4, box.top + 4, box.right - 4, box.bottom - 4);
                dc.SelectObject(&fill);
            }
            dc.SelectObject(ob);
            dc.SelectObject(op);
        } else {
            checkBox(dc, box, w.check, on);
        }
        // The caption starts 17 pixels in, four to the right of the mark.
        text(dc, caption, CRect(r.left + 17, r.top, r.right, r.bottom), DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, colour);
        return;
    }
    // Types not dealt with above end up here and are drawn as push buttons.
    bool isDefault = type == BS_DEFPUSHBUTTON;
    dc.FillSolidRect(&r, w.pushed ? RGB(204, 228, 247) : kButton);
    frame(dc, r, isDefault ? kSelect : kButtonBorder);
    if (isDefault) {
        // A second frame one pixel further in gives the default button a border two pixels thick.
        CRect inner = r;
        inner.DeflateRect(1, 1);
        frame(dc, inner, kSelect);
    }
    text(dc, caption, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, on ? kText : kGrey);
}

// The rectangle, frame, bitmap and owner-drawn types return from the switch without asking the
// parent for colours; the remaining types fall through to the text drawing below it.
void paintStatic(WindowRecord& w, CDC& dc, const CRect& r) {
    DWORD type = w.style & SS_TYPEMASK;
    bool on = enabled(w);
    switch (type) {
    case SS_BLACKRECT: dc.FillSolidRect(&r, kText); return;
    case SS_GRAYRECT: dc.FillSolidRect(&r, RGB(128, 128, 128)); return;
    case SS_WHITERECT: dc.FillSolidRect(&r, kWhite); return;
    case SS_BLACKFRAME: frame(dc, r, kText); return;
    case SS_GRAYFRAME: frame(dc, r, RGB(128, 128, 128)); return;
    case SS_WHITEFRAME: frame(dc, r, kWhite); return;
    case SS_ETCHEDFRAME: dc.Draw3dRect(&r, RGB(160, 160, 160), kWhite); return;
    case SS_BITMAP:
        if (w.image) {
            CDC memory;
            memory.CreateCompatibleDC(&dc);
            // The bitmap is put back out of the memory context at the end, since GDI lets a bitmap
            // be selected into only one device context at a time.
            CBitmap* old = memory.SelectObject(CBitmap::FromHandle(w.image));
            BITMAP bm;
            GetObjectW(w.image, sizeof(bm), &bm);
            // Copied at its own size to the top left corner, with no stretching to the control's
            // rectangle.
            dc.BitBlt(0, 0, bm.bmWidth, bm.bmHeight, &memory, 0, 0, SRCCOPY);
            memory.SelectObject(old);
        }
        return;
    case SS_OWNERDRAW: {
        DRAWITEMSTRUCT dis;
        dis.CtlType = ODT_STATIC;
        dis.CtlID = w.id;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.hwndItem = w.handle;
        dis.hDC = dc.GetSafeHdc();
        dis.rcItem = r;
        deliverWindowMessage(w.parent, WM_DRAWITEM, w.id, reinterpret_cast<LPARAM>(&dis));
        return;
    }
    default:
        break;
    }
    dc.SetTextColor(on ? kText : kGrey);
    // If the parent gives no brush, nothing is filled, and the text goes over whatever is already
    // there.
    askParentColours(w, dc, WM_CTLCOLORSTATIC, r);
    if (w.style & SS_SUNKEN) dc.Draw3dRect(&r, RGB(160, 160, 160), kWhite);
    // The low two bits hold the alignment as a value, so right alignment is compared as a whole.
    UINT format = DT_WORDBREAK | ((w.style & SS_CENTER) ? DT_CENTER : 0) | ((w.style & 3) == SS_RIGHT ? DT_RIGHT : 0);
    // DT_VCENTER works only together with DT_SINGLELINE, so centring vertically means giving up
    // word wrap.
    if (w.style & SS_CENTERIMAGE) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    text(dc, w.text, r, format, on ? dc.GetTextColor() : kGrey);
}

}  // namespace

// Counts one column per wchar_t, whatever its drawn width, and starts again at zero after a
// carriage return or line feed. The result is for display only, as it can be longer than the
// stored text.
std::wstring expandEditTabs(const std::wstring& text) {
    std::wstring shown;
    size_t column = 0;
    for (wchar_t c : text) {
        if (c == L'\t') {
            // Goes to the next multiple of eight, and always at least one column on: column 2 goes
            // to 8 with 6 spaces, while column 8, already on a stop, goes to 16 with 8.
            const size_t next = (column / 8 + 1) * 8;
            shown.append(next - column, L' ');
            column = next;
            continue;
        }
        shown.push_back(c);
        column = c == L'\n' || c == L'\r' ? 0 : column + 1;
    }
    return shown;
}

namespace {

// Paints in layers: the default field colour, the parent's brush, the border, then the text.
void paintEdit(WindowRecord& w, CDC& dc, const CRect& r) {
    bool on = enabled(w);
    bool readOnly = w.style & ES_READONLY;
    dc.FillSolidRect(&r, on && !readOnly ? kWhite : kFace);
    dc.SetTextColor(on ? kText : kGrey);
    // As on the platform, a read-only or disabled edit asks with the message for statics, and only
    // an editable one with WM_CTLCOLOREDIT. The area leaves out the outermost pixel on each side.
    askParentColours(w, dc, readOnly || !on ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT, CRect(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1));
    if ((w.style & WS_BORDER) || (w.exStyle & WS_EX_CLIENTEDGE)) frame(dc, r, kBorder);
    // A password shows one star for each wchar_t and takes precedence over tab expansion. Only
    // multi-line edits have their tabs expanded.
    std::wstring shown = (w.style & ES_PASSWORD) ? std::wstring(w.text.size(), L'*')
                         : (w.style & ES_MULTILINE) ? expandEditTabs(w.text)
                                                    : w.text;
    CRect inner(r.left + 3, r.top + 1, r.right - 3, r.bottom - 1);
    UINT format = DT_NOPREFIX | ((w.style & ES_CENTER) ? DT_CENTER : 0) | ((w.style & 3) == ES_RIGHT ? DT_RIGHT : 0);
    // Multi-line text wraps from the top, while a single line is centred in the height.
    format |= (w.style & ES_MULTILINE) ? DT_WORDBREAK : (DT_SINGLELINE | DT_VCENTER);
    text(dc, shown, inner, format, on ? dc.GetTextColor() : kGrey);
}

// Owner-drawn list and combo items are drawn by the parent (WM_DRAWITEM).
void drawItemByOwner(WindowRecord& w, CDC& dc, int item, const CRect& rect, UINT state) {
    DRAWITEMSTRUCT dis;
    dis.CtlType = w.kind == WindowKind::ComboBox ? ODT_COMBOBOX : ODT_LISTBOX;
    dis.CtlID = w.id;
    // An item of -1, as when a combo box has no selection, becomes the largest UINT, which is how
    // the platform tells an owner that there is no item.
    dis.itemID = static_cast<UINT>(item);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = state | (enabled(w) ? 0 : ODS_DISABLED);
    dis.hwndItem = w.handle;
    dis.hDC = dc.GetSafeHdc();
    dis.rcItem = rect;
    // The bounds check keeps an index of -1 or one past the end from reading outside the items;
    // such an item carries data 0.
    dis.itemData = item >= 0 && item < static_cast<int>(w.items.size()) ? w.items[item].data : 0;
    deliverWindowMessage(w.parent, WM_DRAWITEM, w.id, reinterpret_cast<LPARAM>(&dis));
}

// Combo boxes and list boxes have their own style flags, so the kind has to decide which ones are
// tested.
bool ownerDrawn(const WindowRecord& w) {
    return w.kind == WindowKind::ComboBox ? (w.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0
                                          : (w.style & LBS_OWNERDRAWFIXED) != 0;
}

// For a combo box this draws only the closed field with its arrow; for a list box it draws the
// rows from topIndex down.
void paintList(WindowRecord& w, CDC& dc, const CRect& r, bool combo) {
    bool on = enabled(w);
    if (combo && ownerDrawn(w)) {
        dc.FillSolidRect(&r, kWhite);
        frame(dc, r, kBorder);
        paintArrowGlyph(dc, CRect(r.right - 17, r.top + 1, r.right - 1, r.bottom - 1), ArrowPointing::Down, on ? RGB(96, 96, 96) : kGrey);
        // The closed field is drawn as the current item, in a rectangle that stops short of the
        // arrow.
        drawItemByOwner(w, dc, w.curSel, CRect(r.left + 3, r.top + 3, r.right - 18, r.bottom - 3), 0x1000 /* ODS_COMBOBOXEDIT */);
        return;
    }
    if (combo) {
        // CBS_DROPDOWNLIST is 3 and shares its bits with the other two combo styles, so the whole
        // two-bit value is compared. This style is filled like a button.
        bool dropList = (w.style & 3) == CBS_DROPDOWNLIST;
        dc.FillSolidRect(&r, dropList ? kButton : kWhite);
        frame(dc, r, kBorder);
        CRect arrow(r.right - 17, r.top + 1, r.right - 1, r.bottom - 1);
        paintArrowGlyph(dc, arrow, ArrowPointing::Down, on ? RGB(96, 96, 96) : kGrey);
        text(dc, w.text, CRect(r.left + 4, r.top, r.right - 18, r.bottom), DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX,
             on ? kText : kGrey);
        return;
    }
    dc.FillSolidRect(&r, kWhite);
    askParentColours(w, dc, WM_CTLCOLORLISTBOX, CRect(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1));
    frame(dc, r, kBorder);
    // A stored height below the minimum is raised to it, so rows cannot collapse onto each other.
    int h = std::max(w.itemHeight, kListRowMinimumHeight);
    int y = r.top + 1;
    bool multi = w.style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL);
    // Rows end before the vertical scroll bar when one is shown, so that neither selection nor
    // text runs beneath it.
    const LONG right = r.right - 1 - (w.scrollBars[SB_VERT].shown ? kScrollBarSize : 0);
    for (int i = w.topIndex; i < static_cast<int>(w.items.size()) && y < r.bottom - 1; ++i, y += h) {
        // The last row is cut off at the border: with the bottom at 45 and rows of 16, the rows
        // start at 1, 17 and 33, and the third ends at 44.
        CRect row(r.left + 1, y, right, std::min<LONG>(y + h, r.bottom - 1));
        // Multiple selection is kept in each item, single selection in curSel; a curSel of -1
        // matches no row.
        bool selected = multi ? w.items[i].selected : i == w.curSel;
        if (ownerDrawn(w)) {
            // Here the owner also draws the selection; the blue fill below is skipped.
            drawItemByOwner(w, dc, i, row, selected ? ODS_SELECTED : 0);
            continue;
        }
        if (selected) dc.FillSolidRect(&row, kSelect);
        text(dc, w.items[i].text, CRect(row.left + 2, row.top, row.right, row.bottom), DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX,
             selected ? kWhite : (on ? kText : kGrey));
    }
}

// Works from a list of column edges in xs, shared by header, cells and grid lines. Column c lies
// between xs[c] and xs[c + 1].
void paintListView(WindowRecord& w, CDC& dc, const CRect& r) {
    dc.FillSolidRect(&r, kWhite);
    frame(dc, r, kBorder);
    const bool report = (w.style & LVS_TYPEMASK) == LVS_REPORT;
    const bool checks = w.extendedStyle & LVS_EX_CHECKBOXES;
    const bool fullRow = w.extendedStyle & LVS_EX_FULLROWSELECT;
    const bool grid = w.extendedStyle & LVS_EX_GRIDLINES;
    int y = r.top + 1;
    std::vector<int> xs{r.left + 1};
    if (report) {
        // Each edge is the sum of the widths before it: with r.left at 0, columns of 60 and 40
        // give edges 1, 61 and 101.
        for (const auto& c : w.columns) xs.push_back(xs.back() + c.width);
    } else {
        // Outside report view a single column spans the control, so the row loop below serves both
        // cases.
        xs.push_back(r.right - 1);
    }
    if (report && !(w.style & LVS_NOCOLUMNHEADER)) {
        CRect header(r.left + 1, y, r.right - 1, y + 24);
        dc.FillSolidRect(&header, kWhite);
        for (size_t i = 0; i < w.columns.size(); ++i) {
            CRect cell(xs[i], y, xs[i + 1], y + 24);
            text(dc, w.columns[i].text, CRect(cell.left + 6, cell.top, cell.right - 2, cell.bottom),
                 DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS, kText);
            dc.FillSolidRect(cell.right - 1, cell.top + 2, 1, 20, RGB(229, 229, 229));
        }
        dc.FillSolidRect(r.left + 1, y + 23, r.Width() - 2, 1, RGB(229, 229, 229));
        // Rows begin under the 24-pixel header; without a header they begin just inside the top
        // border.
        y += 24;
    }
    const int rowHeight = kListViewRowHeight;
    const LONG right = r.right - 1 - (w.scrollBars[SB_VERT].shown ? kScrollBarSize : 0);
    // A negative topIndex is raised to 0 before the cast, since as a size_t it would become huge
    // and no row would be drawn.
    for (size_t i = static_cast<size_t>(std::max(w.topIndex, 0)); i < w.rows.size(); ++i) {
        const ListViewItem& row = w.rows[i];
        if (y >= r.bottom - 1) break;
        bool selected = row.state & LVIS_SELECTED;
        // With check boxes the text moves 18 pixels in, clear of the box that ends at 16.
        int textLeft = xs[0] + (checks ? 18 : 2);
        if (selected) {
            // Full-row selection spans all columns up to the scroll bar; otherwise the band covers
            // only the text part of column 0 and leaves the check box on white.
            CRect band(fullRow ? r.left + 1 : textLeft, y, fullRow ? right : xs[1], y + rowHeight);
            dc.FillSolidRect(&band, kSelect);
        }
        // Drawn after the band so that it stays visible on it. The state image index sits in bits
        // 12 to 15, and 2 means checked: 0x2000 shifted by 12 gives 2, 0x1000 gives 1, an empty
        // box.
        if (checks) checkBox(dc, CRect(xs[0] + 3, y + 3, xs[0] + 16, y + 16), ((row.state & LVIS_STATEIMAGEMASK) >> 12) == 2 ? 1 : 0, true);
        for (size_t c = 0; c + 1 < xs.size(); ++c) {
            // A row may hold fewer texts than there are columns; the rest show as empty cells.
            std::wstring s = c < row.texts.size() ? row.texts[c] : L"";
            int left = c == 0 ? textLeft : xs[c] + 6;
            // White text is used just where the blue band lies behind it.
            bool white = selected && (fullRow || c == 0);
            // Column 0 is always left-aligned, as in the control; the others follow their format.
            const int format = c > 0 && c < w.columns.size() ? w.columns[c].format & 0x3 : LVCFMT_LEFT;
            const UINT align = format == LVCFMT_RIGHT ? DT_RIGHT : (format == LVCFMT_CENTER ? DT_CENTER : DT_LEFT);
            text(dc, s, CRect(left, y, xs[c + 1] - (format == LVCFMT_RIGHT ? 6 : 2), y + rowHeight),
                 DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | align, white ? kWhite : kText);
        }
        if (grid) dc.FillSolidRect(r.left + 1, y + rowHeight - 1, r.Width() - 2, 1, RGB(240, 240, 240));
        y += rowHeight;
    }
    if (grid && report) {
        // Starts at 1 because a line belongs to the right edge of a column; the left edge of the
        // first has the border.
        for (size_t i = 1; i < xs.size(); ++i) dc.FillSolidRect(xs[i] - 1, r.top + 1, 1, r.Height() - 2, RGB(240, 240, 240));
    }
}

// Draws each node, then its children if it is expanded, one level deeper. All levels share y by
// reference, so a sibling starts below everything its predecessor has opened.
void paintTreeNodes(WindowRecord& w, CDC& dc, const CRect& r, const std::vector<std::unique_ptr<TreeNode>>& nodes, int depth, int& y) {
    const int rowHeight = 18;
    for (const auto& node : nodes) {
        // Stops at the bottom border. The callers further up find the same y and stop as well.
        if (y >= r.bottom - 1) return;
        const TreeRowLayout layout = treeRowLayout(w, *node, depth);
        int x = r.left + layout.stateLeft;
        // childrenFlag gives a node its button even while no children are stored under it.
        bool hasChildren = !node->children.empty() || node->childrenFlag;
        bool expanded = node->state & TVIS_EXPANDED;
        if ((w.style & TVS_HASBUTTONS) && hasChildren) {
            // A box of 9 by 9 to the left of the node. The horizontal stroke is drawn in both
            // states, and the vertical one turns the minus into a plus when the node is collapsed.
            CRect box(x - 14, y + 4, x - 5, y + 13);
            dc.FillSolidRect(&box, kWhite);
            frame(dc, box, kBorder);
            dc.FillSolidRect(box.left + 2, box.top + 4, 5, 1, kText);
            if (!expanded) dc.FillSolidRect(box.left + 4, box.top + 2, 1, 5, kText);
        }
        // A state image index of 0 means no image, hence the test before drawing from the image
        // list. With TVS_CHECKBOXES the index chooses the check mark instead, and 2 is checked.
        const int stateImage = static_cast<int>((node->state & TVIS_STATEIMAGEMASK) >> 12);
        if (w.style & TVS_CHECKBOXES) checkBox(dc, CRect(x, y + 2, x + 13, y + 15), stateImage == 2 ? 1 : 0, true);
        else if (w.stateImages && stateImage) w.stateImages->Draw(&dc, stateImage, CPoint(x, y + 1), ILD_TRANSPARENT);
        if (w.normalImages) {
            const int image = w.selectedNode == node.get() ? node->selectedImage : node->image;
            w.normalImages->Draw(&dc, image, CPoint(r.left + layout.iconLeft, y + 1), ILD_TRANSPARENT);
        }
        x = r.left + layout.textLeft;
        bool selected = w.selectedNode == node.get();
        CSize ext = dc.GetTextExtent(node->text.c_str(), static_cast<int>(node->text.size()));
        // The highlight is as wide as the text plus two pixels on each side, not the whole row.
        if (selected) dc.FillSolidRect(x, y, ext.cx + 4, rowHeight, kSelect);
        text(dc, node->text, CRect(x + 2, y, r.right - 1, y + rowHeight), DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, selected ? kWhite : kText);
        y += rowHeight;
        if (expanded) paintTreeNodes(w, dc, r, node->children, depth + 1, y);
    }
}

void paintCommon(WindowRecord& w, CDC& dc, const CRect& r) {
    switch (w.kind) {
    case WindowKind::TreeView: {
        dc.FillSolidRect(&r, kWhite);
        frame(dc, r, kBorder);
        int y = r.top + 1;
        paintTreeNodes(w, dc, r, w.roots, 0, y);
        return;
    }
    case WindowKind::Tab: {
        CRect body(r.left, r.top + 22, r.right, r.bottom);
        dc.FillSolidRect(&body, kWhite);
        frame(dc, body, RGB(217, 217, 217));
        int x = r.left + 2;
        for (size_t i = 0; i < w.tabs.size(); ++i) {
            CSize ext = dc.GetTextExtent(w.tabs[i].text.c_str(), static_cast<int>(w.tabs[i].text.size()));
            // The tabs reach one pixel into the page, whose top border lies at 22, so that the
            // selected one can be joined to it.
            CRect tab(x, r.top + 2, x + ext.cx + 16, r.top + 23);
            bool selected = static_cast<int>(i) == w.curSel;
            // The selected tab stands two pixels taller than the others.
            if (selected) tab.top -= 2;
            dc.FillSolidRect(&tab, selected ? kWhite : kFace);
            frame(dc, tab, RGB(217, 217, 217));
            // Paints over the bottom edge of the selected tab, and with it the page's border
            // there, so tab and page look like one piece.
            if (selected) dc.FillSolidRect(tab.left + 1, tab.bottom - 1, tab.Width() - 2, 1, kWhite);
            text(dc, w.tabs[i].text, tab, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, kText);
            x = tab.right;
        }
        return;
    }
    case WindowKind::UpDown: {
        // With an odd height the lower button gets the spare pixel: 21 splits into 10 and 11.
        CRect up(r.left, r.top, r.right, r.top + r.Height() / 2);
        CRect down(r.left, up.bottom, r.right, r.bottom);
        for (const CRect& b : {up, down}) {
            dc.FillSolidRect(&b, kButton);
            frame(dc, b, kButtonBorder);
        }
        CPoint c = up.CenterPoint();
        POINT tri[3] = {{c.x - 3, c.y + 1}, {c.x + 3, c.y + 1}, {c.x, c.y - 2}};
        CBrush brush(RGB(96, 96, 96));
        CPen pen(PS_SOLID, 1, RGB(96, 96, 96));
        CBrush* ob = dc.SelectObject(&brush);
        CPen* op = dc.SelectObject(&pen);
        dc.Polygon(tri, 3);
        dc.SelectObject(ob);
        dc.SelectObject(op);
        paintArrowGlyph(dc, down, ArrowPointing::Down, RGB(96, 96, 96));
        return;
    }
    case WindowKind::Progress: {
        dc.FillSolidRect(&r, RGB(230, 230, 230));
        frame(dc, r, RGB(188, 188, 188));
        // A span of at least 1 keeps the division below from dividing by zero when both limits are
        // equal.
        int span = std::max(w.upper - w.lower, 1);
        // Multiplies before dividing to keep the precision of whole numbers: a width of 102 with
        // position 50 of 0 to 100 gives 100 * 50 / 100 = 50 pixels. Positions outside the range
        // are clamped to empty or full.
        int filled = (r.Width() - 2) * std::clamp(w.pos - w.lower, 0, span) / span;
        dc.FillSolidRect(r.left + 1, r.top + 1, filled, r.Height() - 2, RGB(6, 176, 37));
        return;
    }
    case WindowKind::Slider: {
        int cy = r.top + r.Height() / 2;
        dc.FillSolidRect(r.left + 4, cy - 2, r.Width() - 8, 4, RGB(231, 234, 234));
        int span = std::max(w.upper - w.lower, 1);
        // The thumb's centre travels along the groove, which is inset four pixels at each end: in
        // a width of 108, position 100 of 0 to 100 puts it at 104.
        int x = r.left + 4 + (r.Width() - 8) * std::clamp(w.pos - w.lower, 0, span) / span;
        CRect thumb(x - 5, cy - 10, x + 6, cy + 10);
        dc.FillSolidRect(&thumb, kSelect);
        return;
    }
    case WindowKind::ToolTip:
        return;
    default: {
        // A window of a class the stand-in does not draw: a dashed outline and its class.
        CPen pen(PS_DOT, 1, kGrey);
        CPen* op = dc.SelectObject(&pen);
        // With the null brush, Rectangle draws only the outline and leaves the inside alone.
        dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(&r);
        dc.SelectObject(op);
        text(dc, w.className, CRect(r.left + 4, r.top + 2, r.right - 4, r.bottom - 2), DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX, kGrey);
        return;
    }
    }
}

// Draws the border and title bar on the window's own device context, which includes the area
// outside the client rectangle. It has to run before the client area is filled, since it whitens
// the whole window first.
void paintFrame(WindowRecord& w, CWnd* wnd) {
    CWindowDC dc(wnd);
    CRect r(0, 0, w.rect.Width(), w.rect.Height());
    dc.FillSolidRect(&r, RGB(255, 255, 255));
    frame(dc, r, RGB(100, 100, 100));
    CRect caption(1, 1, r.right - 1, kFrameWidth + kCaptionHeight);
    dc.FillSolidRect(&caption, RGB(45, 95, 160));
    text(dc, w.text, CRect(caption.left + 8, caption.top, caption.right - 30, caption.bottom), DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX,
         kWhite);
    text(dc, L"\u00D7", CRect(caption.right - 26, caption.top, caption.right - 4, caption.bottom), DT_SINGLELINE | DT_VCENTER | DT_CENTER,
         kWhite);
}

}  // namespace

// Dialogs and parentless generic windows get a frame and a background here; other kinds are sent
// to their painter. Children are not painted from here.
void paintControlDefault(WindowRecord& w) {
    CWnd* wnd = CWnd::FromHandle(w.handle);
    if (w.kind == WindowKind::Dialog || (w.parent == nullptr && w.kind == WindowKind::Generic)) {
        // WS_CAPTION is made of two bits, one of them WS_BORDER, so both are required; a window
        // with just a border gets no title bar.
        if ((w.style & WS_CAPTION) == WS_CAPTION && w.parent == nullptr) paintFrame(w, wnd);
        CClientDC dc(wnd);
        CRect client = clientRectOf(w);
        dc.FillSolidRect(&client, kFace);
        // A dialog is asked about its own background, so the message goes to the window itself and
        // not to its parent. A brush it returns covers the default face colour.
        HBRUSH brush = reinterpret_cast<HBRUSH>(deliverWindowMessage(
            w.handle, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), reinterpret_cast<LPARAM>(w.handle)));
        if (brush) dc.FillRect(&client, CBrush::FromHandle(brush));
        return;
    }
    // Controls are drawn on the window's device context because their borders belong to the
    // drawing. The rectangle is moved to 0,0, as only the size of w.rect matters there.
    CWindowDC dc(wnd);
    CRect r(0, 0, w.rect.Width(), w.rect.Height());
    switch (w.kind) {
    case WindowKind::Button: paintButton(w, dc, r); break;
    case WindowKind::Static: paintStatic(w, dc, r); break;
    case WindowKind::Edit: paintEdit(w, dc, r); break;
    case WindowKind::ComboBox: paintList(w, dc, r, true); break;
    case WindowKind::ListBox: paintList(w, dc, r, false); break;
    case WindowKind::ListView: paintListView(w, dc, r); break;
    default: paintCommon(w, dc, r); break;
    }
}
