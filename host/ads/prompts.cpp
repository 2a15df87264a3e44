// The prompt loop shared by every acedGet* call: take an entry, read it as the prompt
// expects, refuse and ask again, or answer.
#include "ads/prompts.h"

#include <cmath>
#include <cwchar>

#include "ads/conversions.h"
#include "ads/input_queue.h"
#include "ads/prompt_messages.h"
#include "ads/prompt_point_text.h"
#include "ads/sysvars.h"
#include "base/trim_blanks.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "ed/wait_input.h"
#include "ge/circle_math.h"

namespace {

// Turns queued input entries into the status and value that an acedGet* call returns. Each call
// builds one Prompt, which takes the settings left by acedInitGet and loops in run: read sorts an
// entry by kind, fromText or fromPoint interprets it for the value asked, and the resulting Step
// ends the loop, asks again or is skipped. The pending settings and the last keyword text live in
// the current document, so acedInitGet must come before the prompt it is for and acedGetInput
// after the answer it reports.
constexpr size_t kDefaultReplyLength = 133;

// Single bits that combine by addition: 7 refuses Enter, zero and negative values in one prompt.
enum InitGetFlag {
    kNoNull = 1,
    kNoZero = 2,
    kNoNegative = 4,
    kNoLimits = 8,
    kIgnoreZ = 64,
    kArbitrary = 128,
};

// Point and Corner are read alike; Angle and Orient differ only in whether ANGBASE is the zero
// direction or east is.
enum class Ask { Point, Corner, Distance, Angle, Orient, Real, Int, Kword, String };

// The per-document state of prompting: the settings of the next prompt and the reply
// acedGetInput gives.
struct PromptState {
    // Emptied by the next prompt that starts, whatever that prompt answers.
    PromptSettings pending;
    // Stays until another keyword answer or hostSetLastInput replaces it; reading it does not
    // clear it.
    std::wstring lastInput;
};

PromptState& state() { return curDoc()->part<PromptState>(); }

// The status tells which field counts: RTKWORD fills text, RTNORM fills the field that suits the
// kind of prompt, and RTNONE or RTCAN leaves the defaults.
struct Reply {
    int status = RTNORM;
    double point[3] = {0, 0, 0};
    double number = 0.0;
    std::wstring text;
};

// What one entry led to: an answer, a refusal (message, then ask again), or nothing
// (an entry that means nothing at a prompt, such as a cursor move).
struct Step {
    enum { Answer, Refuse, Ignore } what = Answer;
    Reply reply;
    std::wstring message;
};

Step answer(Reply r) { return {Step::Answer, std::move(r), L""}; }
Step refuse(const std::wstring& message) { return {Step::Refuse, {}, message}; }
// With an empty message askAgain skips the message line and only shows the prompt again.
Step refuseSilently() { return refuse(L""); }
// A cancel counts as an answer, so the loop in run ends instead of asking again.
Step cancelled() {
    Reply r;
    r.status = RTCAN;
    return answer(r);
}
Step numberAnswer(double value) {
    Reply r;
    r.number = value;
    return answer(r);
}
// The text is also stored in the document because point and number calls have no text buffer;
// their caller gets RTKWORD and fetches it with acedGetInput.
Step keywordAnswer(const std::wstring& text) {
    state().lastInput = text;
    Reply r;
    r.status = RTKWORD;
    r.text = text;
    return answer(r);
}

std::wstring pointText(const double p[3]) { return pointEchoText(p); }

void echo(const std::wstring& text) { currentTranscript().append(text); }

// Has to list the same kinds that Prompt::read sends to fromPoint, or a pick would work as a first
// point and be refused as a second one.
bool isPointEntry(const InputEntry& e) {
    return e.kind == InputEntry::Kind::Point || e.kind == InputEntry::Kind::PickAt ||
           e.kind == InputEntry::Kind::PickHandle;
}

PromptMessage invalidMessage(Ask ask, bool withKeywords) {
    using M = PromptMessage;
    switch (ask) {
    case Ask::Point:
    case Ask::Corner: return withKeywords ? M::PointOrKeyword : M::InvalidPoint;
    case Ask::Distance: return withKeywords ? M::DistanceOrKeyword : M::Distance;
    case Ask::Angle:
    case Ask::Orient: return withKeywords ? M::AngleOrKeyword : M::Angle;
    case Ask::Real: return withKeywords ? M::NumberOrKeyword : M::Number;
    case Ask::Int: return withKeywords ? M::IntegerOrKeyword : M::Integer;
    case Ask::Kword:
    case Ask::String: break;
    }
    return M::InvalidKeyword;
}

// One prompt being answered.
class Prompt {
public:
    // The settings are taken here, so even a cancelled prompt uses them up. shownPrompt looks at
    // the end of the transcript and therefore has to run before anything is echoed; it also needs
    // m_prompt to be initialised before m_shown.
    Prompt(Ask ask, const double* base, const ACHAR* prompt)
        : m_ask(ask), m_base(base), m_prompt(prompt ? prompt : L""), m_shown(shownPrompt(m_prompt)),
          m_settings(hostTakeInitGet()) {}

