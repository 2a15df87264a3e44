// Taking a popup menu's answer off the input queue, and refusing a choice it cannot take.
#include "mfc/popup_menu_answer.h"

#include "ads/input_faults.h"
#include "ads/input_queue.h"
#include "ed/transcript.h"
#include "win/case_fold.h"

namespace {

// Turns the front entry of the input queue into a menu's answer. takePopupMenuAnswer looks at the
// front first and takes it only if it is a choice or a dismissal; both outcomes go back in a
// PopupMenuAnswer. The caller matches the item against its menu and, if that fails, hands the same
// answer to refusePopupMenuChoice.
const wchar_t* const kQuestion = L"[menu]";

bool isChoice(const InputEntry& entry) {
    return entry.kind == InputEntry::Kind::DialogAction && winEqualNoCase(entry.text, L"menu");
}

bool isDismissal(const InputEntry& entry) {
    return isEscapeEntry(entry) || (entry.kind == InputEntry::Kind::DialogAction && winEqualNoCase(entry.text, L"key") &&
                                    (winEqualNoCase(entry.value, L"escape") || winEqualNoCase(entry.value, L"esc")));
}

}  // namespace

PopupMenuAnswer takePopupMenuAnswer() {
    PopupMenuAnswer answer;
    const InputEntry* front = hostFrontAnswerOfKind(kQuestion, [](const InputEntry& e) { return isChoice(e) || isDismissal(e); });
    if (front == nullptr) {
        hostReportInputFault(InputFault::Unanswered, kQuestion);
        return answer;
    }
    // Taken as a copy, since the front pointer should not be relied on once the entry leaves the
    // queue.
    const InputEntry taken = currentInputQueue().take();
    if (isDismissal(taken)) {
        currentTranscript().append(L"\n[menu] -> dismissed");
        return answer;
    }
    answer.chosen = true;
    // The item may stand in either field of the entry; the value wins when both are filled.
    answer.item = taken.value.empty() ? taken.target : taken.value;
    answer.line = taken.line;
    return answer;
}

void refusePopupMenuChoice(const PopupMenuAnswer& answer, const std::wstring* disabledItem) {
    currentTranscript().append(L"\n[menu] " + (disabledItem ? *disabledItem : answer.item) + L" (refused)");
    hostReportInputFault(InputFault::BadAnswer, L"menu " + answer.item + (disabledItem ? L": the item is disabled" : L": no such item"),
                         answer.line);
}
