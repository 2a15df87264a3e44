// The renumber dialog: the start number taken (a text that is no integer refused until
// corrected), the hidden options at their defaults, and the editors' renumbering of rows
// of the three kinds, empty numbers and selected rows.
#include "partlist/dialogs/renumber_dialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "partlist/frame/partlist_module.h"

namespace {

constexpr COLORREF kText = 0x000000, kBlue = 0xFF0000, kGreen = 0x008000;

class RenumberDialogTest : public DialogCommandTest {};

TEST_F(RenumberDialogTest, TheStartNumberIsTakenOnceItIsAnInteger) {
    for (const InputEntry& e : {Action(L"set", L"299", L"x"), Action(L"click", L"IDOK"), Action(L"set", L"299", L"-2"),
                                Action(L"click", L"IDOK")})
        currentInputQueue().push(e);
    PartlistResourceScope resources;
    CDLGXHTableSort dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_start, -2);
    EXPECT_EQ(dialog.m_all, 0);
    EXPECT_EQ(dialog.m_selectedOnly, -1);
    EXPECT_EQ(dialog.m_withBalloons, 1);
    EXPECT_EQ(dialog.m_withRows, 1);
}

TEST(RenumberEditorRows, RowsThatTakePartAreNumberedInOrder) {
    const std::vector<EditorRowMark> grid = {
        {L"7", kText, false}, {L"", kText, true}, {L"9", kBlue, false}, {L"2", kGreen, true}, {L"5", 0x123456, false}};
    struct Case {
        int start, selectedOnly, withBalloons, withRows;
        std::vector<const wchar_t*> numbers;
    } cases[] = {
        {1, -1, 1, 1, {L"1", L"", L"2", L"3", L"5"}},   // the three kinds; an empty number uses none up
        {0, -1, 0, 1, {L"0", L"", L"9", L"1", L"5"}},   // balloons without rows left out
        {10, -1, 1, 0, {L"10", L"", L"11", L"2", L"5"}},
        {4, 0, 1, 1, {L"7", L"4", L"9", L"5", L"5"}},   // only the selected rows
    };
    for (const Case& c : cases) {
        CDLGXHTableSort options;
        options.m_start = c.start;
        options.m_selectedOnly = c.selectedOnly;
        options.m_all = c.selectedOnly == 0 ? -1 : 0;
        options.m_withBalloons = c.withBalloons;
        options.m_withRows = c.withRows;
        std::vector<EditorRowMark> rows = grid;
        RenumberEditorRows(rows, options, kText);
        for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].number, c.numbers[i]) << c.start << " row " << i;
    }
}

}  // namespace
