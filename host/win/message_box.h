// Message boxes answered from the input queue. The box's text and caption go to the
// transcript as "\n[caption] text" and the answer as " -> IDxxx".
//
// The front entry of the queue answers the box when it is one of:
//   a dialog action "answer" whose value is a button: IDOK, IDCANCEL, IDYES, IDNO,
//     IDABORT, IDRETRY, IDIGNORE (or OK, YES... or the number); a button the box does
//     not have is refused and the box answers as to Escape;
//   Enter (or a key press of Return, or a dialog action "key" Enter): the default button
//     (MB_DEFBUTTON1..3 of the box's buttons);
//   Cancel (or Escape as a key press or "key" action): as Escape.
// Any other entry is left in the queue, and the box answers as Escape. Escape (and an
// empty queue) gives IDCANCEL where the box has a Cancel button, IDOK for an OK-only
// box, and IDNO for Yes/No and IDABORT for Abort/Retry/Ignore (boxes that Escape cannot
// close on the platform: the stand-in takes their refusing answer). An empty queue at a
// box of several buttons, and an "answer" naming a button the box lacks, are reported
// (ads/input_faults.h); a box of one button takes it unanswered.
#pragma once

#include <string>

#include "base/platform_types.h"
#include "mfc/win_styles.h"

HOST_API int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
inline int MessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) { return MessageBoxW(owner, text, caption, type); }
// The button named by an answer text ("IDOK", "ok", "6"...), 0 if none.
HOST_API int messageBoxButtonFromName(const std::wstring& name);
HOST_API std::wstring messageBoxButtonName(int id);