    // Ends only on an answer. Each pass takes one entry, and an ignored one leaves the transcript
    // untouched. blankEnds matters to string prompts alone.
    Reply run(bool blankEnds = false) {
        m_blankEnds = blankEnds;
        echo(m_prompt);
        while (true) {
            Step step = read(hostTakeWaitInput());
            if (step.what == Step::Answer) return step.reply;
            if (step.what == Step::Refuse) askAgain(step.message);
        }
    }

private:
    bool flag(int f) const { return (m_settings.flags & f) != 0; }
    // A refusal in the prompt's language.
    Step refuseWith(PromptMessage message) const { return refuse(promptMessage(message, m_shown)); }

    void askAgain(const std::wstring& message) {
        if (!message.empty()) echo(L"\n" + message);
        // The prompt starts on a new line without a blank line in between: "\nPoint: " is echoed
        // as it is, while "Point: " gets a newline put in front.
        if (m_shown.empty()) echo(L"\n");
        else echo(m_shown.front() == L'\n' ? m_shown : L"\n" + m_shown);
    }

    // What the command line shows as the prompt: the prompt given, or without one the
    // prompt the caller printed before asking ("\n输入图形比例<1.000000>:" then a null
    // prompt; a last line that ends with a colon), which a refused answer shows again.
    static std::wstring shownPrompt(const std::wstring& prompt) {
        if (!prompt.empty()) return prompt;
        const std::wstring& text = currentTranscript().text();
        const size_t lineStart = text.rfind(L'\n');
        std::wstring line = hostTrimBlanks(lineStart == std::wstring::npos ? std::wstring_view(text)
                                                                           : std::wstring_view(text).substr(lineStart + 1));
        // Accepts the ASCII colon and the full-width one used in Chinese text. Any other last line
        // is taken as ordinary output and not repeated as if it were a question.
        const bool asks = !line.empty() && (line.back() == L':' || line.back() == L'\uFF1A');
        return asks ? line : L"";
    }

    Step read(const InputEntry& e) {
        using K = InputEntry::Kind;
        switch (e.kind) {
        case K::Cancel:
            echo(L"*Cancel*");
            return cancelled();
        case K::Enter: {
            // Tested before the no-null flag, so Enter at a string prompt gives RTNORM with empty
            // text even when flag 1 is set.
            if (m_ask == Ask::String) return answer(Reply{});
            if (flag(kNoNull)) return refuseSilently();
            Reply r;
            r.status = RTNONE;
            return answer(r);
        }
        case K::Point:
        case K::PickAt:
        case K::PickHandle:
            echo(pointText(e.point));
            return fromPoint(e.point);
        case K::Number: {
            // The number goes through the same reading as typed text, so 3.5 at an integer prompt
            // is refused just as if the user had typed it.
            std::wstring text = e.typedText();
            echo(text);
            return fromText(text, false);
        }
        case K::Text:
        case K::Keyword:
            return fromTyped(e.text, e.kind == K::Keyword);
        case K::CursorMove:
        case K::KeyPress:
        case K::MouseButton:
            return {Step::Ignore, {}, L""};
        case K::DialogAction:
            break;
        }
        return refuseWith(invalidMessage(m_ask, !m_settings.keywords.empty()));
    }

    Step fromTyped(const std::wstring& typed, bool keywordOnly) {
        std::wstring text = typed;
        if (m_ask == Ask::String && m_blankEnds) {
            auto blank = text.find(L' ');
            if (blank != std::wstring::npos) {
                std::wstring rest = text.substr(blank + 1);
                text.resize(blank);
                // The rest goes to the front so that it is answered before entries already queued:
                // "first second" gives "first" now and "second" to the next prompt. A blank at the
                // very end leaves nothing to push.
                if (!rest.empty()) currentInputQueue().pushFront(InputEntry::makeText(rest));
            }
        }
        echo(text);
        return fromText(text, keywordOnly);
    }

