// Entries of the input queue and the current document's queue.
#include "ads/input_queue.h"

#include <cwchar>

#include "ed/document.h"

// Builds the entries a document's input queue holds and words them again for prompts and messages.
// Each factory starts from a default entry and sets only the fields its kind uses, so a reader
// must check kind before using the others. The text field is shared: a typed line, a keyword, a
// pick handle, a key's character and a dialog verb all sit there. take() removes entries from the
// front, while typedText() and description() leave the entry as it was.
std::wstring InputEntry::typedText() const {
    if (kind != Kind::Number) return text;
    wchar_t buf[64];
    // Fifteen significant digits hide binary rounding and drop trailing zeros: 0.1 + 0.2 gives
    // "0.3", 2.0 gives "2", and 1e20 gives "1e+20".
    std::swprintf(buf, 64, L"%.15g", number);
    return buf;
}

InputEntry InputEntry::makePoint(double x, double y, double z) {
    InputEntry e;
    e.kind = Kind::Point;
    e.point[0] = x; e.point[1] = y; e.point[2] = z;
    return e;
}
InputEntry InputEntry::makeText(const std::wstring& text) {
    InputEntry e;
    e.kind = Kind::Text;
    e.text = text;
    return e;
}
InputEntry InputEntry::makeKeyword(const std::wstring& keyword) {
    InputEntry e;
    e.kind = Kind::Keyword;
    e.text = keyword;
    return e;
}
InputEntry InputEntry::makeNumber(double value) {
    InputEntry e;
    e.kind = Kind::Number;
    e.number = value;
    return e;
}
InputEntry InputEntry::makeEnter() {
    InputEntry e;
    e.kind = Kind::Enter;
    return e;
}
// Relies on Kind::Cancel being the default in InputEntry; changing that default would also change
// what an empty queue answers.
InputEntry InputEntry::makeCancel() { return InputEntry{}; }
InputEntry InputEntry::makePickAt(double x, double y, double z) {
    InputEntry e = makePoint(x, y, z);
    // makePoint has set the kind to Point, so it must be overwritten afterwards or the pick would
    // read as a typed point.
    e.kind = Kind::PickAt;
    return e;
}
InputEntry InputEntry::makePickHandle(const std::wstring& handle, double x, double y, double z) {
    InputEntry e = makePoint(x, y, z);
    e.kind = Kind::PickHandle;
    e.text = handle;
    return e;
}
InputEntry InputEntry::makeCursorMove(double x, double y, double z) {
    InputEntry e = makePoint(x, y, z);
    e.kind = Kind::CursorMove;
    return e;
}
InputEntry InputEntry::makeKeyPress(int virtualKey, wchar_t character) {
    InputEntry e;
    e.kind = Kind::KeyPress;
    e.code = virtualKey;
    // Without the test, a key with no character would store one NUL, and text would no longer be
    // empty.
    if (character) e.text = std::wstring(1, character);
    return e;
}
InputEntry InputEntry::makeMouseButton(int message, double x, double y) {
    InputEntry e = makePoint(x, y, 0);
    e.kind = Kind::MouseButton;
    e.code = message;
    return e;
}
InputEntry InputEntry::makeDialogAction(const std::wstring& verb, const std::wstring& target,
                                        const std::wstring& value) {
    InputEntry e;
    e.kind = Kind::DialogAction;
    e.text = verb;
    e.target = target;
    e.value = value;
    return e;
}

InputEntry InputQueue::take() {
    // front() on an empty deque is undefined. The cancel returned has the same kind as a queued
    // one, so a caller that must tell them apart checks empty() first.
    if (m_entries.empty()) return InputEntry::makeCancel();
    InputEntry e = m_entries.front();
    m_entries.pop_front();
    return e;
}

InputQueue& currentInputQueue() { return curDoc()->part<InputQueue>(); }

std::wstring InputEntry::description() const {
    auto at = [this](const wchar_t* what) {
        wchar_t buf[96];
        // Only x and y are written; a point (10, 2.5, 7) reads "the point 10,2.5".
        std::swprintf(buf, 96, L"%ls %.15g,%.15g", what, point[0], point[1]);
        return std::wstring(buf);
    };
    switch (kind) {
    case Kind::Point: return at(L"the point");
    case Kind::PickAt: return at(L"the click at");
    case Kind::PickHandle: return L"the pick of #" + text;
    case Kind::CursorMove: return at(L"the cursor move to");
    case Kind::MouseButton: return at(L"the mouse button at");
    case Kind::Number: return L"the number " + typedText();
    case Kind::Text:
    case Kind::Keyword: return L"the text \"" + text + L"\"";
    case Kind::Enter: return L"Enter";
    case Kind::Cancel: return L"Escape";
    case Kind::KeyPress:
        if (code == 0x1B) return L"the key Escape";
        if (code == 0x0D) return L"the key Enter";
        // Other keys show their virtual key code in decimal, so code 65 gives "the key 65".
        return L"the key " + std::to_wstring(code);
    case Kind::DialogAction: {
        std::wstring action = text;
        // Empty parts are skipped so that no stray space appears: verb "click" with target "IDOK"
        // gives "click IDOK".
        if (!target.empty()) action += L" " + target;
        if (!value.empty()) action += L" " + value;
        return L"the dialog action \"" + action + L"\"";
    }
    }
    return L"an answer";
}
