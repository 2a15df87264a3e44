// Script syntax: line kinds, LISP expressions over several lines, tokens and the input
// entries they become.
#include <gtest/gtest.h>

#include "app/script_syntax.h"
#include "mfc/win_messages.h"

#include <string>
#include <vector>

namespace {

// Feeds literal script lines to the parsing functions and compares what comes back with expected
// values. A line is classified by its leading characters, LISP text is checked for balanced
// parentheses, and other text is split into tokens that become InputEntry values. Lines marked
// with ">", ">>" or ">!" then carry queued answers, dialog or grip actions, and double clicks.
// Each test builds its own data, and only the line-by-line LISP test carries parser state from one
// call to the next.
TEST(ScriptSyntaxTest, LineKinds) {
    struct Case {
        const wchar_t* line;
        bool blank, comment, lisp;
    } cases[] = {
        {L"", true, false, false},
        {L"  \t", true, false, false},
        {L"\f", true, false, false},
        {L" \v\f\r", true, false, false},
        {L"\f; a note", false, true, false},
        {L"; a note", false, true, false},
        {L"   ;indented note", false, true, false},
        {L"(princ)", false, false, true},
        {L"  (setq a 1)", false, false, true},
        {L"LINE 0,0 10,0 \"\"", false, false, false},
        {L"'(1 2)", false, false, false},
    };
    // Each row is put to all three predicates, so the table also fixes that the kinds exclude each
    // other. A form feed alone is blank, yet before a semicolon it is just indentation of a
    // comment. The last two rows are none of the three: a quoted list does not count as a LISP
    // expression.
    for (const auto& c : cases) {
        EXPECT_EQ(isBlankScriptLine(c.line), c.blank) << c.line;
        EXPECT_EQ(isScriptComment(c.line), c.comment) << c.line;
        EXPECT_EQ(startsLispExpression(c.line), c.lisp) << c.line;
    }
}

// Parentheses count only outside strings and comments. In "(princ ; )" the closing one belongs to
// the comment, so the text stays open until a further ")" follows on the next line. An escaped
// quote does not end a string, an unclosed string keeps the text incomplete, and a surplus ")"
// still counts as complete.
TEST(ScriptSyntaxTest, LispTextIsCompleteWhenParenthesesBalance) {
    struct Case {
        const wchar_t* text;
        bool complete;
    } cases[] = {
        {L"(princ)", true},
        {L"(defun f ()", false},
        {L"(defun f ()\n (princ))", true},
        {L"(princ \")\"", false},
        {L"(princ \"(\")", true},
        {L"(princ \"a\\\"(\")", true},
        {L"(princ ; )\n", false},
        {L"(princ ; )\n)", true},
        {L"(princ \"unclosed)", false},
        {L"(a))", true},
    };
    for (const auto& c : cases) EXPECT_EQ(lispTextComplete(c.text), c.complete) << c.text;
}

// Read on line by line, a text gets the answer a whole reading gives at every length,
// whatever the last line left open (a string, an escape at its end, a comment).
TEST(ScriptSyntaxTest, LispTextReadOnLineByLineAnswersAsAWholeReading) {
    // In the second text the character after the trailing backslash is the joining newline, not
    // the quote that starts the next line, so that quote can close the string.
    const std::vector<std::vector<std::wstring>> texts = {
        {L"(defun f ()", L" (princ \"a;b\")", L" )"},
        {L"(princ \"ends with \\", L"\")", L")"},
        {L"(a ; a comment (", L"b", L")"},
        {L"(princ \"two", L"lines\"", L")", L"(extra"},
        {L"))", L"((", L")"},
    };
    for (const auto& lines : texts) {
        // One scan serves all the lines of a text, and the next text needs a fresh one.
        LispTextScan scan;
        std::wstring text;
        for (const std::wstring& line : lines) {
            // The newline matters to the result: without it the comment in the third text would
            // swallow the "b" and ")" that follow.
            if (!text.empty()) text += L'\n';
            text += line;
            // The scan gets the whole text so far, not just the new line. This proves only that
            // both readings agree; the right answers themselves are fixed by the table in the test
            // before.
            EXPECT_EQ(scan.complete(text), lispTextComplete(text)) << text;
        }
    }
}

TEST(ScriptSyntaxTest, CommandLineTokens) {
    // Runs of spaces and a tab separate tokens, while an empty pair of quotes is a token of its
    // own, giving five here.
    auto tokens = tokenizeCommandLine(L"  ZRVXH  \"two words\" \"\" 10,20\tabc ");
    ASSERT_EQ(tokens.size(), 5u);
    EXPECT_EQ(tokens[0].text, L"ZRVXH");
    EXPECT_FALSE(tokens[0].quoted);
    EXPECT_EQ(tokens[1].text, L"two words");
    EXPECT_TRUE(tokens[1].quoted);
    EXPECT_EQ(tokens[2].text, L"");
    EXPECT_TRUE(tokens[2].quoted);
    EXPECT_EQ(tokens[3].text, L"10,20");
    EXPECT_EQ(tokens[4].text, L"abc");
    // A missing closing quote lets the token run to the end of the line.
    auto unclosed = tokenizeCommandLine(L"a \"b c");
    ASSERT_EQ(unclosed.size(), 2u);
    EXPECT_EQ(unclosed[1].text, L"b c");
    EXPECT_TRUE(tokenizeCommandLine(L"   ").empty());
}

TEST(ScriptSyntaxTest, TokensBecomeInputEntries) {
    using K = InputEntry::Kind;
    // For a Number row, x holds the expected number and y and z are not compared.
    struct Case {
        ScriptToken token;
        K kind;
        double x, y, z;
        const wchar_t* text;
    } cases[] = {
        {{L"", true}, K::Enter, 0, 0, 0, L""},
        {{L"10,20", false}, K::Point, 10, 20, 0, L""},
        {{L"-1.5,2e1,3", false}, K::Point, -1.5, 20, 3, L""},
        {{L"2.5", false}, K::Number, 2.5, 0, 0, L""},
        {{L"-7", false}, K::Number, -7, 0, 0, L""},
        {{L"abc", false}, K::Text, 0, 0, 0, L"abc"},
        {{L"10,20", true}, K::Text, 0, 0, 0, L"10,20"},
        {{L"@10,0", false}, K::Text, 0, 0, 0, L"@10,0"},
        {{L"10<45", false}, K::Text, 0, 0, 0, L"10<45"},
        {{L"1,2,3,4", false}, K::Text, 0, 0, 0, L"1,2,3,4"},
        {{L"1,", false}, K::Text, 0, 0, 0, L"1,"},
        {{L"1,a", false}, K::Text, 0, 0, 0, L"1,a"},
        {{L"e", false}, K::Text, 0, 0, 0, L"e"},
        {{L"序号", false}, K::Text, 0, 0, 0, L"序号"},
    };
    // An unquoted token is a point only with two or three plain numbers: "-1.5,2e1,3" gives -1.5,
    // 20, 3, and a missing z is 0. Four numbers, an empty part, "@10,0" and "10<45" stay text, as
    // does anything non-empty in quotes.
    for (const auto& c : cases) {
        InputEntry e = inputEntryForToken(c.token);
        EXPECT_EQ(e.kind, c.kind) << c.token.text;
        if (c.kind == K::Point) {
            EXPECT_DOUBLE_EQ(e.point[0], c.x) << c.token.text;
            EXPECT_DOUBLE_EQ(e.point[1], c.y) << c.token.text;
            EXPECT_DOUBLE_EQ(e.point[2], c.z) << c.token.text;
        } else if (c.kind == K::Number) {
            EXPECT_DOUBLE_EQ(e.number, c.x) << c.token.text;
        } else if (c.kind == K::Text) {
            EXPECT_EQ(e.text, c.text);
        }
    }
}

}  // namespace

