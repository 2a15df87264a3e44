// The dialog runner: applies the input queue's entries to a dialog as a user's actions,
// sending the same notifications through the message maps that real clicks and typing
// send, until the dialog ends or the queue is empty.
//
// Dialog actions (InputEntry::makeDialogAction(verb, target, value)); the target is a
// control id in decimal, a name IDOK/IDCANCEL/IDYES/IDNO..., or a control's caption
// (without '&'); an id no control of the dialog has names a window inside a control (a
// grid's cell editor), nearest level first; verbs are matched without regard to case:
//   set     target text   type a whole new text into an edit or an editable combo box
//                         (EN_UPDATE, EN_CHANGE / CBN_EDITUPDATE, CBN_EDITCHANGE)
//   check   target        click a check box or radio button if it is not checked
//   uncheck target        click a check box if it is checked
//   click   target        click a button (BN_CLICKED; automatic check boxes toggle,
//                         radio buttons check and uncheck their group), a static with
//                         SS_NOTIFY (STN_CLICKED), or any other window in its middle
//                         (as "lbutton")
//   dclick  target [item] double-click: a button (BN_CLICKED, BN_DOUBLECLICKED), a list
//                         box item (LBN_SELCHANGE, LBN_DBLCLK), a list view or tree item
//                         (selection, then NM_DBLCLK)
//   select / pick target item   choose an item of a list box, combo box (CBN_DROPDOWN,
//                         CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP), list view
//                         (LVN_ITEMCHANGING/ITEMCHANGED, NM_CLICK), tree view
//                         (TVN_SELCHANGING/SELCHANGED, NM_CLICK) or tab (TCN_SELCHANGING,
//                         TCN_SELCHANGE); the item is its text, "#n" for the n-th (from
//                         0), or for a tree "a/b/c" as a path
//   rclick  target [item] right-click: selects a list view/tree item, NM_RCLICK, then
//                         WM_CONTEXTMENU to the dialog
//   edit    target item|text   edit a list view item's label (LVS_EDITLABELS):
//                         LVN_BEGINLABELEDIT (which may refuse), then LVN_ENDLABELEDIT
//                         with the text; the label changes when the parent answers TRUE
//   spin    target up|down|n   press an up-down's arrow (UDN_DELTAPOS, which may refuse;
//                         the position moves, a UDS_SETBUDDYINT buddy shows it, then
//                         WM_VSCROLL/WM_HSCROLL SB_THUMBPOSITION to the dialog)
//   focus   target        move the focus (kill/set-focus notifications)
//   lbutton / ldouble / rbutton / move   target x,y   mouse messages at a point of the
//                         target's client area (target "dialog" or empty: the dialog):
//                         a left click (down, up), a double click, a right click (down,
//                         up, WM_CONTEXTMENU), a move; the cursor goes there first
//   wheel   target delta  WM_MOUSEWHEEL (120 a notch) to the target
//   scroll  target how    a click on the target's own scroll bar, when it shows one:
//                         up, down, pageup, pagedown, top, bottom (WM_VSCROLL) or left,
//                         right, pageleft, pageright, leftmost, rightmost (WM_HSCROLL),
//                         or the thumb dragged to a position, v=N or h=N
//                         (SB_THUMBTRACK, SB_THUMBPOSITION); then SB_ENDSCROLL
//   key     [target] Enter|Escape|Tab|Space|Delete|Up|Down|Left|Right|PageUp|PageDown|
//                    Home|End|<virtual key number>   a key press (in the
//                         target control, focused first, when one is named): through
//                         PreTranslateMessage first; Enter clicks the focused push
//                         button or the default button (DM_GETDEFID, IDOK unless set),
//                         Escape sends IDCANCEL, Tab moves the focus
//   accept / cancel       Enter / Escape, as for DCL dialogs
//   menu    - id|text     a command from the dialog's menu (WM_COMMAND)
//   wait    - ms          advance the window clock: due timers fire (WM_TIMER)
//   close                 the close box (WM_CLOSE: IDCANCEL for a dialog)
//   show    target        writes the control's text to the transcript as a line
//                         "[Dialog] show <target>: "<text>"" (what a user would read)
//   picture file.png      writes the dialog as it looks now (frame, caption, controls) as
//                         a PNG file (a relative name is taken from the working folder),
//                         whole or not at all; a file that cannot be written is left as
//                         it was and noted with the system's reason
// Other entries: Enter and Cancel act as the Enter and Escape keys, a key press as
// "key"; any other entry (a point, a text, a click or move in the drawing ...) is no
// answer of a dialog: it is taken off the queue and refused (ads/input_faults.h), and the
// dialog goes on with the next entry. An action that cannot act (a missing, disabled or
// hidden control, a verb the control does not take, a value that is no number or point
// of the range the verb takes, a picture not written) does nothing but is noted in the
// transcript as a "[Dialog] ..." line and refused, as are each modal dialog shown
// ("[Dialog] caption") and its end ("[Dialog] caption closed with N") noted.
#pragma once

#include <string>

#include "ads/input_queue.h"
#include "mfc/cwnd.h"

// Windows of a module's own class (a grid, say) can take actions their class knows:
// the handler gets the dialog, the control and the entry, and answers whether it took
// the action (otherwise the runner treats the window as any other).
using CustomDialogActionHandler = bool (*)(CWnd* dialog, HWND control, const InputEntry& entry);
HOST_API void registerCustomDialogAction(const std::wstring& className, CustomDialogActionHandler handler);

// Applies queued entries to the dialog until it ends (modal) or the queue runs dry.
// With stopWhenEmpty FALSE the loop returns when the queue is empty (modeless use);
// with TRUE an empty queue sends the Escape key, as a cancelled modal dialog, and is
// reported as the dialog left unanswered. An action on no control, an unknown verb and an
// item a list, tab or grid does not hold are noted and reported (ads/input_faults.h).
HOST_API void runDialogActions(CWnd* dialog, BOOL cancelWhenEmpty);
// Applies one action entry to a dialog (for modeless dialogs and tests).
HOST_API void applyDialogAction(CWnd* dialog, const InputEntry& entry);
// How the transcript and a failure name a dialog: "[Dialog] caption", or "[Dialog] #284"
// by its template for a dialog without a caption.
HOST_API std::wstring dialogQuestionName(CWnd* dialog);
// Whether a modal dialog has ended (EndDialog ran).
HOST_API BOOL dialogHasEnded(HWND dialog);
