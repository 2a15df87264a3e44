// Running token runs: splitting them into commands, telling reactors, keeping CMDNAMES
// and CMDACTIVE, opening an undo step per command, and recording every run.
#include "ads/commands/command_processor.h"

#include <cstdarg>
#include <functional>
#include <utility>

#include "ads/commands/command_context.h"
#include "ads/commands/command_registry.h"
#include "ads/commands/command_settings_undo.h"
#include "ads/commands/setvar_command.h"
#include "ads/commands/undo_control.h"
#include "ads/lisp_function_table.h"
#include "ads/sysvar_table.h"
#include "ads/sysvars.h"
#include "db/db_database.h"
#include "db/undo/undo_controller.h"
#include "ed/document.h"
#include "ed/editor_reactor.h"
#include "ed/idle_work.h"
#include "ed/transcript.h"
#include "gi/display_update.h"
#include "lisp/lisp_engine.h"

namespace {

class CommandUndoStep;

struct CommandProcessorState {
    std::vector<CommandRunRecord> runs;
    std::vector<std::wstring> active;  // names of the commands running, outermost first
    int lispDepth = 0;
    // Runs whose acedCommandC callback is being asked for more tokens, innermost last.
    struct Refilling {
        CommandTokenStream* stream;
        size_t runIndex;
    };
    std::vector<Refilling> refilling;
    // The step of the outermost command or LISP input running, while it runs.
    CommandUndoStep* outermostStep = nullptr;
};

CommandProcessorState& state() { return curDoc()->part<CommandProcessorState>(); }

void publishActiveCommands() {
    CommandProcessorState& s = state();
    std::wstring names;
    for (const std::wstring& n : s.active) names += (names.empty() ? L"" : L"'") + n;
    hostSetVarString(L"CMDNAMES", names);
    int active = 0;
    if (!s.active.empty()) active |= 1;
    if (s.active.size() > 1) active |= 2;
    if (s.lispDepth > 0) active |= 32;
    hostSetVarInt(L"CMDACTIVE", active);
}

bool isEchoOn() { return hostGetVarInt(L"CMDECHO", 1) != 0; }

void noteCommandStarted(size_t runIndex, const std::wstring& name) {
    CommandProcessorState& s = state();
    if (runIndex < s.runs.size()) s.runs[runIndex].commands.push_back(name);
}

// The undo step of a command or of LISP input, from before it runs until it has ended,
// its reactors have been told and its changes displayed (what they change belongs to
// it), however it ends. A step opened inside another is part of the outer one, which
// records how to put back the drawing settings the whole of it changed.
class CommandUndoStep {
public:
    // keepEmpty false: nothing is kept when nothing changed (LISP input).
    CommandUndoStep(AcDbDatabase* db, const std::wstring& name, bool opens = true, bool keepEmpty = true)
        : m_db(opens ? db : nullptr), m_keepEmpty(keepEmpty) {
        if (!m_db) return;
        m_outermost = !m_db->undoController().inCommand();
        if (m_outermost) {
            m_before = DrawingSettings::current(m_db);
            m_state = &state();
            m_state->outermostStep = this;
        }
        m_db->undoController().beginStep(name);
    }
    ~CommandUndoStep() { close(); }
    bool wasOutermost() const { return m_outermost; }
    CommandUndoStep(const CommandUndoStep&) = delete;
    CommandUndoStep& operator=(const CommandUndoStep&) = delete;

    void close() {
        if (!m_db) return;
        AcDbDatabase* db = m_db;
        m_db = nullptr;
        // A drawing the step ran in may be gone (replaced by one opened meanwhile).
        if (!acDocManager->document(db)) return;
        if (m_state && m_state->outermostStep == this) m_state->outermostStep = nullptr;
        if (m_outermost) recordSettingsUndo(db, m_before);
        db->undoController().endStep(m_keepEmpty);
        if (m_outermost) storeUndoGroupOpen(db->undoController());
    }

