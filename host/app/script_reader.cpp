// The walk through a script's lines and words: steps at the command prompt, answers for
// a waiting step.
#include "app/script_reader.h"

#include <utility>

#include "base/trim_blanks.h"
#include "win/text_files.h"

// Splits the script into lines once, then walks them with two cursors: m_next, the next unread
// line, and m_words, what remains of the typed line taken last. nextStep and nextAnswer advance
// the same cursors, so the order of calls decides whether a word is a command or an answer. After
// a Command step the caller must draw only as many answers as that command asks for, because the
// words left over are read as commands.
ScriptReader::ScriptReader(const std::wstring& script, CommandNameTest isCommandName)
    : m_lines(winSplitLines(script)), m_isCommandName(std::move(isCommandName)) {}

bool ScriptReader::takeTypedLine() {
    while (m_next < m_lines.size() && isScriptComment(m_lines[m_next])) ++m_next;
    if (m_next >= m_lines.size()) return false;
    const std::wstring& line = m_lines[m_next];
    // Comments stay passed over even when this returns false, so nextStep then finds m_next on a
    // line that is no comment.
    if (startsLispExpression(line) || isQueuedInputLine(line)) return false;
    std::vector<ScriptToken> words = typedLineTokens(line);
    m_words.assign(words.begin(), words.end());
    m_wordsLine = static_cast<int>(++m_next);
    return true;
}

ScriptStep ScriptReader::nextStep() {
    ScriptStep step;
    for (;;) {
        while (!m_words.empty()) {
            const ScriptToken word = m_words.front();
            m_words.pop_front();
            if (isEnterToken(word)) continue;  // an Enter at the command prompt does nothing
            step.line = m_wordsLine;
            step.text = word.text;
            if (word.quoted || !m_isCommandName(word.text)) {
                step.kind = ScriptStep::Kind::UnknownCommand;
                m_words.clear();
                return step;
            }
            step.kind = ScriptStep::Kind::Command;
            return step;
        }
        if (takeTypedLine()) continue;
        if (m_next >= m_lines.size()) {
            step.kind = ScriptStep::Kind::End;
            return step;
        }
        const std::wstring& line = m_lines[m_next++];
        // Such a line also passes isQueuedInputLine, or takeTypedLine would have split it into
        // words, so this test and the grip test must come before the queued one.
        if (isUserActionLine(line)) {
            step.kind = ScriptStep::Kind::UserAction;
            step.line = static_cast<int>(m_next);
            step.text = hostTrimBlanks(line);
            return step;
        }
        if (isGripActionLine(line)) {
            step.kind = ScriptStep::Kind::GripEdit;
            step.line = static_cast<int>(m_next);
            step.text = hostTrimBlanks(line);
            return step;
        }
        if (isQueuedInputLine(line)) {
            for (InputEntry entry : queuedInputEntries(line)) {
                entry.line = static_cast<int>(m_next);
                step.queuedAnswers.push_back(entry);
            }
            continue;
        }
        // A LISP expression, continued until its parentheses balance.
        step.kind = ScriptStep::Kind::Lisp;
        step.line = static_cast<int>(m_next);
        step.text = line;
        LispTextScan scan;
        // Lines are joined unexamined here, so a comment or '>' line inside an open expression
        // becomes part of its text. If the script ends first, the unbalanced text is returned as
        // it stands.
        while (!scan.complete(step.text) && m_next < m_lines.size()) {
            step.text += L'\n';
            step.text += m_lines[m_next++];
        }
        return step;
    }
}

std::optional<InputEntry> ScriptReader::nextAnswer() {
    // On nullopt the refused line stays unread, and the following nextStep takes it up.
    if (m_words.empty() && !takeTypedLine()) return std::nullopt;
    const ScriptToken word = m_words.front();
    m_words.pop_front();
    InputEntry entry = inputEntryForToken(word);
    entry.line = m_wordsLine;
    return entry;
}

std::wstring ScriptReader::lineText(int line) const {
    if (line < 1 || static_cast<size_t>(line) > m_lines.size()) return L"";
    return hostTrimBlanks(m_lines[static_cast<size_t>(line) - 1]);
}
