// Batch text replacement and attribute explode through the loaded module.
#include "draftcmd/frame/text_replacement.h"

#include <gtest/gtest.h>

#include "ads/commands/command_processor.h"
#include "draftcmd/frame/draftcmd_module_fixture.h"

namespace {

// Checks the lookup on a list built in memory, without a file or a drawing.
TEST(TextReplacement, TheLineAfterTheFirstMatch) {
    // The empty third string serves twice, as the replacement of B and as a key of its own whose
    // replacement is C.
    resbuf* lines = acutBuildList(RTSTR, L"A", RTSTR, L"B", RTSTR, L"", RTSTR, L"C", RTSTR, L"D", 0);
    struct Case {
        const wchar_t* value;
        // An empty replacement and no replacement are different results: "b" matches B and gets
        // the empty line after it, while "D" is the last line and "X" matches nothing, so both
        // give null.
        const wchar_t* replacement;
    } cases[] = {{L"b", L""}, {L"a", L"B"}, {L"", L"C"}, {L"D", nullptr}, {L"X", nullptr}};
    for (const Case& c : cases) {
        const ACHAR* found = FindReplacement(lines, c.value);
        if (c.replacement) {
            ASSERT_NE(found, nullptr) << c.value;
            EXPECT_STREQ(found, c.replacement) << c.value;
        } else {
            EXPECT_EQ(found, nullptr) << c.value;
        }
    }
    EXPECT_TRUE(HasGroup(lines, RTSTR));
    EXPECT_FALSE(HasGroup(lines, 10));
    acutRelRb(lines);
}

// Adds a helper for making texts to the module fixture; the cases below run the functions and the
// command on entities in a drawing.
class TextReplacementTest : public DraftModuleTest {
protected:
    // Makes a TEXT of height 2.5 at x 0. It returns void because the fatal ASSERT macros can only
    // be used in void functions.
    static void Text(const wchar_t* value, double y) {
        ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"TEXT\") (10 0.0 " + std::to_wstring(y) + L" 0.0) (40 . 2.5) (1 . \"" +
                              value + L"\")))"));
    }
};

TEST_F(TextReplacementTest, TextsAndDimensionOverridesAreRenamed) {
    writeFile(support() / "rename.txt", "A\r\nB\r\nC\r\nD\r\n");
    // Lower case "b" has to match the line B and become C, "D" matches the last line and has no
    // replacement, and "X" is not in the list.
    Text(L"b", 0);
    Text(L"D", 10);
    Text(L"X", 20);
    const ads_point p1 = {0, 0, 0}, p2 = {25, 0, 0}, p3 = {10, -10, 0};
    ASSERT_EQ(acedCommandS(RTSTR, L"._dimlinear", RT3DPOINT, p1, RT3DPOINT, p2, RT3DPOINT, p3, RTNONE), RTNORM);
    // Clears the runs recorded while the drawing was set up, so that the count checked below
    // belongs to ChangeText alone.
    hostClearCommandRuns();
    EXPECT_TRUE(LispHolds(L"(progn (ChangeText \"rename.txt\") T)"));
    // Joins the three values in the order of the selection, which gives the last made text first:
    // X, D, then the former b.
    const std::wstring values = LispText(
        L"(apply 'strcat (mapcar '(lambda (e) (strcat (cdr (assoc 1 (entget e))) \";\")) "
        L"(list (ssname (ssget \"X\" '((0 . \"TEXT\"))) 0) (ssname (ssget \"X\" '((0 . \"TEXT\"))) 1) "
        L"(ssname (ssget \"X\" '((0 . \"TEXT\"))) 2))))");
    EXPECT_EQ(values, L"X;D;C;") << "b became C, D and X stayed";
    EXPECT_EQ(undoRuns(L"G"), 1) << "its row runs inside the module's command environment";

    // The dimension was made without an override, so its group 1 is empty, and this list has no
    // empty line to match it.
    EXPECT_TRUE(LispHolds(L"(progn (ChangeDim \"rename.txt\") T)"));
    EXPECT_EQ(LispText(L"(cdr (assoc 1 (entget (ssname (ssget \"X\" '((0 . \"DIMENSION\"))) 0))))"), L"")
        << "a measured value matches only an empty line";
    // Now the first line is empty, so the empty override matches it and takes the second line, <>.
    writeFile(support() / "rename.txt", "\r\n<>\r\n");
    lispEvaluate(L"(ChangeDim \"rename.txt\")");
    EXPECT_EQ(LispText(L"(cdr (assoc 1 (entget (ssname (ssget \"X\" '((0 . \"DIMENSION\"))) 0))))"), L"<>");

    // A missing list file replaces nothing; a missing argument is reported.
    lispEvaluate(L"(ChangeText \"nosuch.txt\")");
    // The integer fails the type check on the first argument, which prints the message before any
    // list is read.
    lispEvaluate(L"(ChangeText 5)");
    EXPECT_NE(transcript().find(L"\n 1st argment must be a string."), std::wstring::npos);
    lispEvaluate(L"(c:Publish)");
    EXPECT_NE(transcript().find(L"\n该命令不可用。"), std::wstring::npos);
}

