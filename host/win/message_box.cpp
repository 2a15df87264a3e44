// Message boxes: the buttons of each box type, answers from the queue, the transcript.
#include "win/message_box.h"

#include <algorithm>
#include <vector>

#include "ads/input_faults.h"
#include "ads/input_queue.h"
#include "base/whole_number.h"
#include "ed/transcript.h"
#include "mfc/win_messages.h"
#include "win/case_fold.h"

namespace {

std::vector<int> buttonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

int escapeAnswer(const std::vector<int>& buttons) {
    if (std::find(buttons.begin(), buttons.end(), IDCANCEL) != buttons.end()) return IDCANCEL;
    if (buttons.size() == 1) return IDOK;
    if (std::find(buttons.begin(), buttons.end(), IDNO) != buttons.end()) return IDNO;
    return IDABORT;
}

const std::pair<int, const wchar_t*> kNames[] = {
    {IDOK, L"IDOK"}, {IDCANCEL, L"IDCANCEL"}, {IDABORT, L"IDABORT"}, {IDRETRY, L"IDRETRY"},
    {IDIGNORE, L"IDIGNORE"}, {IDYES, L"IDYES"}, {IDNO, L"IDNO"},
};

bool isKeyAction(const InputEntry& e, const wchar_t* name, const wchar_t* other) {
    return e.kind == InputEntry::Kind::DialogAction && winEqualNoCase(e.text, L"key") &&
           (winEqualNoCase(e.value, name) || winEqualNoCase(e.value, other));
}
bool isEnterKey(const InputEntry& e) { return isEnterEntry(e) || isKeyAction(e, L"enter", L"return"); }
bool isEscapeKey(const InputEntry& e) { return isEscapeEntry(e) || isKeyAction(e, L"escape", L"esc"); }
bool isAnswer(const InputEntry& e) { return e.kind == InputEntry::Kind::DialogAction && winEqualNoCase(e.text, L"answer"); }

}  // namespace

int messageBoxButtonFromName(const std::wstring& name) {
    for (const auto& [id, text] : kNames) {
        if (winEqualNoCase(name, text) || winEqualNoCase(name, text + 2)) return id;
    }
    // A button by its number (IDOK is 1 ... IDNO 7; a dialog's control id up to 65535).
    return static_cast<int>(hostWholeNumber(name, 1, 0xFFFF).value_or(0));
}

std::wstring messageBoxButtonName(int id) {
    for (const auto& [i, text] : kNames) {
        if (i == id) return text;
    }
    return std::to_wstring(id);
}

int MessageBoxW(HWND, LPCWSTR text, LPCWSTR caption, UINT type) {
    std::vector<int> buttons = buttonsOf(type);
    size_t defaultIndex = std::min<size_t>(((type & MB_DEFMASK) >> 8), buttons.size() - 1);
    int answer = escapeAnswer(buttons);
    std::wstring question = L"[";
    question += caption ? caption : L"";
    question += L"] ";
    question += text ? text : L"";
    InputQueue& queue = currentInputQueue();
    auto takes = [](const InputEntry& e) { return isAnswer(e) || isEnterKey(e) || isEscapeKey(e); };
    // An information box takes its button, leaving an answer of another kind to the
    // question it belongs to; a box of several buttons refuses it.
    const InputEntry* front = queue.peek();
    if (buttons.size() > 1) front = hostFrontAnswerOfKind(question, takes);
    else if (front && !takes(*front)) front = nullptr;
    if (const InputEntry* e = front) {
        const AnswerLineScope answering(e->line);
        if (isAnswer(*e)) {
            const std::wstring name = e->value.empty() ? e->target : e->value;
            int wanted = messageBoxButtonFromName(name);
            if (std::find(buttons.begin(), buttons.end(), wanted) != buttons.end()) answer = wanted;
            else hostReportInputFault(InputFault::BadAnswer, L"answer " + name + L": no such button in " + question);
            queue.take();
        } else if (isEnterKey(*e)) {
            answer = buttons[defaultIndex];
            queue.take();
        } else if (isEscapeKey(*e)) {
            queue.take();
        }
    } else if (buttons.size() > 1 && queue.empty()) {
        // A question left to the empty queue is cancelled, and the script that asked fails;
        // an information box takes its one button.
        hostReportInputFault(InputFault::Unanswered, question);
    }
    currentTranscript().append(L"\n" + question + L" -> " + messageBoxButtonName(answer));
    return answer;
}