    AcDbDatabase* database() const { return m_db; }
    // Before an undo or redo while the step runs: the settings changed so far go into the
    // step (an undo of the step takes them back with the rest).
    void settleSettings() {
        DrawingSettings now = DrawingSettings::current(m_db);
        recordSettingsUndo(m_db, m_before, now);
        m_before = std::move(now);
    }
    // After it: what it put back is not the step's change.
    void retakeSettings() { m_before = DrawingSettings::current(m_db); }

private:
    AcDbDatabase* m_db;
    bool m_keepEmpty;
    bool m_outermost = false;
    DrawingSettings m_before;
    CommandProcessorState* m_state = nullptr;
};

// What a command that ran out of memory did is taken back, never to be redone.
void takeBackFailedStep(AcDbDatabase* db) {
    db->undoController().undo(1);
    db->undoController().forgetRedo();
}

}  // namespace

void runUndoInCommand(AcDbDatabase* db, const std::function<void()>& rollBack) {
    CommandUndoStep* outer = state().outermostStep;
    if (outer && outer->database() != db) outer = nullptr;
    if (outer) outer->settleSettings();
    rollBack();
    if (outer) outer->retakeSettings();
}

namespace {

// LISP input typed at the command prompt (an expression, or a LISP command as
// "(C:NAME)"): editor reactors hear that LISP starts and how it ended, and CMDACTIVE
// shows it while it runs.
int evaluateLispInput(const std::wstring& firstLine, const std::function<int()>& evaluate) {
    AcEditor* editor = hostEditor();
    if (editor) editor->hostLispWillStart(firstLine.c_str());
    ++state().lispDepth;
    publishActiveCommands();
    const int rc = evaluate();
    --state().lispDepth;
    publishActiveCommands();
    if (editor) {
        if (rc == RTNORM) editor->hostLispEnded();
        else editor->hostLispCancelled();
    }
    gi::drawChangedEntities(curDoc()->database());
    return rc;
}

// A LISP command is one undo step, whatever commands it runs and however it ends; inside
// another command it is part of that command's step.
int runLispCommand(const std::wstring& name) {
    const std::wstring function = L"C:" + name;
    CommandUndoStep undoStep(curDoc()->database(), name);
    const int rc = evaluateLispInput(L"(" + function + L")", [&function] {
        resbuf* args = acutBuildList(RTSTR, function.c_str(), 0);
        resbuf* result = nullptr;
        const int invoked = acedInvoke(args, &result);
        acutRelRb(args);
        acutRelRb(result);
        return invoked;
    });
    undoStep.close();
    // Out of memory inside the command: what it did so far is taken back.
    if (hostTakeOutOfMemory()) {
        if (undoStep.wasOutermost()) takeBackFailedStep(curDoc()->database());
        return RTERROR;
    }
    return rc == RTNORM ? RTNORM : RTCAN;
}

// One command of the run, its name already taken from the stream.
int runCommand(const std::wstring& typed, CommandTokenStream& stream, size_t runIndex, bool echo) {
    const std::wstring name = commandGlobalName(typed);
    const BuiltInCommand* command = findBuiltInCommand(name);
    const bool isVariable = !command && findSysVarDef(name) != nullptr;
    if (!command && !isVariable) {
        if (hostHasDefunFunction(L"C:" + name) || lispHasFunction(L"C:" + name)) {
            noteCommandStarted(runIndex, name);
            if (echo) currentTranscript().append(L"\nCommand: " + typed);
            return runLispCommand(name);
        }
        currentTranscript().append(L"\nUnknown command \"" + name + L"\".  Press F1 for help.");
        return RTERROR;
    }
    noteCommandStarted(runIndex, name);
    if (echo) currentTranscript().append(L"\nCommand: " + typed);

    CommandProcessorState& s = state();
    s.active.push_back(name);
    publishActiveCommands();
    AcEditor* editor = hostEditor();
    if (editor) editor->hostCommandWillStart(name.c_str());

    CommandUndoStep undoStep(curDoc()->database(), name, isVariable || command->opensUndoStep);
    CommandContext ctx(stream, name, echo);
    // A built-in command that runs out of memory fails here, as a module function does at
    // its edge: said, failed, and what it did so far taken back below (by the outermost
    // command, which also takes back what ran out of memory inside it).
    if (undoStep.wasOutermost()) hostTakeOutOfMemory();
    CommandResult result = CommandResult::Failed;
    bool outOfMemory = false;
    try {
        result = isVariable ? setVariableFromAnswer(ctx, name) : command->run(ctx);
    } catch (const std::bad_alloc&) {
        currentTranscript().append(L"\nOut of memory: " + name + L" failed.");
        outOfMemory = true;
    }

    CommandProcessorState& after = state();
    if (!after.active.empty()) after.active.pop_back();
    publishActiveCommands();
    if (editor) {
        switch (result) {
            case CommandResult::Ended: editor->hostCommandEnded(name.c_str()); break;
            case CommandResult::Cancelled: editor->hostCommandCancelled(name.c_str()); break;
            case CommandResult::Failed: editor->hostCommandFailed(name.c_str()); break;
        }
    }
    // What the command (and what its reactors) changed is displayed.
    gi::drawChangedEntities(curDoc()->database());
    undoStep.close();
    if (undoStep.wasOutermost() && hostTakeOutOfMemory()) outOfMemory = true;
    if (outOfMemory) {
        if (undoStep.wasOutermost()) takeBackFailedStep(curDoc()->database());
        else hostNoteOutOfMemory();
        return RTERROR;
    }
    if (result == CommandResult::Cancelled) {
        currentTranscript().append(L"\n*Cancel*");
        return RTCAN;
    }
    return result == CommandResult::Ended ? RTNORM : RTERROR;
}

// The refill of a stream: asks the callback with the stream open for acedCommandC.
std::function<void()> refillBy(AcEdCoroutineCallback callback, void* data, CommandTokenStream& stream, size_t runIndex) {
    if (!callback) return nullptr;
    return [callback, data, &stream, runIndex] {
        state().refilling.push_back({&stream, runIndex});
        callback(data);
        state().refilling.pop_back();
    };
}

int runTokens(const std::vector<CommandToken>& tokens, bool echo, AcEdCoroutineCallback callback = nullptr,
              void* data = nullptr) {
    HostBusyScope busy;
    CommandProcessorState& s = state();
    const size_t runIndex = s.runs.size();
    CommandRunRecord record;
    record.tokens = tokens;
    s.runs.push_back(record);

    CommandTokenStream stream(tokens);
    stream.setRefill(refillBy(callback, data, stream, runIndex));
    int status = RTNORM;
    while (status == RTNORM && (!stream.done() || stream.refill())) {
        const CommandToken& t = stream.next();
        if (t.isEnter()) continue;  // Enter at the command prompt repeats nothing here
        if (!t.isText() || t.isPause()) {
            currentTranscript().append(L"\nInvalid input at the command prompt.");
            status = RTERROR;
            break;
        }
        status = runCommand(t.text, stream, runIndex, echo);
    }
    CommandProcessorState& after = state();
    if (runIndex < after.runs.size()) after.runs[runIndex].status = status;
    return status;
}

int runResbufs(const resbuf* rb) {
    std::vector<CommandToken> tokens;
    if (!commandTokensFromResbufs(rb, tokens)) return RTERROR;
    return runTokens(tokens, isEchoOn());
}

// Registers the LISP functions of the command line once, and the PAUSE symbol of each
// new document.
void putPauseSymbol() {
    resbuf* rb = acutBuildList(RTSTR, L"\\", 0);
    acedPutSym(L"PAUSE", rb);
    acutRelRb(rb);
}

int lispCommand(const resbuf* args, resbuf** result) {
    *result = nullptr;
    std::vector<CommandToken> tokens;
    for (const resbuf* rb = args; rb; rb = rb->rbnext) {
        if (rb->restype == RTNIL) continue;
        if (rb->restype == RTT) { tokens.push_back(CommandToken::makeText(L"T")); continue; }
        std::vector<CommandToken> one;
        if (rb->restype == RTLB) {
            // An entity pick (ename point) or a list the command cannot take.
            const resbuf* end = rb;
            int depth = 0;
            for (; end; end = end->rbnext) {
                if (end->restype == RTLB) ++depth;
                if (end->restype == RTLE && --depth == 0) break;
            }
            if (!end) return RTERROR;
            // A list of two or three numbers is a point.
            std::vector<double> numbers;
            bool allNumbers = true;
            for (const resbuf* p = rb->rbnext; p != end; p = p->rbnext) {
                if (p->restype == RTREAL) numbers.push_back(p->resval.rreal);
                else if (p->restype == RTSHORT) numbers.push_back(p->resval.rint);
                else if (p->restype == RTLONG) numbers.push_back(p->resval.rlong);
                else allNumbers = false;
            }
            if (allNumbers && (numbers.size() == 2 || numbers.size() == 3)) {
                tokens.push_back(CommandToken::makePoint(numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0.0,
                                                         numbers.size() == 3));
                rb = end;
                continue;
            }
            resbuf* copy = nullptr;
            resbuf** tail = &copy;
            for (const resbuf* p = rb; p != end->rbnext; p = p->rbnext) {
                *tail = acutCopyRb(p);
                tail = &(*tail)->rbnext;
            }
            const bool ok = commandTokensFromResbufs(copy, one);
            acutRelRb(copy);
            if (!ok) return RTERROR;
            rb = end;
        } else {
            resbuf single = *rb;
            single.rbnext = nullptr;
            if (!commandTokensFromResbufs(&single, one)) return RTERROR;
        }
        tokens.insert(tokens.end(), one.begin(), one.end());
    }
    if (tokens.empty()) return RTNORM;
    const int rc = runTokens(tokens, isEchoOn());
    return rc == RTCAN ? RTCAN : RTNORM;
}

const bool lispFunctionsRegistered = [] {
    lispRegisterFunction(L"command", lispCommand);
    lispRegisterFunction(L"command-s", [](const resbuf* args, resbuf** result) {
        const int rc = lispCommand(args, result);
        *result = rc == RTNORM ? acutBuildList(RTT, 0) : nullptr;
        return rc == RTCAN ? RTCAN : RTNORM;
    });
    DocumentLifecycleHooks hooks;
    hooks.created = [](AcApDocument*) { putPauseSymbol(); };
    acDocManager->addLifecycleHooks(hooks);
    return true;
}();

}  // namespace