// Builds a block with three attribute definitions and a line, inserts it with three values, and
// checks that ZKSXK leaves the values as plain texts.
TEST_F(TextReplacementTest, AttributeValuesStayAsTexts) {
    ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"BLOCK\") (2 . \"TB\") (10 0.0 0.0 0.0) (70 . 2)))"));
    for (const wchar_t* tag : {L"NAME", L"CODE", L"MAT"}) {
        // The definitions stand at x 0, 20 and 40, so with the insertion at x 100 the values below
        // belong at 100, 120 and 140.
        const std::wstring x = tag == std::wstring(L"NAME") ? L"0.0" : tag == std::wstring(L"CODE") ? L"20.0" : L"40.0";
        ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"ATTDEF\") (10 " + x + L" 5.0 0.0) (40 . 3.5) (1 . \"\") (3 . \"?\") (2 . \"" +
                              tag + L"\") (70 . 0) (62 . 3)))"));
    }
    ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 60.0 0.0 0.0)))"));
    ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"ENDBLK\")))"));
    // Group 66 announces that attributes follow, so the ATTRIB entities and the closing SEQEND
    // have to be made right after the INSERT.
    ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"INSERT\") (2 . \"TB\") (66 . 1) (10 100.0 0.0 0.0)))"));
    const wchar_t* values[][2] = {{L"100.0", L"轴"}, {L"120.0", L"GB-01"}, {L"140.0", L"45"}};
    for (const auto& v : values)
        ASSERT_TRUE(LispHolds(std::wstring(L"(entmake '((0 . \"ATTRIB\") (10 ") + v[0] + L" 5.0 0.0) (40 . 3.5) (1 . \"" +
                              v[1] + L"\") (2 . \"X\") (70 . 0) (62 . 3)))"));
    ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"SEQEND\")))"));
    ASSERT_TRUE(LispHolds(L"(setq ref (ssname (ssget \"X\" '((0 . \"INSERT\"))) 0))"));
    // The block's line runs from x 0 to 60 and is drawn from 100 to 160, so this point lies on its
    // start and picks the insertion.
    answer({InputEntry::makePickAt(100, 0)});
    EXPECT_EQ(command(L"ZKSXK"), RTNORM);
    // Neither the insertion nor definitions released by the explode may remain; only the texts
    // carry the values.
    EXPECT_TRUE(LispHolds(L"(null (ssget \"X\" '((0 . \"ATTDEF\"))))"));
    EXPECT_TRUE(LispHolds(L"(null (ssget \"X\" '((0 . \"INSERT\"))))"));
    // Writes each text as value@x/height, with one decimal at most for the numbers.
    const std::wstring texts = LispText(
        L"(setq s (ssget \"X\" '((0 . \"TEXT\"))) i 0 r \"\")"
        L"(while (< i (sslength s)) (setq e (entget (ssname s i)) i (1+ i) "
        L"r (strcat r (cdr (assoc 1 e)) \"@\" (rtos (car (cdr (assoc 10 e))) 2 1) \"/\" (rtos (cdr (assoc 40 e)) 2 1) \";\")))"
        L" r");
    // The last made text comes first again. Each keeps the position and the height 3.5 of its
    // attribute, not those of the definition in the block.
    EXPECT_EQ(texts, L"45@140/3.5;GB-01@120/3.5;轴@100/3.5;");
}

// With no attributes to turn into texts, the command still has to replace the insertion by the
// block's contents.
TEST_F(TextReplacementTest, ABlockWithoutAttributesIsJustExploded) {
    ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"BLOCK\") (2 . \"B\") (10 0.0 0.0 0.0) (70 . 0)))"));
    ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 60.0 0.0 0.0)))"));
    ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"ENDBLK\")))"));
    ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"INSERT\") (2 . \"B\") (10 100.0 0.0 0.0)))"));
    // x 130 is inside the inserted line, which spans 100 to 160.
    answer({InputEntry::makePickAt(130, 0)});
    EXPECT_EQ(command(L"ZKSXK"), RTNORM);
    EXPECT_TRUE(LispHolds(L"(null (ssget \"X\" '((0 . \"INSERT\"))))"));
    // The block's single line is all that may be left in the drawing, with no extra texts.
    EXPECT_TRUE(LispHolds(L"(= (sslength (ssget \"X\")) 1)"));
    // The end point is the block's 60 moved by the insertion at 100, which gives 160.
    EXPECT_TRUE(LispHolds(L"(equal (cdr (assoc 11 (entget (entlast)))) '(160.0 0.0 0.0) 1e-9)"));
}

TEST_F(TextReplacementTest, OtherPicksAreRefused) {
    ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 10.0 0.0 0.0)))"));
    // The pick lands in the middle of the line, so an entity is found but it is not a block.
    answer({InputEntry::makePickAt(5, 0)});
    command(L"ZKSXK");
    EXPECT_NE(transcript().find(L"选择的对象不是块！"), std::wstring::npos);
    command(L"ZKSXK");  // nothing picked: ends quietly
}

}  // namespace