    // Values typed and values measured from points both pass through here, so the flags treat them
    // alike. Angles skip the negative test, which keeps -90 usable under flag 4, but an angle of
    // zero is still refused under flag 2.
    Step checked(double value) {
        if (flag(kNoZero) && value == 0.0) return refuseWith(PromptMessage::Nonzero);
        if (flag(kNoNegative) && value < 0.0 && m_ask != Ask::Angle && m_ask != Ask::Orient) {
            return refuseWith(PromptMessage::Positive);
        }
        return numberAnswer(value);
    }

    // An angle typed in the user's convention (AUNITS, ANGDIR), as the prompt answers it.
    Step typedAngle(double typed) {
        double fromBase = hostGetVarInt(L"ANGDIR") == 1 ? -typed : typed;
        double value = m_ask == Ask::Angle ? ge_circle::foldAngle(fromBase) : ge_circle::foldAngle(fromBase + hostGetVarReal(L"ANGBASE"));
        return checked(value);
    }

    // The order decides ambiguous text: a string is taken verbatim, then a value or point is
    // tried, then a keyword, and arbitrary input comes last. Moving the arbitrary case up would
    // swallow valid numbers and keywords.
    Step fromText(const std::wstring& text, bool keywordOnly) {
        if (m_ask == Ask::String) {
            Reply r;
            r.text = text;
            return answer(r);
        }
        if (m_ask == Ask::Kword) {
            Reply r;
            // Free text at a keyword prompt answers RTNORM, not RTKWORD. With flag 128 a matching
            // keyword still falls through to the next test, so the caller gets its global name.
            if (m_settings.keywords.empty() || (flag(kArbitrary) && !matchKeyword(m_settings.keywords, text))) {
                r.text = text;
                return answer(r);
            }
            if (auto global = matchKeyword(m_settings.keywords, text)) {
                r.text = *global;
                return answer(r);
            }
            return refuseWith(PromptMessage::InvalidKeyword);
        }
        if (!keywordOnly) {
            if (m_ask == Ask::Distance) {
                if (auto d = parseDistance(text, hostGetVarInt(L"LUNITS", 2))) return checked(*d);
            } else if (m_ask == Ask::Angle || m_ask == Ask::Orient) {
                if (auto a = parseAngle(text, hostGetVarInt(L"AUNITS"))) return typedAngle(*a);
            } else if (m_ask == Ask::Real) {
                // Mode 2 is passed instead of LUNITS, so a real number is read the same way
                // whatever units the drawing uses.
                if (auto v = parseDistance(text, 2)) return checked(*v);
            } else if (m_ask == Ask::Int) {
                if (auto step = integerFrom(text)) return *step;
            }
            // Distance and angle prompts get here when the text is no plain value, so "4,5" can
            // serve as one end of the measurement.
            if (m_ask != Ask::Real && m_ask != Ask::Int) {
                if (auto p = parsePointText(text, currentPointTextSettings())) return fromPoint(p->data());
            }
        }
        if (auto global = matchKeyword(m_settings.keywords, text)) return keywordAnswer(*global);
        if (flag(kArbitrary)) return keywordAnswer(text);
        return refuseWith(invalidMessage(m_ask, !m_settings.keywords.empty()));
    }

    // No value means the text is not an integer and may still be a keyword, as with "2.5" or a
    // lone sign. A Step settles the entry, even when it is a refusal: 40000 gets the range message
    // and is not tried as a keyword.
    std::optional<Step> integerFrom(const std::wstring& text) {
        const std::wstring t = hostTrimBlanks(text);
        if (t.empty()) return std::nullopt;
        size_t i = (t[0] == L'-' || t[0] == L'+') ? 1 : 0;
        if (i == t.size() || t.find_first_not_of(L"0123456789", i) != std::wstring::npos) return std::nullopt;
        // Read as a double so that a very long run of digits lands outside the range test instead
        // of overflowing an integer.
        double v = std::wcstod(t.c_str(), nullptr);
        if (v < -32768 || v > 32767) return refuseWith(PromptMessage::IntegerRange);
        return checked(v);
    }

