// Answers of built-in commands: tokens first, then the user through the prompt functions.
#include "ads/commands/command_context.h"

#include <cmath>
#include <cwchar>
#include <cwctype>

#include "ads/commands/command_selection.h"
#include "ads/commands/command_selection_answers.h"
#include "ads/commands/selection_set_reader.h"
#include "ads/conversions.h"
#include "ads/input_queue.h"
#include "ads/prompt_keywords.h"
#include "ads/prompt_messages.h"
#include "ads/prompt_point_text.h"
#include "ads/prompts.h"
#include "ads/sysvars.h"
#include "db/db_database.h"
#include "db/db_handle.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "win/case_fold.h"

namespace {

// The world point of a point given in the current UCS; none when it lies past the range of
// reals (a far point of a UCS whose origin is far off), which no command can use.
std::optional<AcGePoint3d> ucsToWorld(AcDbDatabase* db, const double p[3]) {
    if (!db) return AcGePoint3d(p[0], p[1], p[2]);
    const AcGeVector3d x = db->ucsxdir();
    const AcGeVector3d y = db->ucsydir();
    const AcGeVector3d z = x.crossProduct(y);
    const AcGePoint3d world = db->ucsorg() + x * p[0] + y * p[1] + z * p[2];
    if (!std::isfinite(world.x) || !std::isfinite(world.y) || !std::isfinite(world.z)) return std::nullopt;
    return world;
}

std::optional<double> parseNumber(const std::wstring& text) {
    if (text.empty()) return std::nullopt;
    wchar_t* end = nullptr;
    const double v = std::wcstod(text.c_str(), &end);
    if (end == text.c_str() || *end != L'\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The prompt message for text a command's prompt cannot read.
PromptMessage refusalFor(unsigned accepts, bool withKeywords) {
    using M = PromptMessage;
    if (accepts & kAcceptAngle) return withKeywords ? M::AngleOrKeyword : M::Angle;
    if ((accepts & kAcceptNumber) && (accepts & kAcceptPoint)) return withKeywords ? M::DistanceOrKeyword : M::Distance;
    if (accepts & kAcceptNumber) return withKeywords ? M::NumberOrKeyword : M::Number;
    if (accepts & kAcceptPoint) return withKeywords ? M::PointOrKeyword : M::InvalidPoint;
    return M::InvalidKeyword;
}

AcDbObjectId idOfName(const int64_t name[2]) {
    AcDbObjectId id;
    ads_name n = {name[0], name[1]};
    acdbGetObjectId(id, n);
    return id;
}

}  // namespace

std::wstring optionWithoutPrefixes(const std::wstring& typed) {
    size_t i = 0;
    while (i < typed.size() && i < 2 && (typed[i] == L'_' || typed[i] == L'.')) ++i;
    return typed.substr(i);
}

std::wstring commandGlobalName(const std::wstring& typed) {
    std::wstring s = typed;
    while (!s.empty() && s[0] == L'\'') s.erase(0, 1);
    return winUpperCase(optionWithoutPrefixes(s));
}

bool isOsnapOverride(const std::wstring& text) {
    static const wchar_t* const kModes[] = {L"NON", L"NONE", L"END", L"ENDP", L"MID", L"CEN", L"NOD", L"QUA", L"INT",
                                            L"INS", L"PER", L"TAN", L"NEA", L"QUI", L"APP", L"EXT", L"PAR"};
    const std::wstring u = winUpperCase(optionWithoutPrefixes(text));
    for (const wchar_t* m : kModes)
        if (u == m) return true;
    return false;
}

bool CommandAnswer::isKeyword(const wchar_t* name) const {
    return kind == Kind::Keyword && winUpperCase(text) == winUpperCase(name);
}

CommandContext::CommandContext(CommandTokenStream& stream, std::wstring globalName, bool echo)
    : m_stream(stream), m_name(std::move(globalName)), m_echo(echo) {}

AcDbDatabase* CommandContext::database() const { return curDoc()->database(); }

void CommandContext::message(const std::wstring& text) const {
    if (m_echo) currentTranscript().append(text);
}

void CommandContext::error(const std::wstring& text) const { currentTranscript().append(text); }

void CommandContext::echoAnswer(const std::wstring& prompt, const std::wstring& answer) const {
    message(L"\n" + prompt + answer);
}

std::optional<CommandAnswer> CommandContext::readText(const std::wstring& text, unsigned accepts,
                                                      const std::wstring& keywords) {
    CommandAnswer a;
    if (text.empty()) {
        a.kind = CommandAnswer::Kind::Enter;
        return a;
    }
    if (!keywords.empty()) {
        const std::wstring bare = optionWithoutPrefixes(text);
        if (auto kw = matchKeyword(parseKeywordList(keywords), bare)) {
            a.kind = CommandAnswer::Kind::Keyword;
            a.text = *kw;
            return a;
        }
    }
    if (accepts & kAcceptEntity) {
        // "Last" picks the last entity drawn, as at any object prompt.
        std::wstring u = winUpperCase(optionWithoutPrefixes(text));
        if (u == L"L" || u == L"LAST") {
            const auto all = currentSpaceEntities(database());
            if (!all.empty()) {
                a.kind = CommandAnswer::Kind::Entity;
                a.entity = all.back();
                return a;
            }
        }
    }
    if (accepts & kAcceptPoint) {
        if (auto p = parsePointText(text, currentPointTextSettings())) {
            const auto world = ucsToWorld(database(), p->data());
            if (!world) return std::nullopt;
            a.kind = CommandAnswer::Kind::Point;
            a.point = *world;
            return a;
        }
    }
    if (accepts & (kAcceptNumber | kAcceptAngle)) {
        if (auto v = parseNumber(text)) {
            a.kind = CommandAnswer::Kind::Number;
            a.number = (accepts & kAcceptAngle) ? radiansFromDegrees(*v) : *v;
            return a;
        }
    }
    if (accepts & kAcceptText) {
        a.kind = CommandAnswer::Kind::Text;
        a.text = text;
        return a;
    }
    return std::nullopt;
}

std::optional<CommandAnswer> CommandContext::answerFromToken(const CommandToken& t, const std::wstring& prompt,
                                                             unsigned accepts, const std::wstring& keywords) {
    CommandAnswer a;
    switch (t.kind) {
        case CommandToken::Kind::Text: return readText(t.text, accepts, keywords);
        case CommandToken::Kind::Real:
        case CommandToken::Kind::Integer:
        case CommandToken::Kind::Angle:
            if (accepts & kAcceptAngle) {
                a.kind = CommandAnswer::Kind::Number;
                a.number = t.kind == CommandToken::Kind::Angle ? t.number : radiansFromDegrees(t.number);
                return a;
            }
            if (accepts & kAcceptNumber) {
                a.kind = CommandAnswer::Kind::Number;
                a.number = t.number;
                return a;
            }
            if (accepts & kAcceptText) {
                a.kind = CommandAnswer::Kind::Text;
                a.text = t.echoText();
                return a;
            }
            return std::nullopt;
        case CommandToken::Kind::Point:
            if (!(accepts & kAcceptPoint)) return std::nullopt;
            if (const auto world = ucsToWorld(database(), t.point)) {
                a.kind = CommandAnswer::Kind::Point;
                a.point = *world;
                return a;
            }
            return std::nullopt;
        case CommandToken::Kind::Ename:
        case CommandToken::Kind::EntityPick:
            if (!(accepts & kAcceptEntity)) return std::nullopt;
            a.kind = CommandAnswer::Kind::Entity;
            a.entity = idOfName(t.name);
            if (t.kind == CommandToken::Kind::EntityPick) {
                const auto world = ucsToWorld(database(), t.point);
                if (!world) return std::nullopt;
                a.hasPickPoint = true;
                a.point = *world;
            }
            if (a.entity.isNull()) return std::nullopt;
            return a;
        case CommandToken::Kind::Pickset: return std::nullopt;
    }
    (void)prompt;
    return std::nullopt;
}

CommandAnswer CommandContext::answerFromUser(const std::wstring& prompt, unsigned accepts,
                                             const std::wstring& keywords, const AcGePoint3d* base) {
    // Asked again after each refused answer (every one takes an entry, and an empty queue
    // cancels), in a loop: a long run of refused answers must not deepen the stack.
    for (;;) {
        if (auto a = answerOnceFromUser(prompt, accepts, keywords, base)) return *a;
    }
}

std::optional<CommandAnswer> CommandContext::answerOnceFromUser(const std::wstring& prompt, unsigned accepts,
                                                                const std::wstring& keywords, const AcGePoint3d* base) {
    CommandAnswer a;
    InputQueue& queue = currentInputQueue();
    // Entity picks are taken here; everything else goes through the prompt functions.
    if (accepts & kAcceptEntity) {
        const InputEntry* front = queue.peek();
        if (front && (front->kind == InputEntry::Kind::PickHandle || front->kind == InputEntry::Kind::PickAt)) {
            const InputEntry e = queue.take();
            currentTranscript().append(L"\n" + prompt);
            a.entity = resolveUserPick(database(), e);
            if (a.entity.isNull()) {
                error(L"\n*Invalid selection*");
                return std::nullopt;
            }
            a.kind = CommandAnswer::Kind::Entity;
            a.hasPickPoint = true;
            a.point = AcGePoint3d(e.point[0], e.point[1], e.point[2]);
            return a;
        }
        if (!(accepts & (kAcceptPoint | kAcceptNumber | kAcceptAngle | kAcceptText))) accepts |= kAcceptText;
    }
    std::wstring reply;
    int rc = RTCAN;
    const std::wstring kw = keywords;
    // A command's prompt starts a line of its own on the command line.
    const std::wstring shown = L"\n" + prompt;
    if (accepts & kAcceptPoint) {
        ads_point b = {0, 0, 0}, p = {0, 0, 0};
        if (base) { b[0] = base->x; b[1] = base->y; b[2] = base->z; }
        // A prompt for a point alone refuses other text itself, with its message; one that
        // also takes a number, an angle, text or an object lets the text through.
        const bool pointOnly = !(accepts & (kAcceptNumber | kAcceptAngle | kAcceptText | kAcceptEntity));
        acedInitGet(pointOnly ? 0 : 128, kw.empty() ? nullptr : kw.c_str());
        rc = acedGetPoint(base ? b : nullptr, shown.c_str(), p);
        if (rc == RTNORM) {
            const auto world = ucsToWorld(database(), p);
            if (!world) {
                error(L"\n" + promptMessage(PromptMessage::InvalidPoint, prompt));
                return std::nullopt;
            }
            a.kind = CommandAnswer::Kind::Point;
            a.point = *world;
            return a;
        }
    } else if (accepts & (kAcceptNumber | kAcceptAngle)) {
        ads_real v = 0.0;
        acedInitGet(128, kw.empty() ? nullptr : kw.c_str());
        rc = (accepts & kAcceptAngle) ? acedGetAngle(nullptr, shown.c_str(), &v) : acedGetReal(shown.c_str(), &v);
        if (rc == RTNORM) {
            a.kind = CommandAnswer::Kind::Number;
            a.number = v;
            return a;
        }
    } else if (accepts & kAcceptText) {
        ACHAR buf[512] = {0};
        rc = acedGetString(1, shown.c_str(), buf, 512);
        if (rc == RTNORM) {
            auto r = readText(buf, accepts, keywords);
            return r ? *r : CommandAnswer{};
        }
    } else {
        ACHAR buf[512] = {0};
        acedInitGet(0, kw.empty() ? nullptr : kw.c_str());
        rc = acedGetKword(shown.c_str(), buf, 512);
        if (rc == RTNORM) {
            a.kind = CommandAnswer::Kind::Keyword;
            a.text = buf;
            return a;
        }
    }
    if (rc == RTNONE) {
        a.kind = CommandAnswer::Kind::Enter;
        return a;
    }
    if (rc == RTKWORD) {
        ACHAR buf[512] = {0};
        acedGetInput(buf, 512);
        if (auto r = readText(buf, accepts, keywords)) return *r;
        // Text the command cannot read: the prompt's message, and the prompt again.
        error(L"\n" + promptMessage(refusalFor(accepts, !keywords.empty()), prompt));
        return std::nullopt;
    }
    a.kind = CommandAnswer::Kind::Cancel;
    return a;
}

bool CommandContext::takePause() {
    if (m_stream.done()) return false;
    if (m_stream.next().isPause()) return true;
    m_stream.pushBack();
    return false;
}

CommandAnswer CommandContext::ask(const std::wstring& prompt, unsigned accepts, const std::wstring& keywords,
                                  const AcGePoint3d* base) {
    while (!m_stream.done() || m_stream.refill()) {
        const CommandToken t = m_stream.next();
        if (t.isPause()) return answerFromUser(prompt, accepts, keywords, base);
        if (t.isText() && (accepts & kAcceptPoint) && isOsnapOverride(t.text)) {
            echoAnswer(prompt, t.text);
            continue;
        }
        if (auto a = answerFromToken(t, prompt, accepts, keywords)) {
            echoAnswer(prompt, t.echoText());
            return *a;
        }
        echoAnswer(prompt, t.echoText());
        error(L"\nInvalid input.");
    }
    return answerFromUser(prompt, accepts, keywords, base);
}

std::optional<bool> CommandContext::yesNo(const std::wstring& prompt, bool defaultYes) {
    for (;;) {
        CommandAnswer a = keyword(prompt, L"Yes No");
        if (a.isCancel()) return std::nullopt;
        if (a.isEnter()) return defaultYes;
        if (a.kind == CommandAnswer::Kind::Keyword) return a.isKeyword(L"Yes");
    }
}

std::optional<std::vector<AcDbObjectId>> CommandContext::selectObjects(bool single, const std::wstring& prompt) {
    selection::InteractiveOptions options;
    options.single = single;
    options.addPrompt = L"\n" + prompt;
    options.leaveOutLockedLayers = true;
    options.textEndsSelection = true;
    CommandSelectionAnswers answers(*this);
    std::vector<AcDbObjectId> ids;
    int locked = 0;
    if (selection::selectWithAnswers(answers, database(), options, SelectionFilter(), ids, &locked) == RTCAN)
        return std::nullopt;
    if (locked > 0) error(L"\n" + std::to_wstring(locked) + L" " + (locked == 1 ? L"was" : L"were") + L" on a locked layer.");
    rememberPreviousSelection(ids);
    return ids;
}
