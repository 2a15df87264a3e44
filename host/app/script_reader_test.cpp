// The script reader against scripts written as for the host: which words start commands,
// which answer them, where LISP runs, which words name no command, with line numbers.
// Stand-in commands take their answers straight from the reader: LINE and -LAYER until
// an Enter, CIRCLE two, TEXT four, U none.
#include "app/script_reader.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <map>
#include <string>

#include "win/case_fold.h"

namespace {

// Runs the reader as a host would, writes what it gives as one line of text, and compares that
// with the expected text for a table of scripts. walk asks nextStep for a step and, for a command,
// calls nextAnswer as often as kAnswerCounts says, so these counts decide where one command ends
// and the next begins. The same map backs isStandInCommand, which the reader uses to tell commands
// from unknown words. Its keys are upper case because both lookups fold the typed name first.
const std::map<std::wstring, int> kAnswerCounts = {
    {L"LINE", -1}, {L"-LAYER", -1}, {L"CIRCLE", 2}, {L"TEXT", 4}, {L"U", 0},  // -1: until Enter
};

bool isStandInCommand(const std::wstring& typed) { return kAnswerCounts.count(winUpperCase(typed)) > 0; }

// Texts go in brackets so that a word kept as text, such as [U], stands apart from a number or a
// point. A point shows x and y only, and %g writes 10.0 as 10, which keeps the expected strings
// short.
std::wstring entryText(const InputEntry& e) {
    wchar_t buffer[64];
    switch (e.kind) {
    case InputEntry::Kind::Point: std::swprintf(buffer, 64, L"%g,%g", e.point[0], e.point[1]); return buffer;
    case InputEntry::Kind::Number: std::swprintf(buffer, 64, L"%g", e.number); return buffer;
    case InputEntry::Kind::Enter: return L"⏎";
    default: return L"[" + e.text + L"]";
    }
}

// What the script does, step by step: "line COMMAND(answers)", "line ✗" when an answer
// was missing (the command cancels), "line LISP:text", "line unknown WORD", and the
// answers queued by '>' lines as "queued(...)" before the step they serve.
std::wstring walk(const std::wstring& script) {
    ScriptReader reader(script, isStandInCommand);
    std::wstring steps;
    for (;;) {
        ScriptStep step = reader.nextStep();
        // Handled before the End check, so that answers queued after the last step still show: a
        // script closing with the line "> 1,2" ends in "queued(1,2) ".
        if (!step.queuedAnswers.empty()) {
            std::wstring queued;
            for (const InputEntry& e : step.queuedAnswers) queued += (queued.empty() ? L"" : L" ") + entryText(e);
            steps += L"queued(" + queued + L") ";
        }
        if (step.kind == ScriptStep::Kind::End) break;
        steps += std::to_wstring(step.line) + L" ";
        // Steps that are not commands draw no answers in this walk, so the typed lines after them
        // are read as commands by the next nextStep.
        if (step.kind == ScriptStep::Kind::Lisp) {
            steps += L"LISP:" + step.text + L" | ";
            continue;
        }
        if (step.kind == ScriptStep::Kind::UnknownCommand) {
            steps += L"unknown " + step.text + L" | ";
            continue;
        }
        if (step.kind == ScriptStep::Kind::GripEdit) {
            steps += L"grip:" + step.text + L" | ";
            continue;
        }
        if (step.kind == ScriptStep::Kind::UserAction) {
            steps += L"user:" + step.text + L" | ";
            continue;
        }
        // at() throws for a name not in the map, but a Command step has already passed
        // isStandInCommand, which looks up the same folded name.
        const int count = kAnswerCounts.at(winUpperCase(step.text));
        std::wstring answers;
        // With a count of 2, CIRCLE 5,5 3 stops after the 3 and leaves the rest unread. With 0, U
        // never calls nextAnswer. With -1, only an Enter or a missing answer ends the loop.
        for (int taken = 0; count < 0 || taken < count; ++taken) {
            auto answer = reader.nextAnswer();
            if (!answer) {
                answers += answers.empty() ? L"✗" : L" ✗";
                break;
            }
            answers += (answers.empty() ? L"" : L" ") + entryText(*answer);
            // Tested after the entry is appended, so the closing Enter shows as ⏎ in the result.
            if (count < 0 && answer->kind == InputEntry::Kind::Enter) break;
        }
        steps += step.text + L"(" + answers + L") | ";
    }
    return steps;
}

TEST(ScriptReaderTest, ClassicScriptsGiveTheirCommandsAndAnswers) {
    struct Case {
        const char* name;
        const wchar_t* script;
        // Compared whole, so the separator after the last step counts, and a command keeps the
        // case it was typed in: "line" in the script is "line" here.
        const wchar_t* steps;
    } cases[] = {
        {"a blank line is Enter", L"LINE\n0,0\n10,0\n\nCIRCLE\n5,5\n3\n",
         L"1 LINE(0,0 10,0 ⏎) | 5 CIRCLE(5,5 3) | "},
        {"a line's closing blank is Enter", L"LINE 0,0 10,0 \nCIRCLE 5,5 3\n",
         L"1 LINE(0,0 10,0 ⏎) | 2 CIRCLE(5,5 3) | "},
        {"several closing blanks are one Enter", L"LINE 0,0 10,0 \t  \nCIRCLE 5,5 3",
         L"1 LINE(0,0 10,0 ⏎) | 2 CIRCLE(5,5 3) | "},
        {"\"\" is Enter, runs of blanks one separator, the next command on the same line",
         L"line   0,0\t10,0 \"\"   circle 5,5 3\n", L"1 line(0,0 10,0 ⏎) | 1 circle(5,5 3) | "},
        {"U after a command", L"CIRCLE 5,5 3\nU\n", L"1 CIRCLE(5,5 3) | 2 U() | "},
        {"U is an answer while LINE waits", L"LINE 0,0 10,0\nU\n20,0 \"\"\n", L"1 LINE(0,0 10,0 [U] 20,0 ⏎) | "},
        {"a misspelt command after another", L"LINE 0,0 10,0 \"\"\nCIRLCE 5,5 3\nCIRCLE 1,1 1\n",
         L"1 LINE(0,0 10,0 ⏎) | 2 unknown CIRLCE | 3 CIRCLE(1,1 1) | "},
        {"a misspelt command right after the last answer", L"LINE 0,0 10,0 \"\" CIRLCE 5,5 3\n",
         L"1 LINE(0,0 10,0 ⏎) | 1 unknown CIRLCE | "},
        {"a LISP expression between commands", L"CIRCLE 5,5 3\n(setq a\n  1)\nU\n",
         L"1 CIRCLE(5,5 3) | 2 LISP:(setq a\n  1) | 4 U() | "},
        {"a waiting command is not given a LISP line", L"LINE 0,0 10,0\n(princ)\n",
         L"1 LINE(0,0 10,0 ✗) | 2 LISP:(princ) | "},
        {"nor the end of the script", L"CIRCLE 5,5", L"1 CIRCLE(5,5 ✗) | "},
        {"Chinese texts in quotes", L"TEXT 0,0 5 0 \"比例 1:1\"\n-layer m 图框 \"\"\n",
         L"1 TEXT(0,0 5 0 [比例 1:1]) | 2 -layer([m] [图框] ⏎) | "},
        {"blank lines at the command prompt and comments among answers",
         L"\n  \nLINE 0,0\n; the end point\n10,0\n\n\n\nU\n", L"3 LINE(0,0 10,0 ⏎) | 9 U() | "},
        {"a form feed is white space", L"LINE 0,0 10,0\n\f\nCIRCLE\f5,5 3\n",
         L"1 LINE(0,0 10,0 ⏎) | 3 CIRCLE(5,5 3) | "},
        {"a quoted first word names no command", L"\"LINE\" 0,0\nU\n", L"1 unknown LINE | 2 U() | "},
        {"answers queued by '>' lines", L"> 7 \"\"\n(princ)\n> 1,2\n", L"queued(7 ⏎) 2 LISP:(princ) | queued(1,2) "},
        {"a '>' line is not given to a waiting command", L"LINE 0,0\n> 5\nU\n",
         L"1 LINE(0,0 ✗) | queued(5) 3 U() | "},
        {"a grip line is a step of its own, not an answer", L"LINE 0,0\n  >> grip 1,1 2,2 3,3\nU\n",
         L"1 LINE(0,0 ✗) | 2 grip:>> grip 1,1 2,2 3,3 | 3 U() | "},
        {"a user action is a step of its own that takes the answers queued before it",
         L"> 7\n >! dblclick 1,1\nU\n", L"queued(7) 2 user:>! dblclick 1,1 | 3 U() | "},
        {"a blank inside a quote left open is text", L"TEXT 0,0 5 0 \"a b \nU",
         L"1 TEXT(0,0 5 0 [a b ]) | 2 U() | "},
    };
    // EXPECT_EQ lets the remaining rows run after a mismatch, and the name tells which row failed.
    for (const auto& c : cases) EXPECT_EQ(walk(c.script), c.steps) << c.name;
}

}  // namespace
