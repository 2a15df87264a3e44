// The input loop of single-entity picks (see entity_pick_input.h).
#include "ads/selection/entity_pick_input.h"

#include "ads/input_queue.h"
#include "ads/prompt_point_text.h"
#include "ads/prompts.h"
#include "ads/resbuf.h"
#include "ads/selection/selection_scan.h"
#include "ads/sysvars.h"
#include "db/db_database.h"
#include "db/db_handle.h"
#include "ed/transcript.h"
#include "ed/wait_input.h"

namespace selection {
namespace {

constexpr int kNoNull = 1;
constexpr int kArbitrary = 128;

void echo(const std::wstring& text) { currentTranscript().append(text); }

PickAnswer pickAt(const double user[3]) {
    PickAnswer a;
    a.status = RTNORM;
    for (int i = 0; i < 3; ++i) a.user[i] = user[i];
    a.world = userToWorld(user);
    return a;
}

PickAnswer keyword(const std::wstring& text) {
    hostSetLastInput(text);
    PickAnswer a;
    a.status = RTKWORD;
    return a;
}

}  // namespace

void setPickErrno(int code) { hostSetVarInt(L"ERRNO", code); }

PickAnswer takeEntityPick(const wchar_t* prompt, const wchar_t* defaultPrompt) {
    const PromptSettings settings = hostTakeInitGet();
    const std::wstring shown = prompt ? prompt : defaultPrompt;
    echo(shown);
    auto askAgain = [&](const std::wstring& message) {
        echo(L"\n" + message);
        echo(!shown.empty() && shown.front() == L'\n' ? shown : L"\n" + shown);
    };
    using K = InputEntry::Kind;
    while (true) {
        const InputEntry e = hostTakeWaitInput();
        switch (e.kind) {
        case K::Cancel: {
            echo(L"*Cancel*");
            PickAnswer a;
            a.status = RTCAN;
            return a;
        }
        case K::Enter: {
            if (settings.flags & kNoNull) {
                askAgain(L"*Invalid selection*");
                continue;
            }
            PickAnswer a;
            a.status = RTERROR;
            setPickErrno(52);
            return a;
        }
        case K::Point:
        case K::PickAt: return pickAt(e.point);
        case K::PickHandle: {
            PickAnswer a = pickAt(e.point);
            a.byHandle = true;
            if (AcDbDatabase* db = selectionDatabase())
                if (db->getAcDbObjectId(a.handleEntity, false, AcDbHandle(e.text.c_str())) != Acad::eOk)
                    a.handleEntity = AcDbObjectId();
            return a;
        }
        case K::Text:
        case K::Keyword: {
            echo(e.text);
            if (auto global = matchKeyword(settings.keywords, e.text)) return keyword(*global);
            if (e.kind == K::Text)
                if (auto p = parsePointText(e.text, currentPointTextSettings())) return pickAt(p->data());
            if (settings.flags & kArbitrary) return keyword(e.text);
            askAgain(L"*Invalid selection*");
            continue;
        }
        case K::CursorMove:
        case K::KeyPress:
        case K::MouseButton: continue;
        case K::Number:
        case K::DialogAction: askAgain(L"*Invalid selection*"); continue;
        }
    }
}

}  // namespace selection
