// The answer a popup menu takes from the input queue: a dialog action "menu" naming an
// item (its command id or its text), or an Escape (`> key:esc`, `>> key - esc`) that
// dismisses the menu. An entry of another kind at the front is refused (it belongs to a
// later question), and an empty queue leaves the menu unanswered; both are reported.
#pragma once

#include <string>

#include "base/platform_types.h"

struct PopupMenuAnswer {
    bool chosen = false;  // false: dismissed, or no answer
    std::wstring item;    // the command id or the text the choice names
    int line = 0;         // the choice's script line
};

HOST_API PopupMenuAnswer takePopupMenuAnswer();

// The choice named no item of the menu (disabledItem null), or a greyed or disabled one
// (its text): noted in the transcript and refused under the choice's line.
HOST_API void refusePopupMenuChoice(const PopupMenuAnswer& answer, const std::wstring* disabledItem);