TEST(ScriptSyntaxTest, QueuedInputLinesGiveAnswersAndDialogActions) {
    // The mark may be indented but must come before any other word.
    EXPECT_TRUE(isQueuedInputLine(L"  > 1,2"));
    EXPECT_FALSE(isQueuedInputLine(L"LINE > 1,2"));
    auto answers = queuedInputEntries(L"> 10,20 5 \"\" Yes");
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0].kind, InputEntry::Kind::Point);
    EXPECT_EQ(answers[1].kind, InputEntry::Kind::Number);
    EXPECT_EQ(answers[2].kind, InputEntry::Kind::Enter);
    EXPECT_EQ(answers[3].text, L"Yes");
    // After ">>" the whole line makes one entry, split into action, target and value; quotes keep
    // the spaces of the value together.
    auto action = queuedInputEntries(L">> set 1001 \"M10 x 1\"");
    ASSERT_EQ(action.size(), 1u);
    EXPECT_EQ(action[0].kind, InputEntry::Kind::DialogAction);
    EXPECT_EQ(action[0].text, L"set");
    EXPECT_EQ(action[0].target, L"1001");
    EXPECT_EQ(action[0].value, L"M10 x 1");
    auto bare = queuedInputEntries(L">>accept");
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(bare[0].text, L"accept");
    EXPECT_TRUE(bare[0].target.empty());
}

