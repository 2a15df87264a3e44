// The raw input reader.
#include "ed/grread.h"

#include <cwchar>
#include <array>
#include <optional>

#include "ed/document.h"
#include "ed/wait_input.h"
#include "mfc/win_messages.h"

namespace {

// A button event leaves its pointer position for the next call.
struct PendingPointer {
    // Kept per document through part, so it lasts from one acedGrRead call to the next. Empty
    // means that no right button is waiting for its second answer.
    std::optional<std::array<double, 3>> point;
};

// Either output pointer may be null; the event is used up all the same.
int answerShort(int eventType, int value, int* type, resbuf* result) {
    if (type) *type = eventType;
    if (result) {
        result->restype = RTSHORT;
        result->resval.rint = static_cast<short>(value);
    }
    return RTNORM;
}

int answerPoint(int eventType, const double p[3], int* type, resbuf* result) {
    if (type) *type = eventType;
    if (result) {
        result->restype = RT3DPOINT;
        for (int i = 0; i < 3; ++i) result->resval.rpoint[i] = p[i];
    }
    return RTNORM;
}

// Text carried by the entry wins over its code. Without text, letter codes are turned to lower
// case, 'A' (65) to 'a' (97), and other codes pass unchanged, such as 13 for Enter.
wchar_t keyCharacter(const InputEntry& e) {
    if (!e.text.empty()) return e.text[0];
    if (e.code >= 'A' && e.code <= 'Z') return static_cast<wchar_t>(e.code - 'A' + 'a');
    return static_cast<wchar_t>(e.code);
}

}  // namespace

int acedGrRead(int track, int* type, resbuf* result) {
    using K = InputEntry::Kind;
    PendingPointer& pending = curDoc()->part<PendingPointer>();
    // Answered before the queue is read and whatever track says, so that 12 follows its 11
    // directly. The point is copied out before reset clears it, which makes it a one-time answer.
    if (pending.point) {
        std::array<double, 3> p = *pending.point;
        pending.point.reset();
        return answerPoint(12, p.data(), type, result);
    }
    while (true) {
        InputEntry e = hostTakeWaitInput(WaitKeys::Raw);
        switch (e.kind) {
        case K::KeyPress:
            // On RTCAN, type and result stay as the caller left them.
            if (e.code == 0x1B) return RTCAN;
            return answerShort(2, keyCharacter(e), type, result);
        case K::Text:
        case K::Keyword:
        case K::Number: {
            const std::wstring text = e.typedText();
            if (text.empty()) continue;
            // The rest goes back to the front, ahead of later entries: "7." answers '7' now and
            // leaves "." for the next call. It returns as a Text entry even if it came from a
            // keyword or a number.
            if (text.size() > 1) currentInputQueue().pushFront(InputEntry::makeText(text.substr(1)));
            return answerShort(2, text[0], type, result);
        }
        case K::Enter:
            return answerShort(2, 13, type, result);
        case K::Cancel:
            return RTCAN;
        case K::CursorMove:
            // Without bit 1 the move is used up and the loop reads the next entry.
            if (track & 1) return answerPoint(5, e.point, type, result);
            continue;
        case K::Point:
        case K::PickAt:
        case K::PickHandle:
            return answerPoint(3, e.point, type, result);
        case K::MouseButton:
            if (e.code == WM_MOUSEMOVE) {
                if (track & 1) return answerPoint(5, e.point, type, result);
                continue;
            }
            if (e.code == WM_LBUTTONDOWN) return answerPoint(3, e.point, type, result);
            if (e.code == WM_RBUTTONDOWN) {
                pending.point = std::array<double, 3>{e.point[0], e.point[1], e.point[2]};
                return answerShort(11, 0, type, result);
            }
            continue;
        default:
            continue;
        }
    }
}
