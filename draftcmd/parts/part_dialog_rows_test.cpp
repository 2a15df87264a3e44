// The part dialogs' rows in their edit boxes: a chosen row becomes the current row, a
// number typed into the first box shows the first row from that value on.
#include "draftcmd/parts/part_dialog_rows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "draftcmd/frame/drawing_test_fixture.h"

namespace {

// Exercises the row search, the filling of edit boxes and the typed-value callback against one
// dialog loaded from a test DCL file. The rows and the current row live in the state that
// CurrentPartDialogRows() returns, so the test fills it before any call. Showing a row sets the
// current row, while the callback refills the boxes only.
class PartDialogRowsTest : public DraftDrawingTest {
protected:
    static std::wstring Tile(ads_hdlg dialog, const wchar_t* key) {
        wchar_t value[64] = {};
        ads_get_tile(dialog, key, value, 64);
        return value;
    }
};

TEST_F(PartDialogRowsTest, RowsShowInTheEditBoxes) {
    CurrentPartDialogRows().rows = {L"6 10 4", L"8 13 5.3 x", L"10 16 6.4 y z", L"12 18 7.5 w", L"16 24 10 v"};
    CurrentPartDialogRows().currentRow.clear();
    // The first values are 6, 8, 10, 12 and 16: both 12 and 11 stop at index 3, and 20 exceeds
    // them all, giving -1.
    EXPECT_EQ(FindRowIndexByFirstValue(CurrentPartDialogRows().rows, 12), 3);
    EXPECT_EQ(FindRowIndexByFirstValue(CurrentPartDialogRows().rows, 11), 3);
    EXPECT_EQ(FindRowIndexByFirstValue(CurrentPartDialogRows().rows, 11.995), 3);
    EXPECT_EQ(FindRowIndexByFirstValue(CurrentPartDialogRows().rows, 20), -1);

    const std::string dcl = std::string(std::getenv("SUITE_SOURCE_DIR")) + "/draftcmd/parts/testdata/part_rows.dcl";
    int id = 0;
    ASSERT_EQ(ads_load_dialog(std::wstring(dcl.begin(), dcl.end()).c_str(), &id), RTNORM);
    ads_hdlg dialog = nullptr;
    ASSERT_EQ(ads_new_dialog(L"part_rows", id, NULLCB, &dialog), RTNORM);
    ShowListRowInEditBoxes(dialog, 0);
    EXPECT_EQ(Tile(dialog, L"edit_box3"), L"4");
    EXPECT_EQ(Tile(dialog, L"edit_box4"), L"") << "a missing word gives an empty box";
    // Index 9 lies beyond the five rows, so the choice of row 0 above must survive.
    ShowListRowInEditBoxes(dialog, 9);
    EXPECT_EQ(CurrentPartDialogRows().currentRow, L"6 10 4") << "past the end nothing changes";

    ads_callback_packet packet{};
    packet.dialog = dialog;
    // The order matters: 20 finds no row, so the second box still shows the 13 left by typing 7.
    for (auto [typed, second] : {std::pair{L"12", L"18"}, std::pair{L"11", L"18"}, std::pair{L"7", L"13"},
                                 std::pair{L"20", L"13"}}) {
        ads_set_tile(dialog, L"edit_box1", typed);
        FindRowByFirstValue(&packet);
        EXPECT_EQ(Tile(dialog, L"edit_box2"), second) << "typed " << typed;
    }
    ads_term_dialog();
    ads_unload_dialog(id);
    EXPECT_EQ(CurrentPartDialogRows().currentRow, L"6 10 4") << "the callback leaves the current row";
}

}  // namespace
