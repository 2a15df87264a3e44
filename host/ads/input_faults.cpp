// The watcher of unanswered questions and answers that named nothing.
#include "ads/input_faults.h"

#include <utility>

namespace {

// Reports input faults to two separately installed callbacks and clears the input queue of answers
// that a question cannot take. hostFrontAnswerOfKind removes and reports each refused entry but
// leaves the accepted one in the queue, so its caller still has to take it.
constexpr int kEscapeKey = 0x1B, kEnterKey = 0x0D;

InputFaultWatcher& watcher() {
    // Never destroyed: dialogs may close from an exit handler.
    static auto* w = new InputFaultWatcher;
    return *w;
}

InputFaultWatcher& observer() {
    static auto* o = new InputFaultWatcher;
    return *o;
}

int& answerLine() {
    static int line = 0;
    return line;
}

}  // namespace

void hostSetInputFaultWatcher(InputFaultWatcher w) { watcher() = std::move(w); }
void hostSetInputFaultObserver(InputFaultWatcher o) { observer() = std::move(o); }

void hostReportInputFault(InputFault fault, const std::wstring& what, int line) {
    // Zero means that the reporter knew no line; a bad answer then gets the line of the innermost
    // AnswerLineScope.
    if (line == 0 && fault == InputFault::BadAnswer) line = answerLine();
    if (watcher()) watcher()(fault, what, line);
    if (observer()) observer()(fault, what, line);
}

// The old line is saved before the new one replaces it, so scopes can nest and each restores what
// it found.
AnswerLineScope::AnswerLineScope(int line) : m_previous(answerLine()) { answerLine() = line; }
AnswerLineScope::~AnswerLineScope() { answerLine() = m_previous; }
int hostAnswerLine() { return answerLine(); }

const InputEntry* hostFrontAnswerOfKind(const std::wstring& question,
                                        const std::function<bool(const InputEntry&)>& takes) {
    InputQueue& queue = currentInputQueue();
    for (const InputEntry* e = queue.peek(); e != nullptr; e = queue.peek()) {
        if (takes(*e)) return e;
        // Taking the entry ends the use of e, so the report works from this copy.
        const InputEntry refused = queue.take();
        hostReportInputFault(InputFault::BadAnswer, question + L" cannot take " + refused.description(), refused.line);
    }
    return nullptr;
}

bool isEscapeEntry(const InputEntry& e) {
    return e.kind == InputEntry::Kind::Cancel || (e.kind == InputEntry::Kind::KeyPress && e.code == kEscapeKey);
}

bool isEnterEntry(const InputEntry& e) {
    return e.kind == InputEntry::Kind::Enter || (e.kind == InputEntry::Kind::KeyPress && e.code == kEnterKey);
}
