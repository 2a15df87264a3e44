// The simple parts-list dialogs run with queued actions: the standard columns and one
// empty row without a structure file or stored rows; a three-column structure sharing
// the width and stored rows longer than the columns; rows added after a row, deleted
// from a row and all at once, moved with the arrows; the row dialog's refusals; the
// pictures of both dialogs.
#include "partlist/dialogs/simple_list_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ads/find_file.h"
#include "ads/input_queue.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "mfc/resource_handle.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/lists/simple_list_data.h"
#include "widgets/test_resources.h"
#include "win/code_pages.h"
#include "win/system_metrics.h"
#include "win/test_folder.h"

namespace {

InputEntry Action(const wchar_t* verb, const wchar_t* target, const wchar_t* value = L"") {
    return InputEntry::makeDialogAction(verb, target, value);
}

std::string Picture(const char* name) { return std::string(std::getenv("SUITE_BINARY_DIR")) + "/" + name; }

// The dialog that notes its grid as it closes.
class WatchedSimpleList : public CDLGSimXHTable {
public:
    std::vector<std::vector<std::wstring>> rows;  // header row first
    std::vector<int> widths;
    int clientWidth = 0;

protected:
    void Note() {
        for (int r = 0; r < m_pGrid->GetRowCount(); ++r) {
            std::vector<std::wstring> row;
            for (int c = 0; c < m_pGrid->GetColumnCount(); ++c) row.push_back(m_pGrid->GetItemText(r, c).GetString());
            rows.push_back(row);
        }
        for (int c = 0; c < m_pGrid->GetColumnCount(); ++c) widths.push_back(m_pGrid->GetColumnWidth(c));
        CRect client;
        m_pGrid->GetClientRect(&client);
        clientWidth = client.Width();
    }
    void OnCancel() override {
        Note();
        CDLGSimXHTable::OnCancel();
    }
};

class SimpleListDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        setBitmapResourceFolder(PartlistInstance(), PartlistTestResources::Folder());
        acDocManager->createDocument(L"list.dwg");
        currentInputQueue().clear();
        currentTranscript().clear();
        savedPath = hostSupportPath();
        hostSetSupportPath({folder.path()});
        resources.emplace();  // the dialogs' icons come from the module's resources
    }
    void TearDown() override {
        resources.reset();
        hostSetSupportPath(savedPath);
        currentInputQueue().clear();
        acDocManager->destroyAllDocuments();
    }
    void Structure(const std::wstring& lines) {
        std::ofstream(folder.native() + "/pclbstru.dat", std::ios::binary) << winWideToAnsi(lines);
    }
    void Run(WatchedSimpleList& dialog, const std::vector<InputEntry>& actions) {
        for (const InputEntry& e : actions) currentInputQueue().push(e);
        currentInputQueue().push(Action(L"click", L"IDCANCEL"));
        dialog.DoModal();
    }
    static std::vector<std::wstring> Column(const WatchedSimpleList& dialog, int c) {
        std::vector<std::wstring> cells;
        for (size_t r = 1; r < dialog.rows.size(); ++r) cells.push_back(dialog.rows[r][c]);
        return cells;
    }
    TestFolder folder;
    std::vector<std::wstring> savedPath;
    std::optional<PartlistResourceScope> resources;
};

TEST_F(SimpleListDialogTest, StandardColumnsAndOneEmptyRowWithoutStructureOrRows) {
    const std::string picture = Picture("simple_list_dialog.png");
    WatchedSimpleList dialog;
    const int rowHeight = GetSystemMetrics(SM_CYCAPTION);
    const std::wstring firstCell = L"60," + std::to_wstring(rowHeight + rowHeight / 2);
    Run(dialog, {Action(L"picture", L"", winUtf8ToWide(picture).c_str()), Action(L"rbutton", L"101", firstCell.c_str())});
    EXPECT_NE(currentTranscript().text().find(L"[明细表] R1C1"), std::wstring::npos) << "a right click tells the cell";
    ASSERT_EQ(dialog.rows.size(), 2u);
    EXPECT_EQ(dialog.rows[0], (std::vector<std::wstring>{L"序号", L"代号", L"名称", L"数量", L"材料", L"单重", L"总重",
                                                          L"备注"}));
    EXPECT_EQ(dialog.rows[1][0], L"1");
    EXPECT_EQ(dialog.widths[0], 50);
    EXPECT_EQ(dialog.widths[1], (dialog.clientWidth - 50) / 7);
    EXPECT_TRUE(std::filesystem::exists(picture));
}

TEST_F(SimpleListDialogTest, ThreeColumnsShareTheWidthAndLongRowsAreCut) {
    Structure(L"(\"序号\" 1)\r\n(\"代号\" 2)\r\n(\"名称\" 3)\r\n");
    resbuf* rows = acutBuildList(RTLB, RTSTR, L"1", RTSTR, L"GB/T 70", RTSTR, L"螺钉", RTSTR, L"多余", RTLE, 0);
    ASSERT_EQ(WriteSimpleListRows(rows), 1);
    WatchedSimpleList dialog;
    Run(dialog, {});
    ASSERT_EQ(dialog.rows.size(), 2u);
    EXPECT_EQ(dialog.rows[1], (std::vector<std::wstring>{L"1", L"GB/T 70", L"螺钉"}));
    EXPECT_EQ(dialog.widths[1], dialog.widths[2]);
    EXPECT_EQ(dialog.widths[1], (dialog.clientWidth - 50) / 2);

    // A structure of one column gives it the whole width.
    Structure(L"(\"序号\" 1)\r\n");
    WatchedSimpleList single;
    Run(single, {});
    ASSERT_EQ(single.widths.size(), 1u);
    EXPECT_EQ(single.widths[0], single.clientWidth);
}