TEST(ScriptSyntaxTest, MouseWordsOfQueuedLinesMoveAndClickInTheDrawingWindow) {
    using K = InputEntry::Kind;
    // Mouse words ignore case, so "Click:" works like "click:", and each one yields its own entry
    // in line order.
    auto entries = queuedInputEntries(L"> move:10,20 Click:10,20,1 rclick:-3,4 move:abc \"move:1,2\" 7,8");
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[0].kind, K::CursorMove);
    EXPECT_DOUBLE_EQ(entries[0].point[1], 20);
    EXPECT_EQ(entries[1].kind, K::PickAt);
    EXPECT_DOUBLE_EQ(entries[1].point[2], 1);
    EXPECT_EQ(entries[2].kind, K::MouseButton);
    EXPECT_EQ(entries[2].code, WM_RBUTTONDOWN);
    EXPECT_DOUBLE_EQ(entries[2].point[0], -3);
    // Without a point, or quoted, the word is typed text; a plain point stays typed.
    EXPECT_EQ(entries[3].kind, K::Text);
    EXPECT_EQ(entries[4].kind, K::Text);
    EXPECT_EQ(entries[4].text, L"move:1,2");
    EXPECT_EQ(entries[5].kind, K::Point);
    // The Escape and Enter keys: a cancel and an Enter wherever they come; another key
    // name is typed text.
    auto keys = queuedInputEntries(L"> key:Esc key:ENTER key:F1");
    // Key names ignore case too.
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].kind, K::KeyPress);
    EXPECT_EQ(keys[0].code, VK_ESCAPE);
    EXPECT_EQ(keys[1].kind, K::KeyPress);
    EXPECT_EQ(keys[1].code, VK_RETURN);
    EXPECT_EQ(keys[2].kind, K::Text);
    // A dialog action line keeps its words.
    auto action = queuedInputEntries(L">> set 1001 move:1,2");
    ASSERT_EQ(action.size(), 1u);
    EXPECT_EQ(action[0].value, L"move:1,2");
}

TEST(ScriptSyntaxTest, DoubleClickLinesNameAPoint) {
    AcGePoint3d point;
    // Neither the space before the mark nor the one after it is required, and a missing z becomes
    // 0.
    ASSERT_TRUE(doubleClickPointOfLine(L" >! dblclick 5,2", point));
    EXPECT_EQ(point, AcGePoint3d(5, 2, 0));
    ASSERT_TRUE(doubleClickPointOfLine(L">!DBLCLICK 1,2,3", point));
    EXPECT_EQ(point, AcGePoint3d(1, 2, 3));
    // Exactly one valid point must follow the word, and only the ">!" mark will do.
    for (const wchar_t* line : {L">! dblclick", L">! dblclick abc", L">! dblclick 1,1 2,2", L">! click 1,1",
                                L">> dblclick 1,1", L"> dblclick 1,1"}) {
        // A failure prints the line's length, not its text; 15 fits both the "abc" row and the
        // ">>" row.
        EXPECT_FALSE(doubleClickPointOfLine(line, point)) << std::wstring(line).size();
    }
    // Only the mark decides here, whatever words follow.
    EXPECT_TRUE(isUserActionLine(L"  >! anything"));
    EXPECT_FALSE(isUserActionLine(L">> grip 1,1 2,2 3,3"));
}

TEST(ScriptSyntaxTest, GripLinesNameAnEntityAGripAndADestination) {
    GripAction action;
    ASSERT_TRUE(gripActionOfLine(L" >> grip 5,0 10,0,1 20,5", action));
    EXPECT_FALSE(action.byHandle);
    EXPECT_EQ(action.pick, AcGePoint3d(5, 0, 0));
    EXPECT_EQ(action.grip, AcGePoint3d(10, 0, 1));
    EXPECT_EQ(action.destination, AcGePoint3d(20, 5, 0));
    // With "#" the entity is named by handle instead of a pick point, and the handle is stored
    // without the mark.
    ASSERT_TRUE(gripActionOfLine(L">>GRIP #2a 1,1 2,2", action));
    EXPECT_TRUE(action.byHandle);
    EXPECT_EQ(action.handle, L"2a");

    // The flag separates a malformed grip line (true) from a line of another kind (false);
    // "gripper" shows that the word must match whole.
    const struct {
        const wchar_t* line;
        bool gripLine;
    } refused[] = {
        {L">> grip #zz 1,1 2,2", true},       // not a handle
        {L">> grip 1,1 2,2", true},           // no destination
        {L">> grip 1,1 2,2 3,3 4,4", true},   // one word too many
        {L">> grip 1,1 \"2,2\" 3,3", true},   // a quoted word is text
        {L">> grip # 2,2 3,3", true},         // a handle mark without a handle
        {L">> gripper 1,1 2,2 3,3", false},
        {L"> grip 1,1 2,2 3,3", false},
        {L"grip 1,1 2,2 3,3", false},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(isGripActionLine(c.line), c.gripLine) << std::wstring(c.line).size();
        // The action still holds values from the earlier calls, so only the return value is
        // checked.
        EXPECT_FALSE(gripActionOfLine(c.line, action));
    }
}
