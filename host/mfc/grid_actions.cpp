// The dialog runner's actions on grid controls: moving the focus cell, clicking a cell
// (also with Shift held), typing a cell's text and choosing a cell's item from its
// drop-down list, the cell named "row,column".
#include <cwchar>
#include <string>

#include "ads/input_faults.h"
#include "base/whole_number.h"
#include "ed/transcript.h"
#include "mfc/dialog_actions.h"
#include "mfc/grid_ctrl.h"
#include "mfc/window_system.h"
#include "win/case_fold.h"
#include "win/system_metrics.h"

namespace {

void note(const std::wstring& text) { currentTranscript().append(L"\n[Dialog] " + text); }

// An action on a cell or item the grid does not hold: noted, and a failure of the script.
void noteBadAction(const std::wstring& text) {
    note(text);
    hostReportInputFault(InputFault::BadAnswer, text);
}

constexpr long long kLargestCellIndex = 0x7FFFFFF;

// "r,c" or "r,c text": the cell and what follows the first blank.
bool parseCellAndText(const std::wstring& value, CCellID& cell, std::wstring& text) {
    size_t blank = value.find(L' ');
    std::wstring place = value.substr(0, blank);
    const size_t comma = place.find(L',');
    if (comma == std::wstring::npos) return false;
    const auto row = hostWholeNumber(std::wstring_view(place).substr(0, comma), 0, kLargestCellIndex);
    const auto column = hostWholeNumber(std::wstring_view(place).substr(comma + 1), 0, kLargestCellIndex);
    if (!row || !column) return false;
    cell = CCellID(static_cast<int>(*row), static_cast<int>(*column));
    text = blank == std::wstring::npos ? L"" : value.substr(blank + 1);
    return true;
}

bool gridAction(CWnd*, HWND control, const InputEntry& e) {
    auto* grid = dynamic_cast<CGridCtrl*>(CWnd::FromHandle(control));
    if (grid == nullptr) return false;
    bool focus = winEqualNoCase(e.text, L"focus"), set = winEqualNoCase(e.text, L"set"),
         select = winEqualNoCase(e.text, L"select"), shiftClick = winEqualNoCase(e.text, L"shiftclick"),
         click = shiftClick || (winEqualNoCase(e.text, L"click") && !e.value.empty());
    if (!focus && !set && !select && !click) return false;
    if (focus && e.value.empty()) return false;  // the keyboard focus only, as for any window
    CCellID cell;
    std::wstring text;
    if (!parseCellAndText(e.value, cell, text) || !grid->IsValid(cell)) {
        noteBadAction(e.text + L" " + e.target + L": no cell \"" + e.value + L"\"");
        return true;
    }
    if (click) {
        // A left click in the middle of the cell as the user makes it, scrolled into view
        // first; Shift is held down for the click's length.
        grid->EnsureVisible(cell);
        CRect rect;
        grid->GetCellRect(cell.row, cell.col, &rect);
        const CPoint middle = rect.CenterPoint();
        POINT screen = middle;
        ClientToScreen(control, &screen);
        SetCursorPos(screen.x, screen.y);
        if (shiftClick) hostSetKeyDown(VK_SHIFT, true);
        const LPARAM at = MAKELPARAM(middle.x, middle.y);
        deliverWindowMessage(control, WM_LBUTTONDOWN, MK_LBUTTON | (shiftClick ? MK_SHIFT : 0), at);
        deliverWindowMessage(control, WM_LBUTTONUP, shiftClick ? MK_SHIFT : 0, at);
        hostSetKeyDown(VK_SHIFT, false);
        return true;
    }
    moveFocus(control);
    if (focus) {
        grid->SetFocusCell(cell);
        return true;
    }
    if (!grid->IsCellEditable(cell.row, cell.col)) {
        noteBadAction(e.text + L" " + e.target + L": the cell " + e.value.substr(0, e.value.find(L' ')) + L" cannot be edited");
        return true;
    }
    grid->EditCell(cell.row, cell.col);
    CWnd* editor = grid->GetInPlaceEditor();
    if (editor == nullptr) {  // the parent refused the edit: the typing goes nowhere
        noteBadAction(e.text + L" " + e.target + L": the cell " + e.value.substr(0, e.value.find(L' ')) + L" takes no typing now");
        return true;
    }
    if (select) {
        auto* list = dynamic_cast<CInPlaceList*>(editor);
        int index = -1;
        for (int i = 0; list && index < 0 && i < list->GetCount(); ++i) {
            CString item;
            list->GetLBText(i, item);
            if (std::wstring(item.GetString()) == text) index = i;
        }
        if (index < 0) {
            noteBadAction(L"select " + e.target + L": no item \"" + text + L"\" in the cell's list");
            editor->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
            pumpPostedMessages();
            return true;
        }
        list->SetCurSel(index);
    } else {
        editor->SetWindowText(text.c_str());
    }
    editor->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    pumpPostedMessages();
    return true;
}

const bool registered = (registerCustomDialogAction(GRIDCTRL_CLASSNAME, gridAction), true);

}  // namespace
