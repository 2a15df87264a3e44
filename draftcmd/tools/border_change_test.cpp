// Border change and weight field through the loaded module: arx_xgtk moves the title
// block and the columns to a new border in plain mode (erasing the old texts or not) and
// in block mode; SetTKTextByTitle_Lsp writes the weight into its field.
#include <cmath>

#include "draftcmd/tools/border_fill_fixture.h"

namespace {

class BorderChangeTest : public BorderFillTest {
protected:
    // Fills the old border's title block and left column through the editor stand-in.
    void fillOldBorder() {
        // border is set to the old border before the commands run, and each pair in edits names a
        // field and its value: the first belongs to the title block, the second to the left
        // column.
        lisp(L"(setq old (mkborder 1.0 \"0\" 0.0) border old"
             L" edits '((\"图样名称\" . \"泵体\") (\"借用件登记\" . \"JY-1\")))");
        lisp(L"(c:ZRVbtl)");
        lisp(L"(c:ZRVfjl)");
        lisp(L"(setq new (mkborder 2.0 \"0\" 500.0))");
    }
    // The comparison is strict, and the difference of two calls gives a band: the count below 1000
    // minus the count below 420 leaves the texts with 420 <= x < 1000.
    static int textsLeftOf(double x, const std::wstring& content) {
        int n = 0;
        for (const auto& [text, cell] : cellTexts()) n += text == content && cell.at.x < x;
        return n;
    }
};

TEST_F(BorderChangeTest, PlainModeMovesEveryTableToTheNewBorder) {
    for (const bool erase : {true, false}) {
        eraseEverything();
        fillOldBorder();
        // With two arguments the old texts are expected gone; the extra 0 keeps them, so their
        // count stays 1.
        lisp(erase ? L"(arx_xgtk old new)" : L"(arx_xgtk old new 0)");
        EXPECT_EQ(textsLeftOf(420, L"泵体"), erase ? 0 : 1) << erase;
        EXPECT_EQ(textsLeftOf(420, L"JY-1"), erase ? 0 : 1) << erase;
        EXPECT_EQ(textsLeftOf(1000, L"泵体") - textsLeftOf(420, L"泵体"), 1) << "on the new border";
        EXPECT_EQ(textsLeftOf(1000, L"JY-1") - textsLeftOf(420, L"JY-1"), 1);
        const std::vector<std::wstring> title = fieldData(L"qdn_title_table_data", L"new");
        // std::count compares whole lines, padding spaces included, so a value stored with another
        // column width would count as 0.
        EXPECT_EQ(std::count(title.begin(), title.end(), L"比例     1:2"), 1) << "the new border's scale";
        EXPECT_EQ(std::count(title.begin(), title.end(), L"图幅     A3"), 1);
        EXPECT_EQ(std::count(title.begin(), title.end(), L"图样名称     泵体"), 1);
        EXPECT_EQ(fieldData(L"QDN_BORDER_LEFT_data", L"new"),
                  (std::vector<std::wstring>{L"名称           内容", L"借用件登记     JY-1"}));
    }
}

TEST_F(BorderChangeTest, TheLastRefreshTextsAreErasedFirst) {
    fillOldBorder();
    lisp(L"(zrv_txbtl_scale_lsp old)");
    // The entity name is saved first because the change is expected to clear the symbol; entget of
    // an erased entity gives nil.
    lisp(L"(setq refreshed (ssname ZRV_LAST_TK_TEXT_SS 0))");
    lisp(L"(arx_xgtk old new)");
    EXPECT_FALSE(LispHolds(L"(entget refreshed)"));
    EXPECT_FALSE(LispHolds(L"ZRV_LAST_TK_TEXT_SS"));
}

TEST_F(BorderChangeTest, TheWeightGoesIntoItsField) {
    lisp(L"(setq border (mkborder 1.0 \"0\" 0.0) edits '((\"图样名称\" . \"轴\")))");
    lisp(L"(c:ZRVbtl)");
    lisp(L"(SetTKTextByTitle_Lsp border \"\" \"12.500\")");
    const std::vector<std::wstring> title = fieldData();
    // The text 12.500 is expected without its trailing zeros, in the stored line as well as in the
    // drawn cell.
    EXPECT_EQ(std::count(title.begin(), title.end(), L"重量  12.5"), 1);
    EXPECT_EQ(cellTexts().count(L"12.5"), 1u);
    EXPECT_EQ(cellTexts().count(L"轴"), 1u) << "the other values are drawn again";
    // A weight of 0 writes nothing new.
    lisp(L"(SetTKTextByTitle_Lsp border \"\" \"0\")");
    EXPECT_EQ(cellTexts().count(L"12.5"), 1u);
    // Each wrong argument is named.
    for (const auto& [call, message] : std::vector<std::pair<std::wstring, std::wstring>>{
             {L"(SetTKTextByTitle_Lsp \"b\" \"\" \"1\")", L"1.没有输入图框。"},
             {L"(SetTKTextByTitle_Lsp border 2 \"1\")", L"2.第二个参数不是字符串。"},
             {L"(SetTKTextByTitle_Lsp border \"\" 1.0)", L"3.没有输入重量。"}}) {
        lisp(call);
        // The messages start with 1., 2. and 3., so one left in the transcript by an earlier call
        // can't satisfy a later check.
        EXPECT_NE(transcript().find(message), std::wstring::npos) << call;
    }
}

TEST_F(BorderChangeTest, TheWeightFieldNameComesFromTheSettings) {
    setKavel(L"Weight", L"图幅");
    lisp(L"(setq border (mkborder 1.0 \"0\" 0.0) edits nil)");
    lisp(L"(c:ZRVbtl)");
    lisp(L"(SetTKTextByTitle_Lsp border \"\" \"3.20\")");
    const std::vector<std::wstring> title = fieldData();
    // 3.20 becomes 3.2 under the field the setting names; the zero count below shows that the
    // weight field isn't written as well.
    EXPECT_EQ(std::count(title.begin(), title.end(), L"图幅  3.2"), 1);
    EXPECT_EQ(std::count(title.begin(), title.end(), L"重量  3.2"), 0);
}

}  // namespace
