// Primitive tile kinds and the predefined prototypes.
#include "dcl/dcl_base.h"

#include <array>

#include "dcl/dcl_parser.h"

namespace {

// Kinds are matched by exact, case-sensitive text.
constexpr std::array kClusters = {
    L"dialog", L"row", L"column", L"boxed_row", L"boxed_column", L"radio_row", L"radio_column",
    L"boxed_radio_row", L"boxed_radio_column", L"concatenation", L"paragraph",
};
// These names stand in kClusters as well. A radio kind added here alone would pass
// dclIsRadioCluster but fail dclIsCluster and dclIsPrimitiveKind.
constexpr std::array kRadioClusters = {L"radio_row", L"radio_column", L"boxed_radio_row", L"boxed_radio_column"};
constexpr std::array kSimpleTiles = {
    L"button", L"edit_box", L"list_box", L"popup_list", L"toggle", L"radio_button", L"text",
    L"text_part", L"image", L"image_button", L"slider", L"spacer",
};

// A template because the three arrays differ in length, which makes each a different std::array
// type.
template <class List>
bool contains(const List& list, const std::wstring& kind) {
    for (const wchar_t* k : list) {
        // With a std::wstring on the left this compares the characters, not the pointers.
        if (kind == k) return true;
    }
    return false;
}

// The OK button is the default (Enter) and the Cancel button the one Escape presses.
// Their keys are the ones the runtime ends a dialog on when no action is attached.
const wchar_t* const kBaseText = LR"DCL(
retirement_button : button { fixed_width = true; width = 10; alignment = centered; }
ok_button : retirement_button { key = "accept"; label = "OK"; is_default = true; }
cancel_button : retirement_button { key = "cancel"; label = "Cancel"; is_cancel = true; }
help_button : retirement_button { key = "help"; label = "Help..."; is_help = true; }
info_button : retirement_button { key = "info"; label = "Info..."; }
errtile : text { key = "error"; label = ""; width = 30; }
spacer_0 : spacer { width = 0; height = 0; horizontal_margin = none; vertical_margin = none; }
spacer_1 : spacer { width = 1; height = 1; horizontal_margin = none; vertical_margin = none; }
ok_only : row { fixed_width = true; alignment = centered; ok_button; }
ok_cancel : row { fixed_width = true; alignment = centered; ok_button; cancel_button; }
ok_cancel_help : row { fixed_width = true; alignment = centered; ok_button; cancel_button; help_button; }
ok_cancel_help_info : row {
    fixed_width = true; alignment = centered;
    ok_button; cancel_button; help_button; info_button;
}
ok_cancel_help_errtile : column { ok_cancel_help; errtile; }
)DCL";

}  // namespace

// The dialog kind itself counts as a cluster.
bool dclIsCluster(const std::wstring& kind) { return contains(kClusters, kind); }
bool dclIsRadioCluster(const std::wstring& kind) { return contains(kRadioClusters, kind); }
// Predefined prototypes such as ok_button are not primitive kinds: they are in neither list and
// come from dclBaseDefinitions.
bool dclIsPrimitiveKind(const std::wstring& kind) {
    return contains(kClusters, kind) || contains(kSimpleTiles, kind);
}

// The text is parsed on the first call and kept in the function's static, so later calls return
// the same object and references to it stay good until the program's statics are destroyed.
const DclParsedFile& dclBaseDefinitions() {
    static const DclParsedFile base = dclParseText(kBaseText, L"(predefined tiles)");
    return base;
}
