// The data-text editor: lining texts up under the header's columns, and the dialog
// through the loaded module driven as a user drives it.
#include "draftcmd/tools/data_text_editor.h"

#include "draftcmd/frame/draftcmd_module_fixture.h"

namespace {

TEST(AlignToHeaderColumns, WordsMoveUnderTheHeadersWords) {
    struct Case {
        const wchar_t* header;
        const wchar_t* text;
        const wchar_t* aligned;
    } cases[] = {
        {L"a  b", L"ab c", L"ab c"},           // target 2, the word at 2.5: the blank before it stays
        {L"ab   c", L"a b", L"a     b"},       // target 3.5 from 1.5: four blanks more
        {L"a  b", L"x    y", L"x  y"},         // from 3 down to 2
        {L"a  b", L"x y z", L"x  y z"},        // words after the last target stay
        {L"  a b", L"x y", L"x y"},            // the header's leading blanks are its first target
    };
    for (const Case& c : cases) EXPECT_EQ(AlignToHeaderColumns(c.header, c.text), c.aligned) << c.header << "|" << c.text;
}

class DataTextEditorTest : public DraftModuleTest {
protected:
    static void act(const wchar_t* verb, const wchar_t* tile = L"", const wchar_t* value = L"") {
        answer({InputEntry::makeDialogAction(verb, tile, value)});
    }
};

TEST_F(DataTextEditorTest, LinesAreAddedExchangedDeletedAndGoBackOnOk) {
    ASSERT_EQ(lispEvaluate(L"(setq trs_prg '(\"名  值\" \"a  1\" \"b  2\" \"c  3\"))"), RTNORM);
    act(L"enter", L"input", L"d 4");      // appended, lined up: "d  4"
    act(L"set", L"exc", L"1");
    act(L"pick", L"prog", L"1");
    act(L"pick", L"prog", L"3");          // lines 2 and 4 change places
    act(L"set", L"del", L"1");
    act(L"pick", L"prog", L"2");          // "b  2" goes
    act(L"set", L"data1", L"D1");
    act(L"accept");
    ASSERT_EQ(lispEvaluate(L"(setq done (qdn_text_edit \"零件\"))"), RTNORM);
    EXPECT_TRUE(LispHolds(L"done"));
    EXPECT_TRUE(LispHolds(L"(equal trs_prg '(\"名  值\" \"c  3\" \"a  1\" \"d  4\"))")) << LispText(L"(car (cdr trs_prg))");
    EXPECT_TRUE(LispHolds(L"(equal data_prg '(\"D1\" \"\" \"\" \"\" \"\" \"\" \"\"))"));

    // Cancel leaves both symbols alone.
    act(L"enter", L"input", L"e 5");
    act(L"cancel");
    ASSERT_EQ(lispEvaluate(L"(setq done (qdn_text_edit))"), RTNORM);
    EXPECT_FALSE(LispHolds(L"done"));
    EXPECT_TRUE(LispHolds(L"(= (length trs_prg) 4)"));
}

}  // namespace
