// A command's selection answers: its run's tokens first, then the user.
#include "ads/commands/command_selection_answers.h"

#include "ads/commands/command_context.h"
#include "ads/commands/selection_set_reader.h"
#include "ads/resbuf.h"
#include "ads/selection/selection_scan.h"
#include "db/entlist/entity_lists.h"

namespace {

// Feeds a selection prompt from the tokens of the running command and turns to the user when they
// run out or a pause is due. Each call to next settles which source answers and keeps that in
// m_fromUser; point, giveBack and note then follow the same source, so they belong after the next
// call they refer to. Complaints go to the command context whichever source answered.
std::wstring withoutLineBreak(const std::wstring& prompt) {
    return !prompt.empty() && prompt[0] == L'\n' ? prompt.substr(1) : prompt;
}

}  // namespace

selection::SelectionAnswer CommandSelectionAnswers::next(const std::wstring& prompt) {
    CommandTokenStream& stream = m_ctx.m_stream;
    // The order matters: refill is tried only once the stream is done, and takePause is asked only
    // when a token is there to look at.
    m_fromUser = (stream.done() && !stream.refill()) || m_ctx.takePause();
    if (m_fromUser) return m_user.next(prompt);

    selection::SelectionAnswer answer;
    const CommandToken t = stream.next();
    m_ctx.echoAnswer(withoutLineBreak(prompt), t.echoText());
    switch (t.kind) {
        case CommandToken::Kind::Text:
            answer.entry = t.isEnter() ? InputEntry::makeEnter() : InputEntry::makeText(t.text);
            break;
        case CommandToken::Kind::Ename:
        // A pick answers just as a bare entity name does; the point it carries is not used here.
        case CommandToken::Kind::EntityPick: {
            AcDbObjectId id;
            ads_name n = {t.name[0], t.name[1]};
            acdbGetObjectId(id, n);
            answer.kind = selection::SelectionAnswer::Kind::Entities;
            answer.entities.push_back(id);
            break;
        }
        case CommandToken::Kind::Pickset: {
            ads_name n = {t.name[0], t.name[1]};
            answer.kind = hostReadSelectionSet(n, answer.entities) ? selection::SelectionAnswer::Kind::Entities
                                                                   : selection::SelectionAnswer::Kind::Invalid;
            break;
        }
        case CommandToken::Kind::Point:
            answer.entry = InputEntry::makePoint(t.point[0], t.point[1], t.point[2]);
            break;
        default: answer.kind = selection::SelectionAnswer::Kind::Invalid;
    }
    return answer;
}

int CommandSelectionAnswers::point(const double* base, bool corner, const std::wstring& prompt, bool offerUndo,
                                   double out[3]) {
    if (m_fromUser) return m_user.point(base, corner, prompt, offerUndo, out);
    // The base point and the corner flag matter only to the user's prompt. "Undo" is the one
    // keyword offered here, so RTKWORD needs no text with it.
    const CommandAnswer a = m_ctx.point(withoutLineBreak(prompt), offerUndo ? L"Undo" : L"");
    switch (a.kind) {
        // The context's point is converted from world to user coordinates before it is handed out.
        case CommandAnswer::Kind::Point: selection::worldToUser(a.point, out); return RTNORM;
        case CommandAnswer::Kind::Enter: return RTNONE;
        case CommandAnswer::Kind::Keyword: return RTKWORD;
        default: return RTCAN;
    }
}

bool CommandSelectionAnswers::giveBack() {
    if (m_fromUser) return false;
    // Takes back the token that next consumed, so that it can be read again by whatever follows
    // the selection.
    m_ctx.m_stream.pushBack();
    return true;
}

void CommandSelectionAnswers::note(const std::wstring& text) {
    if (m_fromUser)
        m_user.note(text);
    else
        m_ctx.message(text);
}

void CommandSelectionAnswers::complain(const std::wstring& text) { m_ctx.error(text); }