    // Only X and Y are compared, and a point exactly on the border is inside. If either limit
    // cannot be read, nothing is refused.
    bool outsideLimits(const double p[3]) const {
        if (flag(kNoLimits) || hostGetVarInt(L"LIMCHECK") != 1) return false;
        double lo[3], hi[3];
        if (!hostGetVarPoint(L"LIMMIN", lo) || !hostGetVarPoint(L"LIMMAX", hi)) return false;
        return p[0] < lo[0] || p[1] < lo[1] || p[0] > hi[0] || p[1] > hi[1];
    }

    Step fromPoint(const double p[3]) {
        switch (m_ask) {
        case Ask::Point:
        case Ask::Corner: {
            // Tested before LASTPOINT is set, so a refused point does not become the origin of the
            // next @ entry.
            if (outsideLimits(p)) return refuseWith(PromptMessage::OutsideLimits);
            hostSetVarPoint(L"LASTPOINT", p);
            Reply r;
            for (int i = 0; i < 3; ++i) r.point[i] = p[i];
            return answer(r);
        }
        case Ask::Distance:
        case Ask::Angle:
        case Ask::Orient: {
            double from[3], to[3];
            // With a base the entry is the far end of the measurement. Without one it is the near
            // end, and the far end is asked for within the same prompt.
            if (m_base) {
                for (int i = 0; i < 3; ++i) { from[i] = m_base[i]; to[i] = p[i]; }
            } else {
                for (int i = 0; i < 3; ++i) from[i] = p[i];
                if (!secondPoint(from, to)) return cancelled();
            }
            if (m_ask == Ask::Distance) {
                // From 1,1,0 to 1,1,9 the distance is 9, or 0 with flag 64, and checked then
                // judges that zero.
                double dz = flag(kIgnoreZ) ? 0.0 : to[2] - from[2];
                return checked(std::sqrt((to[0] - from[0]) * (to[0] - from[0]) + (to[1] - from[1]) * (to[1] - from[1]) + dz * dz));
            }
            double direction = acutAngle(from, to);
            // ANGDIR plays no part for points: the direction is counter-clockwise from east, and
            // Angle subtracts ANGBASE and folds the difference.
            return checked(m_ask == Ask::Orient ? direction : ge_circle::foldAngle(direction - hostGetVarReal(L"ANGBASE")));
        }
        case Ask::String: {
            Reply r;
            r.text = pointText(p);
            return answer(r);
        }
        case Ask::Real:
        case Ask::Int:
        case Ask::Kword:
            break;
        }
        return refuseWith(invalidMessage(m_ask, !m_settings.keywords.empty()));
    }

    // The second point of a distance or angle shown by two points; false on a cancel.
    bool secondPoint(const double first[3], double second[3]) {
        // Makes @ in the second answer relative to the first point: after 0,0 the text @0,7 means
        // 0,7.
        hostSetVarPoint(L"LASTPOINT", first);
        const std::wstring prompt = L"\nSpecify second point: ";
        echo(prompt);
        while (true) {
            InputEntry e = hostTakeWaitInput();
            std::optional<std::array<double, 3>> p;
            if (e.kind == InputEntry::Kind::Cancel) {
                echo(L"*Cancel*");
                return false;
            }
            if (e.kind == InputEntry::Kind::CursorMove || e.kind == InputEntry::Kind::KeyPress) continue;
            if (isPointEntry(e)) {
                echo(pointText(e.point));
                p = std::array<double, 3>{e.point[0], e.point[1], e.point[2]};
            } else if (e.kind == InputEntry::Kind::Text) {
                echo(e.text);
                p = parsePointText(e.text, currentPointTextSettings());
            }
            // Enter and unreadable text leave p empty and lead to the message and the question
            // again; only a point or a cancel ends this loop.
            if (p) {
                for (int i = 0; i < 3; ++i) second[i] = (*p)[i];
                return true;
            }
            echo(L"\n" + promptMessage(PromptMessage::InvalidPoint, prompt) + prompt);
        }
    }

