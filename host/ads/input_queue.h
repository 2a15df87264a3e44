// The input queue of a document: the answers a user would give, in order. Every prompt,
// pick, drag sample, hook event, message box and dialog takes its answer from the front
// of the current document's queue; an empty queue answers as the user's cancel, and a
// question that finds it empty is reported (ads/input_faults.h). Tests and cadhost
// scripts fill it.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "base/platform_types.h"

struct InputEntry {
    enum class Kind {
        Point,         // a typed or picked point (point)
        Text,          // a typed line of text (text)
        Keyword,       // a keyword typed at a prompt (text)
        Number,        // a typed number (number)
        Enter,         // Enter or space on an empty input
        Cancel,        // Escape
        PickAt,        // an entity pick at a point, resolved by hit testing (point)
        PickHandle,    // an entity pick by handle (text: hex handle; point: the pick point)
        CursorMove,    // the cursor moves to a point during a drag or hook watch (point)
        KeyPress,      // a key goes down (code: virtual key; text: its character, if any)
        MouseButton,   // a mouse button message (code: message number; point: where)
        DialogAction,  // an action in a dialog (text: verb; target: control id or key; value)
    };
    Kind kind = Kind::Cancel;
    double point[3] = {0, 0, 0};
    double number = 0.0;
    int code = 0;
    std::wstring text;
    std::wstring target;
    std::wstring value;
    int line = 0;  // the script line that queued it, from 1 (0: not from a script)

    static InputEntry makePoint(double x, double y, double z = 0.0);
    static InputEntry makeText(const std::wstring& text);
    static InputEntry makeKeyword(const std::wstring& keyword);
    static InputEntry makeNumber(double value);
    static InputEntry makeEnter();
    static InputEntry makeCancel();
    static InputEntry makePickAt(double x, double y, double z = 0.0);
    static InputEntry makePickHandle(const std::wstring& handle, double x = 0, double y = 0, double z = 0);
    static InputEntry makeCursorMove(double x, double y, double z = 0.0);
    static InputEntry makeKeyPress(int virtualKey, wchar_t character = 0);
    static InputEntry makeMouseButton(int message, double x = 0, double y = 0);
    static InputEntry makeDialogAction(const std::wstring& verb, const std::wstring& target = L"",
                                       const std::wstring& value = L"");

    // What the user typed: the text, or a typed number written out (up to 15 digits).
    std::wstring typedText() const;
    // The entry as a script writes it, for a refusal ("the dialog action \"click IDOK\"").
    std::wstring description() const;
};

class HOST_API InputQueue {
public:
    void push(const InputEntry& e) { m_entries.push_back(e); }
    void pushFront(const InputEntry& e) { m_entries.push_front(e); }
    bool empty() const { return m_entries.empty(); }
    size_t size() const { return m_entries.size(); }
    void clear() { m_entries.clear(); }
    const InputEntry* peek() const { return m_entries.empty() ? nullptr : &m_entries.front(); }
    // Takes the front entry; an empty queue gives a cancel.
    InputEntry take();

private:
    std::deque<InputEntry> m_entries;
};

// The current document's queue.
HOST_API InputQueue& currentInputQueue();
