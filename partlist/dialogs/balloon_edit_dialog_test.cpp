// The balloon edit dialog: the fields each type enables, the selected item's prefix and
// suffix written into its detail text (not with the header focused), rows shown, added,
// moved and refused deletion, and the parse of an item row.
#include "partlist/dialogs/balloon_edit_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ads/input_queue.h"
#include "ed/transcript.h"
#include "widgets/test_resources.h"
#include "win/code_pages.h"

namespace {

// Drives the dialog without a user: a test queues clicks, focus changes and typed values, DoModal
// plays them, and the test then reads the dialog's members and the transcript. The queue and the
// transcript are shared by the whole process, so they are emptied around the tests. A run has to
// be queued in full before DoModal, and its last entry has to close the dialog.
std::string U(const CString& text) { return winWideToUtf8(text.GetString()); }

InputEntry Act(const wchar_t* verb, const wchar_t* target, const wchar_t* value = L"") {
    return InputEntry::makeDialogAction(verb, target, value);
}

// Starts with three rows whose details have four parts, two parts and one part, so one run meets a
// full row and two that can't be split. Item index 0 is grid row 1, because row 0 is the header.
class BalloonEditDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both outlive a test; entries or text left by an earlier one would be played or found
        // here.
        currentInputQueue().clear();
        currentTranscript().clear();
        dialog.m_sClassName = L"甲";
        for (const wchar_t* number : {L"5", L"6", L"7"}) dialog.m_itemNumbers.Add(number);
        dialog.m_itemDetails.Add(L"A|B|x|名称_2");
        dialog.m_itemDetails.Add(L"C|D");
        dialog.m_itemDetails.Add(L"plain");
    }
    void TearDown() override { currentInputQueue().clear(); }
    static void queue(std::initializer_list<InputEntry> entries) {
        for (const InputEntry& e : entries) currentInputQueue().push(e);
    }
    CDLGXHEdit dialog;
};

// Traces three rows. P and S replace A and B in row 1 while x and 名称_2 stay; row 2 takes only the
// number 9; row 3 stays as it was.
TEST_F(BalloonEditDialogTest, TheSelectedItemsFieldsFollowItsRowAndWriteIntoIt) {
    const PartlistTestResources pictures;
    const std::string picture = ::testing::TempDir() + "dialog237.png";
    const std::wstring pictureName = winUtf8ToWide(picture);
    queue({Act(L"set", L"242", L"head"),  // the header has the focus: nothing changes
           Act(L"focus", L"101", L"1,1"), Act(L"set", L"242", L"P"), Act(L"set", L"243", L"S"),
           Act(L"focus", L"101", L"2,1"), Act(L"show", L"242"), Act(L"set", L"205", L"9"),
           Act(L"focus", L"101", L"3,1"), Act(L"set", L"242", L"Q"),  // no "|": unchanged
           Act(L"click", L"222"), Act(L"set", L"242", L"R"),         // type 5: prefix off
           Act(L"picture", pictureName.c_str()), Act(L"click", L"237")});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(dialog.m_itemDetails.GetSize(), 3);
    EXPECT_EQ(U(dialog.m_itemDetails[0]), "P|S|x|名称_2");
    EXPECT_EQ(U(dialog.m_itemDetails[1]), "C|D") << "two parts: the fields show empty texts";
    EXPECT_EQ(U(dialog.m_itemNumbers[1]), "9");
    EXPECT_EQ(U(dialog.m_itemDetails[2]), "plain");
    EXPECT_EQ(dialog.m_iStyle, 5);
    EXPECT_EQ(dialog.m_bLine, 1) << "type 5 draws a leader";
    // The transcript keeps what field 242 showed while row 2 had the focus, which can't be read
    // once the dialog is closed.
    EXPECT_NE(currentTranscript().text().find(L"show 242: \"\""), std::wstring::npos);
    // Existence is tested first because file_size throws for a missing file.
    EXPECT_GT(std::filesystem::exists(picture) ? std::filesystem::file_size(picture) : 0u, 1000u);
}

// Starting from 5 6 7, the added row gives 5 6 7 8 and moving row 1 down gives 6 5 7 8; the two
// moves past an end change nothing.
TEST_F(BalloonEditDialogTest, RowsAreAddedMovedAndTheLastOneIsKept) {
    queue({Act(L"click", L"240"),                                  // 8 after 7
           Act(L"focus", L"101", L"1,1"), Act(L"spin", L"247", L"up"),  // the first stays
           Act(L"spin", L"247", L"down"),                                 // 5 goes below 6
           Act(L"focus", L"101", L"4,1"), Act(L"spin", L"247", L"down"),  // the last stays
           Act(L"click", L"237")});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(dialog.m_itemNumbers.GetSize(), 4);
    std::string numbers;
    for (INT_PTR i = 0; i < 4; ++i) numbers += U(dialog.m_itemNumbers[i]) + " ";
    EXPECT_EQ(numbers, "6 5 7 8 ");
    EXPECT_EQ(U(dialog.m_itemDetails[3]), "8");
    EXPECT_EQ(U(dialog.m_itemDetails[1]), "A|B|x|名称_2") << "the whole row moved";

    CDLGXHEdit one;
    one.m_itemNumbers.Add(L"1");
    one.m_itemDetails.Add(L"1");
    // The queued answer is for the message box that refuses the deletion; the cancel then closes
    // the dialog.
    queue({Act(L"click", L"241"), Act(L"answer", L"IDOK"), Act(L"click", L"IDCANCEL")});
    EXPECT_EQ(one.DoModal(), IDCANCEL);
    EXPECT_NE(currentTranscript().text().find(L"最后一行明细不能删除。"), std::wstring::npos);
}

// A probe that parses its rows while it is open.
class ParsingEditDialog : public CDLGXHEdit {
public:
    int results[4] = {0, 0, 0, 0};
    BalloonEditItem first;

protected:
    // Parses here because the rows are in the grid only while the window exists; the base call has
    // to fill it first.
    BOOL OnInitDialog() override {
        CDLGXHEdit::OnInitDialog();
        // Only row 1 writes to first, so the empty outputs of refused rows can't overwrite it.
        for (int row = 0; row < 4; ++row) results[row] = ParseItemRow(row, row == 1 ? first : scratch);
        return TRUE;
    }

private:
    BalloonEditItem scratch;
};

TEST_F(BalloonEditDialogTest, OnlyARowOfFourPartsWithANamedIntegerParses) {
    ParsingEditDialog probe;
    // With the details in column 3, another column lies between them and the number, which shows
    // that the parser follows the member.
    probe.m_iDetailColumn = 3;
    for (const wchar_t* number : {L"5", L"6", L"7"}) probe.m_itemNumbers.Add(number);
    for (const wchar_t* detail : {L"A|B|x|名称_2", L"A|B|x|_2", L"A|B|x"}) probe.m_itemDetails.Add(detail);
    queue({Act(L"click", L"IDCANCEL")});
    probe.DoModal();
    EXPECT_EQ(probe.results[0], 5000) << "the header";
    EXPECT_EQ(probe.results[1], 5100);
    EXPECT_EQ(probe.results[2], 5000) << "no name before \"_\"";
    EXPECT_EQ(probe.results[3], 5000) << "three parts";
    EXPECT_EQ(U(probe.first.prefix + probe.first.suffix + probe.first.third + probe.first.name), "ABx名称");
    EXPECT_EQ(probe.first.integer, 2);
    EXPECT_EQ(probe.first.number, 5);
    EXPECT_EQ(U(probe.first.cells), "5|");
}

}  // namespace
