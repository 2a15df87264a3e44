// The table-data dialog: the order of the rows and the title row, the title matching that
// follows the title row, the grid as wide as the longest row, trimmed cells, edits handed
// back and lost on a new order; its picture.
#include "partlist/dialogs/show_table_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/frame/text_list_testing.h"
#include "win/code_pages.h"

namespace {

using Texts = std::vector<std::wstring>;


// Drives the dialog through queued input and compares what it hands back with the expected titles,
// cells and counts. Run loads the input rows, queues the actions followed by a click on IDOK, and
// only then enters the modal loop. SeenShowTable records, at the moment of confirming, whether the
// title-matching check is enabled, since that window can no longer be asked after DoModal. Each
// test owns its dialog, so its public flags can still be read once Run returns.
class SeenShowTable : public CDLGShowTable {
public:
    bool byTitlesEnabled = true;

protected:
    void OnOK() override {
        byTitlesEnabled = GetDlgItem(IDC_ST_BY_TITLES)->IsWindowEnabled() != FALSE;
        CDLGShowTable::OnOK();
    }
};

class ShowTableDialogTest : public DialogCommandTest {
protected:
    void SetUp() override {
        DialogCommandTest::SetUp();
        UseModuleImages();
    }
    struct Answer {
        Texts titles, cells;
        int dataRows = 0, columns = 0;
        bool byTitlesEnabled = false;
        SeenShowTable* dialog = nullptr;
    };
    // The actions are taken by value because the closing click is added to them. If the dialog
    // ends with anything but IDOK, the default Answer comes back with no texts and zero counts.
    Answer Run(const Texts& rows, std::vector<InputEntry> actions, SeenShowTable& dialog) {
        for (const std::wstring& r : rows) dialog.m_rows.Add(r.c_str());
        actions.push_back(Action(L"click", L"IDOK"));
        for (const InputEntry& e : actions) currentInputQueue().push(e);
        Answer answer;
        if (dialog.DoModal() != IDOK) return answer;
        CStringArray titles, cells;
        dialog.GetTitles(titles);
        dialog.GetCells(cells);
        answer = {TextsOf(titles), TextsOf(cells), dialog.m_nDataRows, dialog.m_nColumns, dialog.byTitlesEnabled, &dialog};
        return answer;
    }
    // As a fixture member it exists before the test body creates a dialog, whose constructor
    // already loads icons.
    PartlistResourceScope resources;
};

TEST_F(ShowTableDialogTest, TheOrderAndTheTitleRowChooseTheDataRows) {
    struct Case {
        const char* name;
        std::vector<InputEntry> actions;
        Texts titles, cells;
    };
    // The input is always A, B, C. With 390 checked, as it is by default, the list is read from
    // the end, so C becomes the title; unchecked, A does.
    const Case cases[] = {
        {"defaults: last row first, no title", {}, {}, {L"C", L"B", L"A"}},
        {"title row in forward order", {Action(L"check", L"392"), Action(L"check", L"324")}, {L"C"}, {L"B", L"A"}},
        {"title row, stored order", {Action(L"uncheck", L"390"), Action(L"check", L"392"), Action(L"check", L"324")},
         {L"A"}, {L"B", L"C"}},
        {"a title row without matching hands back no titles", {Action(L"check", L"392")}, {}, {L"B", L"A"}},
        {"matching cleared with the title row", {Action(L"check", L"392"), Action(L"check", L"324"),
                                                 Action(L"uncheck", L"392")},
         {}, {L"C", L"B", L"A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeenShowTable dialog;
        const Answer a = Run({L"A", L"B", L"C"}, c.actions, dialog);
        EXPECT_EQ(a.titles, c.titles);
        EXPECT_EQ(a.cells, c.cells);
        // Each input row has a single cell here, so the number of cells equals the number of data
        // rows.
        EXPECT_EQ(a.dataRows, static_cast<int>(c.cells.size()));
        EXPECT_EQ(a.columns, 1);
        EXPECT_EQ(a.byTitlesEnabled, dialog.m_bTitleRow != 0);
        // In these cases titles come back exactly when matching is still on at the end, so an
        // empty list also means the flag was cleared.
        EXPECT_EQ(dialog.m_bByTitles, static_cast<int>(!c.titles.empty()));
    }
}

TEST_F(ShowTableDialogTest, RowsAreAsWideAsTheLongestAndTheirCellsTrimmed) {
    SeenShowTable dialog;
    const Answer a = Run({L" 1 | 螺栓 ", L"2|垫圈|4|Q235", L"3|销|2", L"备注"}, {Action(L"uncheck", L"390")}, dialog);
    // The second row has four pieces and sets the width; the others are filled up with empty
    // cells, giving 4 x 4 = 16 texts. The last row has no "|" and becomes one cell.
    EXPECT_EQ(a.columns, 4);
    EXPECT_EQ(a.cells, (Texts{L"1", L"螺栓", L"", L"", L"2", L"垫圈", L"4", L"Q235", L"3", L"销", L"2", L"",
                              L"备注", L"", L"", L""}));
    EXPECT_EQ(dialog.m_nReplace, 0);
    EXPECT_EQ(dialog.m_nAppend, -1);
    EXPECT_EQ(dialog.m_bErase, 1);
}

TEST_F(ShowTableDialogTest, EditsAreHandedBackUntilANewOrderRebuildsTheGrid) {
    SeenShowTable edited;
    Answer a = Run({L"1|a", L"2|b"},
                   {Action(L"set", L"101", L"1,1 改"), Action(L"click", L"323"), Action(L"uncheck", L"391")}, edited);
    // With the last row first, grid row 1 holds "2|b", so the edit at 1,1 replaces "b". Choosing
    // 323 and unchecking 391 do not rebuild the grid, and the edit survives.
    EXPECT_EQ(a.cells, (Texts{L"2", L"改", L"1", L"a"}));
    EXPECT_EQ(edited.m_nAppend, 0);
    EXPECT_EQ(edited.m_nReplace, -1);
    EXPECT_EQ(edited.m_bErase, 0);

    SeenShowTable lost;
    // Unchecking 390 refills the grid from m_rows, which edits never reach, so "b" is back.
    a = Run({L"1|a", L"2|b"}, {Action(L"set", L"101", L"1,1 改"), Action(L"uncheck", L"390")}, lost);
    EXPECT_EQ(a.cells, (Texts{L"1", L"a", L"2", L"b"}));
}

// The picture is taken of the dialog as it stands with the title row in stored order, and
// the dialog then hands back what the picture shows.
TEST_F(ShowTableDialogTest, Picture) {
    SeenShowTable dialog;
    const std::string file = std::string(std::getenv("SUITE_BINARY_DIR")) + "/dialog353.png";
    // Removing an earlier picture first makes the existence check below prove that this run wrote
    // one.
    std::filesystem::remove(file);
    const Answer a = Run({L"序号|名称|数量|材料", L"1|螺栓M10×40|4|Q235", L"2|垫圈10|4|65Mn", L"3|轴φ30|1|45"},
                         {Action(L"uncheck", L"390"), Action(L"check", L"392"), Action(L"check", L"324"),
                          Action(L"picture", L"", winUtf8ToWide(file).c_str())},
                         dialog);
    EXPECT_EQ(a.titles, (Texts{L"序号", L"名称", L"数量", L"材料"}));
    EXPECT_EQ(a.cells, (Texts{L"1", L"螺栓M10×40", L"4", L"Q235", L"2", L"垫圈10", L"4", L"65Mn", L"3", L"轴φ30", L"1", L"45"}));
    EXPECT_EQ(a.dataRows, 3);
    EXPECT_EQ(a.columns, 4);
    ASSERT_TRUE(std::filesystem::exists(file)) << "the picture was written";
    std::ifstream png(file, std::ios::binary);
    char head[8] = {};
    png.read(head, sizeof head);
    // A PNG file starts with one non-text byte followed by the letters "PNG", hence the offset of
    // 1.
    EXPECT_EQ(std::string(head + 1, 3), "PNG");
}

}  // namespace
