// c:ZRVljg through the loaded module, the dialog driven as a user drives it: a typed
// table's layout made from a typed field and two picked corners, the title layout found
// first and reordered, and the top-right kind.
#include "draftcmd/tools/border_fill_fixture.h"
#include "draftcmd/tools/table_fill_steps.h"

namespace {

class LayoutDialogTest : public BorderFillTest {
protected:
    static void act(const wchar_t* verb, const wchar_t* tile = L"", const wchar_t* value = L"") {
        answer({InputEntry::makeDialogAction(verb, tile, value)});
    }
    static std::vector<std::wstring> names(const wchar_t* app) {
        resbuf* carrier = nullptr;
        lispEvaluate(L"border", &carrier);
        std::vector<std::wstring> found;
        if (carrier && carrier->restype == RTENAME)
            for (const CellField& field : BorderLayout(carrier->resval.rlname, app)) found.push_back(field.name);
        acutRelRb(carrier);
        return found;
    }
};

TEST_F(LayoutDialogTest, ATypedTablesLayoutFromATypedFieldAndTwoCorners) {
    lisp(L"(entmake '((0 . \"INSERT\") (2 . \"BORDER\") (10 0.0 0.0 0.0))) (setq border (entlast))");
    answer({InputEntry::makeText(L"ZrvYaLiTable")});
    act(L"set", L"hy_2", L"压 力");
    act(L"set", L"hy_3", L"3.5");
    act(L"click", L"hy_5");
    answer({InputEntry::makePoint(0, 0), InputEntry::makePoint(40, 10)});
    act(L"set", L"other1", L"1");
    act(L"accept");
    answer({InputEntry::makePickAt(420, 297), InputEntry::makeText(L"ZrvYaLiTable")});
    ASSERT_EQ(command(L"ZRVljg"), RTNORM);
    resbuf* carrier = nullptr;
    lispEvaluate(L"border", &carrier);
    const std::vector<CellField> layout = BorderLayout(carrier->resval.rlname, L"ZrvYaLiTable");
    acutRelRb(carrier);
    ASSERT_EQ(layout.size(), 1u) << transcript();
    EXPECT_EQ(layout[0].name, L"压力") << "blanks removed at placement";
    EXPECT_EQ(layout[0].height, L"3.5");
    EXPECT_EQ(layout[0].corner2, AcGePoint3d(40, 10, 0));
    EXPECT_FALSE(LispHolds(L"(ssget \"X\" '((0 . \"LINE\")))")) << "the guide line is gone";
}

TEST_F(LayoutDialogTest, TheTitleLayoutIsFoundFirstAndFieldsMove) {
    lisp(L"(setq border (mkborder 1.0 \"0\" 0.0))");
    // The last field onto the first: it goes first.
    act(L"pick", L"hy_1", L"8");
    act(L"click", L"hy_7");
    act(L"pick", L"hy_1", L"0");
    act(L"accept");
    ASSERT_EQ(command(L"ZRVljg"), RTNORM);
    const std::vector<std::wstring> order = names(L"qdn_title_table");
    ASSERT_EQ(order.size(), 9u);
    EXPECT_EQ(order.front(), L"图幅");
    EXPECT_EQ(order[1], L"图样名称");

    // The top-right kind stores the list under its own application.
    act(L"click", L"TopRight");
    act(L"accept");
    ASSERT_EQ(command(L"ZRVljg"), RTNORM);
    EXPECT_EQ(names(L"QDN_BORDER_TopRight").size(), 9u);
    // Cancel writes nothing.
    act(L"pick", L"hy_1", L"0");
    act(L"click", L"hy_8");
    act(L"cancel");
    ASSERT_EQ(command(L"ZRVljg"), RTNORM);
    EXPECT_EQ(names(L"qdn_title_table").size(), 9u);
}

}  // namespace
