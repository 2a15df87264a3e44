// What a running built-in command sees: its name, the drawing, and the answers to its
// prompts. An answer comes from the command's token run while tokens remain; the pause
// token and a run that has run out take the answer from the user (the document's input
// queue, through the prompt functions), as the platform does when a command is left
// waiting. Points are answered in the current UCS and handed to the command in world
// coordinates. Object-snap overrides ("non", "_end" ...) before a point are accepted and
// have no effect here. Options may carry the "_" (global) and "." prefixes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/commands/command_token.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"

class AcDbDatabase;

enum class CommandResult { Ended, Cancelled, Failed };

// What a prompt accepts besides its keywords.
enum AskAccepts : unsigned {
    kAcceptPoint = 1,
    kAcceptNumber = 2,  // a real (an integer is accepted too)
    kAcceptAngle = 4,   // a number in degrees (an RTANG token in radians); given in radians
    kAcceptText = 8,    // any text (keywords still match first)
    kAcceptEntity = 16, // an entity name or pick
};

struct CommandAnswer {
    enum class Kind { Point, Number, Text, Keyword, Enter, Cancel, Entity };
    Kind kind = Kind::Cancel;
    AcGePoint3d point;        // world coordinates; for an entity: the pick point, if any
    bool hasPickPoint = false;
    double number = 0.0;      // angles in radians
    std::wstring text;        // the text, or the keyword's global name
    AcDbObjectId entity;

    bool isCancel() const { return kind == Kind::Cancel; }
    bool isEnter() const { return kind == Kind::Enter; }
    bool isKeyword(const wchar_t* name) const;
};

// The answers of one command run (per acedCommand call or command string).
// A command that has used up the tokens may ask for more (acedCommandC's callback
// sends them with another acedCommandC) before it turns to the user.
class CommandTokenStream {
public:
    explicit CommandTokenStream(std::vector<CommandToken> tokens) : m_tokens(std::move(tokens)) {}
    bool done() const { return m_pos >= m_tokens.size(); }
    // More tokens for a command that waits: asks the refill once; true when tokens came.
    bool refill() {
        if (!m_refill) return false;
        auto refill = std::move(m_refill);
        m_refill = nullptr;
        refill();
        return !done();
    }
    const CommandToken& next() { return m_tokens[m_pos++]; }
    void pushBack() { if (m_pos > 0) --m_pos; }
    void append(const std::vector<CommandToken>& tokens) { m_tokens.insert(m_tokens.end(), tokens.begin(), tokens.end()); }
    void setRefill(std::function<void()> refill) { m_refill = std::move(refill); }
    bool hasRefill() const { return static_cast<bool>(m_refill); }

private:
    std::vector<CommandToken> m_tokens;
    size_t m_pos = 0;
    std::function<void()> m_refill;
};

class CommandContext {
public:
    CommandContext(CommandTokenStream& stream, std::wstring globalName, bool echo);

    const std::wstring& name() const { return m_name; }
    AcDbDatabase* database() const;
    bool echo() const { return m_echo; }

    // The general prompt: accepts (a mask of AskAccepts) and keywords ("Close Undo").
    // base: the rubber-band base for prompts answered by the user.
    CommandAnswer ask(const std::wstring& prompt, unsigned accepts, const std::wstring& keywords = L"",
                      const AcGePoint3d* base = nullptr);
    CommandAnswer point(const std::wstring& prompt, const std::wstring& keywords = L"", const AcGePoint3d* base = nullptr) {
        return ask(prompt, kAcceptPoint, keywords, base);
    }
    CommandAnswer number(const std::wstring& prompt, const std::wstring& keywords = L"") {
        return ask(prompt, kAcceptNumber, keywords);
    }
    CommandAnswer angle(const std::wstring& prompt, const std::wstring& keywords = L"") {
        return ask(prompt, kAcceptAngle, keywords);
    }
    CommandAnswer text(const std::wstring& prompt, const std::wstring& keywords = L"") {
        return ask(prompt, kAcceptText, keywords);
    }
    CommandAnswer keyword(const std::wstring& prompt, const std::wstring& keywords) { return ask(prompt, 0, keywords); }
    // A Yes/No question; nullopt when cancelled.
    std::optional<bool> yesNo(const std::wstring& prompt, bool defaultYes);

    // "Select objects:" until Enter: entity names, selection sets, picks, and the
    // platform's options (see selection/interactive_selection.h). single: the first object
    // found ends it. Entities on locked layers are left out. nullopt when cancelled. Text
    // that selects nothing ends a non-empty selection and is left for the next prompt.
    std::optional<std::vector<AcDbObjectId>> selectObjects(bool single = false,
                                                           const std::wstring& prompt = L"Select objects: ");

    // Output: prompts and informational lines only when the run echoes; errors always.
    void message(const std::wstring& text) const;
    void error(const std::wstring& text) const;

private:
    friend class CommandSelectionAnswers;

    std::optional<CommandAnswer> answerFromToken(const CommandToken& token, const std::wstring& prompt, unsigned accepts,
                                                 const std::wstring& keywords);
    CommandAnswer answerFromUser(const std::wstring& prompt, unsigned accepts, const std::wstring& keywords,
                                 const AcGePoint3d* base);
    // One answer from the user; nullopt when it was refused and the prompt is asked again.
    std::optional<CommandAnswer> answerOnceFromUser(const std::wstring& prompt, unsigned accepts,
                                                    const std::wstring& keywords, const AcGePoint3d* base);
    std::optional<CommandAnswer> readText(const std::wstring& text, unsigned accepts, const std::wstring& keywords);
    void echoAnswer(const std::wstring& prompt, const std::wstring& answer) const;
    // Takes the next token when it is the pause token.
    bool takePause();

    CommandTokenStream& m_stream;
    std::wstring m_name;
    bool m_echo;
};

// "_.LINE" -> "LINE": leading "'", "_" and "." dropped, capitals.
std::wstring commandGlobalName(const std::wstring& typed);
// An option as typed without its "_" / "." prefixes.
std::wstring optionWithoutPrefixes(const std::wstring& typed);
// Object-snap override words accepted before a point ("non", "_non", "end", "mid" ...).
bool isOsnapOverride(const std::wstring& text);