int hostRunCommandTokens(const std::vector<CommandToken>& tokens, bool echo) { return runTokens(tokens, echo); }

int acedCommandS(int rtype, ...) {
    va_list args;
    va_start(args, rtype);
    std::vector<CommandToken> tokens;
    const bool ok = commandTokensFromArgs(rtype, args, tokens);
    va_end(args);
    if (!ok) return RTERROR;
    return runTokens(tokens, isEchoOn());
}

int acedCommand(int rtype, ...) {
    va_list args;
    va_start(args, rtype);
    std::vector<CommandToken> tokens;
    const bool ok = commandTokensFromArgs(rtype, args, tokens);
    va_end(args);
    if (!ok) return RTERROR;
    return runTokens(tokens, isEchoOn());
}

namespace {

// acedCommandC and acedCmdC: inside a callback asked for more tokens, the tokens go to
// the waiting run (and the new callback is asked next time); otherwise a new run.
int coroutineRun(AcEdCoroutineCallback callback, void* data, const std::vector<CommandToken>& tokens) {
    CommandProcessorState& s = state();
    if (!s.refilling.empty()) {
        const CommandProcessorState::Refilling target = s.refilling.back();
        target.stream->append(tokens);
        if (target.runIndex < s.runs.size()) {
            auto& recorded = s.runs[target.runIndex].tokens;
            recorded.insert(recorded.end(), tokens.begin(), tokens.end());
        }
        target.stream->setRefill(refillBy(callback, data, *target.stream, target.runIndex));
        return RTNORM;
    }
    return runTokens(tokens, isEchoOn(), callback, data);
}

}  // namespace