TEST_F(SimpleListDialogTest, RowsAddedAfterARowDeletedAndMoved) {
    Structure(L"(\"序号\")\r\n(\"名称\")\r\n");
    std::vector<InputEntry> actions;
    for (int i = 0; i < 4; ++i) actions.push_back(Action(L"click", L"266"));  // five rows
    for (int r = 1; r <= 5; ++r) {
        const std::wstring cell = std::to_wstring(r) + L",1 N" + std::to_wstring(r);
        actions.push_back(Action(L"set", L"101", cell.c_str()));
    }
    // Three rows after row 2.
    actions.push_back(Action(L"focus", L"101", L"2,1"));
    actions.push_back(Action(L"click", L"267"));
    actions.push_back(Action(L"select", L"244", L"3"));
    actions.push_back(Action(L"click", L"266"));
    WatchedSimpleList added;
    Run(added, actions);
    EXPECT_EQ(Column(added, 0), (std::vector<std::wstring>{L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8"}));
    EXPECT_EQ(Column(added, 1), (std::vector<std::wstring>{L"N1", L"N2", L"", L"", L"", L"N3", L"N4", L"N5"}));

    // The five rows, then a deletion through the row dialog from the focused row.
    auto deleting = [&](const wchar_t* focus, const wchar_t* count) {
        actions.resize(9);
        for (const InputEntry& e : {Action(L"focus", L"101", focus), Action(L"click", L"267"),
                                    Action(L"select", L"244", count), Action(L"click", L"262"),
                                    Action(L"answer", L"IDYES")})
            actions.push_back(e);
    };
    // Two rows deleted from row 2; row 1 cannot move up, row 2 moves down.
    deleting(L"2,1", L"2");
    actions.push_back(Action(L"focus", L"101", L"1,1"));
    actions.push_back(Action(L"spin", L"247", L"up"));
    actions.push_back(Action(L"focus", L"101", L"2,1"));
    actions.push_back(Action(L"spin", L"247", L"down"));
    WatchedSimpleList deleted;
    Run(deleted, actions);
    EXPECT_EQ(Column(deleted, 1), (std::vector<std::wstring>{L"N1", L"N5", L"N4"}));
    EXPECT_EQ(Column(deleted, 0), (std::vector<std::wstring>{L"1", L"2", L"3"}));

    // "全部" deletes every row, whatever the start.
    deleting(L"4,1", L"全部");
    WatchedSimpleList cleared;
    Run(cleared, actions);
    EXPECT_EQ(cleared.rows.size(), 1u) << "only the header is left";
}

TEST_F(SimpleListDialogTest, RowDialogRefusesBadStartsAndCountsAndStaysOpen) {
    const std::string picture = Picture("simple_list_row_dialog.png");
    CDLGSimXHTableRow rows;
    rows.m_nStart = 0;
    const std::vector<InputEntry> actions = {
        Action(L"picture", L"", winUtf8ToWide(picture).c_str()),
        Action(L"select", L"244", L"全部"), Action(L"click", L"266"),                 // add all
        Action(L"set", L"244", L"10001"), Action(L"click", L"266"),                   // add too many
        Action(L"click", L"262"), Action(L"answer", L"IDYES"),                        // delete from the last row
        Action(L"set", L"289", L"0"), Action(L"click", L"262"), Action(L"answer", L"IDYES"),
        Action(L"set", L"289", L"x"), Action(L"click", L"262"), Action(L"answer", L"IDYES"),
        Action(L"set", L"289", L"2"), Action(L"click", L"262"), Action(L"answer", L"IDYES"),
        Action(L"set", L"244", L"5.7"), Action(L"click", L"262"), Action(L"answer", L"IDNO"),
        Action(L"click", L"262"), Action(L"answer", L"IDYES"),
    };
    for (const InputEntry& e : actions) currentInputQueue().push(e);
    ASSERT_EQ(rows.DoModal(), IDOK);
    EXPECT_EQ(rows.m_nAction, 1);
    EXPECT_EQ(rows.m_nStart, 2);
    EXPECT_EQ(rows.m_nCount, 5) << "truncated";
    const std::wstring said = currentTranscript().text();
    for (const wchar_t* message : {L"增加不能选择全部!", L"数量不能小于1大于10000!", L"起始值不能是最后一行!",
                                   L"起始值不能小于1 !", L"请选择或输入数字!", L"数量不能小于 1 大于 10000!"})
        EXPECT_NE(said.find(message), std::wstring::npos) << winWideToUtf8(message) << "\n" << winWideToUtf8(said);
    EXPECT_TRUE(std::filesystem::exists(picture));
}

}  // namespace