    Ask m_ask;
    // Kept as the caller's pointer and read when a point arrives, so the array must stay valid
    // until run returns. Null means that no base was given.
    const double* m_base;
    std::wstring m_prompt;
    std::wstring m_shown;
    PromptSettings m_settings;
    bool m_blankEnds = false;
};

// The length includes the terminator: "toolong" in a buffer of 4 becomes "too" and reports
// truncation, while "too" fits exactly. A null buffer or zero length gives RTERROR although the
// entry has already been used.
int copyReply(const std::wstring& text, ACHAR* result, size_t length) {
    if (!result || length == 0) return RTERROR;
    size_t n = std::min(text.size(), length - 1);
    std::wmemcpy(result, text.data(), n);
    result[n] = 0;
    return n < text.size() ? RTINPUTTRUNCATED : RTNORM;
}

// The result is written only on RTNORM, so after Enter, a keyword or a cancel the caller's point
// keeps its old value.
int pointPrompt(Ask ask, const ads_point base, const ACHAR* prompt, ads_point result) {
    Reply r = Prompt(ask, base, prompt).run();
    if (r.status == RTNORM && result) {
        for (int i = 0; i < 3; ++i) result[i] = r.point[i];
    }
    return r.status;
}

int numberPrompt(Ask ask, const ads_point base, const ACHAR* prompt, ads_real* result) {
    Reply r = Prompt(ask, base, prompt).run();
    if (r.status == RTNORM && result) *result = r.number;
    return r.status;
}

}  // namespace

int acedInitGet(int flags, const ACHAR* keywords) {
    // Both settings are replaced together; a null list drops keywords left by an earlier call that
    // no prompt has taken.
    PromptSettings& pending = state().pending;
    pending.flags = flags;
    pending.keywords = keywords ? parseKeywordList(keywords) : std::vector<PromptKeyword>{};
    return RTNORM;
}

PromptSettings hostTakeInitGet() {
    PromptSettings taken = std::move(state().pending);
    // Moving empties no plain int, so without this reset the flags would also apply to the
    // following prompt.
    state().pending = PromptSettings{};
    return taken;
}

void hostSetLastInput(const std::wstring& text) { state().lastInput = text; }

int acedGetPoint(const ads_point base, const ACHAR* prompt, ads_point result) {
    return pointPrompt(Ask::Point, base, prompt, result);
}

int acedGetCorner(const ads_point base, const ACHAR* prompt, ads_point result) {
    return pointPrompt(Ask::Corner, base, prompt, result);
}

int acedGetDist(const ads_point base, const ACHAR* prompt, ads_real* result) {
    return numberPrompt(Ask::Distance, base, prompt, result);
}

int acedGetAngle(const ads_point base, const ACHAR* prompt, ads_real* result) {
    return numberPrompt(Ask::Angle, base, prompt, result);
}

int acedGetOrient(const ads_point base, const ACHAR* prompt, ads_real* result) {
    return numberPrompt(Ask::Orient, base, prompt, result);
}

int acedGetReal(const ACHAR* prompt, ads_real* result) { return numberPrompt(Ask::Real, nullptr, prompt, result); }

int acedGetInt(const ACHAR* prompt, int* result) {
    Reply r = Prompt(Ask::Int, nullptr, prompt).run();
    // The cast loses nothing, because integerFrom lets through only whole numbers from -32768 to
    // 32767.
    if (r.status == RTNORM && result) *result = static_cast<int>(r.number);
    return r.status;
}

int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result, size_t length) {
    Reply r = Prompt(Ask::String, nullptr, prompt).run(cronly == 0);
    if (r.status != RTNORM) return r.status;
    return copyReply(r.text, result, length);
}

int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result) {
    return acedGetString(cronly, prompt, result, kDefaultReplyLength);
}

int acedGetKword(const ACHAR* prompt, ACHAR* result, size_t length) {
    Reply r = Prompt(Ask::Kword, nullptr, prompt).run();
    // Enter empties the buffer, so a caller that looks only at the text does not find an earlier
    // keyword there.
    if (r.status == RTNONE && result && length) result[0] = 0;
    if (r.status != RTNORM) return r.status;
    // Stored before copying, so acedGetInput can still give the full reply when this buffer is too
    // short.
    state().lastInput = r.text;
    return copyReply(r.text, result, length);
}

int acedGetKword(const ACHAR* prompt, ACHAR* result) { return acedGetKword(prompt, result, kDefaultReplyLength); }

int acedGetInput(ACHAR* result, size_t length) { return copyReply(state().lastInput, result, length); }

int acedGetInput(ACHAR* result) { return acedGetInput(result, kDefaultReplyLength); }