int acedCommandC(AcEdCoroutineCallback callback, void* data, int rtype, ...) {
    va_list args;
    va_start(args, rtype);
    std::vector<CommandToken> tokens;
    const bool ok = commandTokensFromArgs(rtype, args, tokens);
    va_end(args);
    if (!ok) return RTERROR;
    return coroutineRun(callback, data, tokens);
}

int acedCmdS(const resbuf* rb, bool, AcApDocument*) { return runResbufs(rb); }

int acedCmdC(AcEdCoroutineCallback callback, void* data, const resbuf* rb) {
    std::vector<CommandToken> tokens;
    if (!commandTokensFromResbufs(rb, tokens)) return RTERROR;
    return coroutineRun(callback, data, tokens);
}

int acedCmd(const resbuf* rb) { return runResbufs(rb); }

int hostExecuteCommandString(const std::wstring& text, bool echo) {
    size_t i = 0;
    int status = RTNORM;
    while (i < text.size()) {
        // A LISP expression: up to its closing parenthesis.
        while (i < text.size() && text[i] == L'\'' && i + 1 < text.size() && text[i + 1] == L'(') ++i;
        if (text[i] == L'(') {
            int depth = 0;
            size_t j = i;
            bool inString = false;
            for (; j < text.size(); ++j) {
                const wchar_t c = text[j];
                if (inString) {
                    if (c == L'\\') ++j;
                    else if (c == L'"') inString = false;
                    continue;
                }
                if (c == L'"') inString = true;
                else if (c == L'(') ++depth;
                else if (c == L')' && --depth == 0) break;
            }
            if (j >= text.size()) break;  // unfinished expression: not sent
            const std::wstring expression = text.substr(i, j - i + 1);
            const int rc = hostEvaluateLispInput(expression, echo);
            if (rc != RTNORM) status = rc;
            i = j + 1;
            // The blank or line end that submits the expression.
            if (i < text.size() && (text[i] == L' ' || text[i] == L'\n' || text[i] == L'\r')) ++i;
            continue;
        }
        // Words submitted by blanks and line ends, up to the next expression.
        std::vector<CommandToken> tokens;
        std::wstring word;
        size_t j = i;
        for (; j < text.size(); ++j) {
            const wchar_t c = text[j];
            if (c == L'(' && word.empty()) break;
            if (c == L'\r') continue;
            if (c == L' ' || c == L'\n' || c == L'\t') {
                tokens.push_back(CommandToken::makeText(word));
                word.clear();
                continue;
            }
            word += c;
        }
        i = j;
        if (!tokens.empty()) {
            const int rc = runTokens(tokens, echo);
            if (rc != RTNORM) status = rc;
        }
        if (j >= text.size()) break;
    }
    return status;
}

// LISP input is one undo step, as a command is.
int hostEvaluateLispInput(const std::wstring& expression, bool echo) {
    const std::wstring firstLine = expression.substr(0, expression.find(L'\n'));
    CommandUndoStep undoStep(curDoc()->database(), firstLine, true, false);
    return evaluateLispInput(firstLine, [&expression, echo] {
        if (echo) currentTranscript().append(L"\nCommand: " + expression);
        return lispEvaluate(expression);
    });
}

const std::vector<CommandRunRecord>& hostCommandRuns() { return state().runs; }

void hostClearCommandRuns() { state().runs.clear(); }
