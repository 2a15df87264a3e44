// Text and attribute commands through the loaded module: remembered answers, counting
// suffixes, attribute values by tag and the attribute table.
#include "draftcmd/tools/text_attribute_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "db/db.h"
#include "db/entities/attribute.h"
#include "db/entities/block_reference.h"
#include "db/entities/object_iterator.h"
#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

TEST(NextSuffix, LeadingIntegerPlusOne) {
    EXPECT_EQ(NextSuffix(L"7"), L"8");
    EXPECT_EQ(NextSuffix(L"07"), L"8");
    EXPECT_EQ(NextSuffix(L"09"), L"10");
    EXPECT_EQ(NextSuffix(L"A7"), L"1");
}

class TextAttributeTest : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    static void text(double x, const wchar_t* content) {
        eval(L"(entmake (list '(0 . \"TEXT\") (list 10 " + std::to_wstring(x) + L" 0.0 0.0) '(40 . 5.0) '(1 . \"" +
             content + L"\")))");
    }
    // The attribute values of every block reference, sorted.
    static std::vector<std::wstring> attributeValues() {
        std::vector<std::wstring> values;
        ads_name set;
        resbuf* filter = acutBuildList(RTDXF0, L"INSERT", 0);
        const bool found = acedSSGet(L"X", nullptr, nullptr, filter, set) == RTNORM;
        acutRelRb(filter);
        if (!found) return values;
        long length = 0;
        acedSSLength(set, &length);
        for (long i = 0; i < length; ++i) {
            ads_name member;
            acedSSName(set, i, member);
            AcDbObjectId id;
            acdbGetObjectId(id, member);
            AcDbBlockReference* reference = nullptr;
            if (acdbOpenObject(reference, id, AcDb::kForRead) != Acad::eOk) continue;
            AcDbObjectIterator* it = reference->attributeIterator();
            for (it->start(); !it->done(); it->step()) {
                AcDbAttribute* attribute = nullptr;
                if (acdbOpenObject(attribute, it->objectId(), AcDb::kForRead) != Acad::eOk) continue;
                values.emplace_back(attribute->textStringConst());
                attribute->close();
            }
            delete it;
            reference->close();
        }
        acedSSFree(set);
        std::sort(values.begin(), values.end());
        return values;
    }
    static InputEntry say(const wchar_t* t) { return InputEntry::makeText(t); }
    static InputEntry all() { return InputEntry::makeText(L"ALL"); }
    static InputEntry enter() { return InputEntry::makeEnter(); }
    // A block "AB" with the attributes NO and NAME, and two references of it.
    static void attributedBlocks() {
        eval(L"(entmake '((0 . \"BLOCK\") (2 . \"AB\") (70 . 2) (10 0.0 0.0 0.0)))");
        eval(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 10.0 0.0 0.0)))");
        eval(L"(entmake '((0 . \"ATTDEF\") (10 0.0 2.0 0.0) (40 . 2.5) (1 . \"?\") (3 . \"No\") (2 . \"NO\") (70 . 0)))");
        eval(L"(entmake '((0 . \"ATTDEF\") (10 0.0 5.0 0.0) (40 . 2.5) (1 . \"?\") (3 . \"Name\") (2 . \"NAME\") (70 . 0)))");
        eval(L"(entmake '((0 . \"ENDBLK\")))");
        eval(L"(command \"._INSERT\" \"AB\" '(0.0 0.0) 1.0 \"\" 0.0 \"1\" \"first\")");
        eval(L"(command \"._INSERT\" \"AB\" '(50.0 0.0) 1.0 \"\" 0.0 \"2\" \"second\")");
    }
};

TEST_F(TextAttributeTest, OneTextIntoEveryTextAndTheAnswerRemembered) {
    text(0, L"a");
    text(20, L"b");
    eval(L"(entmake '((0 . \"MTEXT\") (10 40.0 0.0 0.0) (40 . 5.0) (1 . \"c\")))");
    eval(L"(entmake '((0 . \"LINE\") (10 0.0 50.0 0.0) (11 10.0 50.0 0.0)))");
    answer({say(L"ABC"), all(), enter()});
    eval(L"(c:FT)");
    EXPECT_EQ(groupValues(L"TEXT", 1), (std::vector<std::wstring>{L"ABC", L"ABC"})) << transcript();
    EXPECT_EQ(groupValues(L"MTEXT", 1), std::vector<std::wstring>{L"ABC"});
    text(60, L"d");
    answer({enter(), all(), enter()});
    eval(L"(c:FT)");
    EXPECT_NE(transcript().find(L"\n\n请输入更改后的文字<ABC>:"), std::wstring::npos);
    EXPECT_EQ(groupValues(L"TEXT", 1), (std::vector<std::wstring>{L"ABC", L"ABC", L"ABC"}));
    // An empty answer without a default is asked again.
    lispEvaluate(L"(setq FastChangeText nil)", nullptr);
    answer({enter(), say(L"Z"), InputEntry::makePickAt(1, 1), enter()});
    eval(L"(c:FT)");
    EXPECT_NE(transcript().find(L"\n输入的内容为空,请重新输入"), std::wstring::npos);
}

TEST_F(TextAttributeTest, PanelNumbersCountUpAndStartAgainNextTime) {
    text(0, L"a");
    text(20, L"b");
    text(40, L"c");
    answer({say(L"A-"), say(L"09"), InputEntry::makePickAt(1, 1), InputEntry::makePickAt(500, 500),
            InputEntry::makePickAt(21, 1)});
    eval(L"(c:BM)");
    EXPECT_EQ(groupValues(L"TEXT", 1), (std::vector<std::wstring>{L"A-09", L"A-10", L"c"})) << transcript();
    answer({enter(), enter(), InputEntry::makePickAt(41, 1)});
    eval(L"(c:BM)");
    EXPECT_EQ(groupValues(L"TEXT", 1), (std::vector<std::wstring>{L"A-09", L"A-09", L"A-10"})) << transcript();
}

TEST_F(TextAttributeTest, AttributeValuesByThePickedBlocksLastTag) {
    attributedBlocks();
    answer({InputEntry::makePickAt(5, 0), say(L"X"), all(), enter()});
    eval(L"(c:PAG)");
    EXPECT_EQ(attributeValues(), (std::vector<std::wstring>{L"1", L"2", L"X", L"X"})) << transcript();
}

TEST_F(TextAttributeTest, AttributeTableHasAHeaderAndARowPerReference) {
    attributedBlocks();
    answer({InputEntry::makePickAt(5, 0), all(), enter(), InputEntry::makePoint(0, 0)});
    eval(L"(c:GAT)");
    for (double y : {0.0, -50.0, -100.0, -150.0}) EXPECT_TRUE(hasLine(0, y, 200, y)) << y << transcript();
    for (double x : {0.0, 100.0, 200.0}) EXPECT_TRUE(hasLine(x, 0, x, -150)) << x;
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((0 . \"TEXT\") (1 . \"NAME\") (11 150.0 -25.0 0.0)))")) << transcript();
    EXPECT_EQ(count(L"TEXT"), 6);
}

}  // namespace
