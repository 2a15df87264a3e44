// Showing and hiding every row, checking a frame's list (a duplicate row goes, the line
// says so), the weight format, the sum of a window of rows offered for the title block
// and the clipboard, and the title-block weight after an edit.
#include "partlist/lists/parts_list_checks.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "draftlib/profile_settings.h"
#include "ed/transcript.h"
#include "partlist/dialogs/total_weight_dialog.h"
#include "partlist/model/model_test_fixture.h"
#include "win/clipboard.h"
#include "win/code_pages.h"

namespace {

// Tests the visibility, check and weight commands by queuing the user's answers and reading the
// transcript, the clipboard and the drawing afterwards. The fixture makes rows with a given "[总重]"
// text and a frame whose title block has a weight field. Picks and dialog actions are used up in
// the order they were queued, so each answer list has to follow the order of the command's
// prompts. The dialog without a frame is tested apart from the fixture.
class PartsListChecksTest : public ModelTest {
protected:
    static AcDbObjectIdArray rows() { return selectAll(acutBuildList(1, L"_ZRV_REG_TABLEROW", 0)); }
    static bool visible(AcDbObjectId id) {
        AcDbEntity* entity = nullptr;
        // Opened only to read and closed again at once, so that the next command can open the
        // entity for writing.
        acdbOpenObject(entity, id, AcDb::kForRead);
        const bool shown = entity->visibility() == AcDb::kVisible;
        entity->close();
        return shown;
    }
    static AcDbObjectId weightRow(int number, const wchar_t* total, AcGePoint3d at) {
        // The number serves as both the item and the shown number, and the total is stored as
        // text, so that empty and unreadable cells can be made too.
        return addStandardRow(number, number, L"<标准>", at,
                              [=](CKVDoRevTableRow& row) { row.SetCellValue(L"[总重]", total); });
    }
    // A frame with a "重量" cell in its title block.
    AcDbObjectId frameWithWeightField() {
        makeLayer(L"border");
        const AcDbObjectId frame = addFrame({0, 0, 0});
        // The application name has to be registered before extended data under it can be attached.
        acdbRegApp(L"QDN_TITLE_TABLE");
        // The two opposite corners of the field's cell, 20 wide and 8 high.
        const ads_point w1 = {150, 0, 0}, w2 = {170, 8, 0};
        resbuf* table = acutBuildList(1001, L"QDN_TITLE_TABLE", 1000, L"重量", 1000, L"3.5", 1011, w1, 1011, w2, 0);
        AcDbObject* object = nullptr;
        acdbOpenObject(object, frame, AcDb::kForWrite);
        object->setXData(table);
        object->close();
        // The list still belongs to the caller after setXData and is released here.
        acutRelRb(table);
        return frame;
    }
};

TEST_F(PartsListChecksTest, RowsAreHiddenAndShownWhateverTheirFrame) {
    const AcDbObjectId a = addStandardRow(1, 1, L"<标准>", {0, 0, 0});
    // Another class and a place far from the first row: neither may keep the row from being
    // hidden.
    const AcDbObjectId b = addStandardRow(2, 2, L"甲", {900, 0, 0});
    const AcDbObjectId balloon = makeBalloon(L"序号=1");
    answer({InputEntry::makeKeyword(L"H")});
    EXPECT_EQ(ZrvVHMXBXSYC(), RTNORM);
    EXPECT_FALSE(visible(a));
    EXPECT_FALSE(visible(b));
    EXPECT_TRUE(visible(balloon)) << "balloons are no rows";
    // The lower-case answer checks that the letter case of the keyword does not matter.
    answer({InputEntry::makeKeyword(L"s")});
    EXPECT_EQ(ZrvVHMXBXSYC(), RTNORM);
    EXPECT_TRUE(visible(a));
    // Enter gives no keyword, so the command ends with RTNONE.
    answer({InputEntry::makeEnter()});
    EXPECT_EQ(ZrvVHMXBXSYC(), RTNONE);
}

TEST_F(PartsListChecksTest, TheCheckRemovesADuplicateRowAndSaysSo) {
    makeBalloon(L"序号=5|名称=轴");
    const AcDbObjectId first = addStandardRow(5, 5, L"<标准>", {300, 0, 0});
    addStandardRow(5, 5, L"<标准>", {300, 10, 0});
    // Clears what the setup printed. Each takeNew then returns the text of one command, which the
    // exact comparison at the end relies on.
    currentTranscript().takeNew();
    EXPECT_EQ(ZrvVHJCXHMXB(), RTNORM);
    EXPECT_NE(currentTranscript().takeNew().find(L"\n检查完成，删除重复的明细表行1行。"), std::wstring::npos);
    ASSERT_EQ(rows().length(), 1);
    // Of two rows with the same number, the one made first stays.
    EXPECT_EQ(rows()[0], first);
    // A second check finds nothing left to remove and reports a list in order.
    EXPECT_EQ(ZrvVHJCXHMXB(), RTNORM);
    EXPECT_EQ(currentTranscript().takeNew(), L"\n检查完成，明细表正常");
}

TEST_F(PartsListChecksTest, WeightsAreSummedAndFormattedBySetting) {
    const struct {
        const wchar_t* bits;  // nullptr: no key
        const wchar_t* text;
    } cases[] = {{nullptr, L"3.75000000"}, {L"2", L"3.75"}, {L"-1", L"3.75000000"}, {L"0", L"4"}};
    // 3.75 shows the effect of each setting: two decimals keep it, none rounds it to 4, and a
    // negative or blank setting falls back to eight decimals.
    for (const auto& c : cases) {
        WriteProfileString(userSettingsFile(), L"DimDoRev", L"CalWeightBit", c.bits ? c.bits : L"");
        EXPECT_EQ(FormatTotalWeight(3.75), CString(c.text)) << (c.bits ? winWideToUtf8(c.bits) : "no key");
    }
    AcDbObjectIdArray list;
    list.append(weightRow(1, L"1.5", {0, 0, 0}));
    list.append(weightRow(2, L"2.25", {0, 10, 0}));
    list.append(weightRow(3, L"", {0, 20, 0}));
    list.append(weightRow(4, L"约3", {0, 30, 0}));
    // The balloon's 100 would stand out in the sum if balloons were counted.
    list.append(makeBalloon(L"序号=1|总重=100"));
    EXPECT_DOUBLE_EQ(SumRowWeights(list), 3.75) << "empty and unreadable cells and balloons add nothing";
}

TEST_F(PartsListChecksTest, TheSumOfAWindowGoesIntoTheFramesWeightField) {
    const AcDbObjectId frame = frameWithWeightField();
    weightRow(1, L"1.5", {20, 20, 0});
    weightRow(2, L"2.25", {20, 30, 0});
    weightRow(3, L"7", {20, 250, 0});  // in the frame, outside the window
    WriteProfileInt(userSettingsFile(), L"DimDoRev", L"CalWeightBit", 2);
    // Two corners for the window, then the dialog: field 201 is printed, button 321 fills the
    // title block, and IDOK closes it. The window holds the rows of 1.5 and 2.25, hence 3.75.
    answer({InputEntry::makePoint(0, 0), InputEntry::makePoint(100, 100),
            InputEntry::makeDialogAction(L"show", L"201"), InputEntry::makeDialogAction(L"click", L"321"),
            InputEntry::makeDialogAction(L"answer", L"", L"IDOK")});
    currentTranscript().takeNew();
    EXPECT_EQ(ZrvVHHZZL(), RTNORM);
    const std::wstring said = currentTranscript().takeNew();
    EXPECT_NE(said.find(L"show 201: \"3.75\""), std::wstring::npos) << winWideToUtf8(said);
    EXPECT_NE(said.find(L"填写标题栏 重量=3.75。"), std::wstring::npos) << winWideToUtf8(said);
    // A single text on the frame's layer shows that the field was filled once.
    const AcDbObjectIdArray texts = selectAll(acutBuildList(RTDXF0, L"TEXT", 8, L"border", 0));
    ASSERT_EQ(texts.length(), 1);

    // The clipboard button; a cancelled corner shows no dialog.
    answer({InputEntry::makePoint(0, 0), InputEntry::makePoint(100, 100),
            InputEntry::makeDialogAction(L"click", L"322")});
    EXPECT_EQ(ZrvVHHZZL(), RTNORM);
    std::wstring copied;
    ASSERT_TRUE(clipboardGetText(copied));
    EXPECT_EQ(copied, L"3.75");
    answer({InputEntry::makeCancel()});
    EXPECT_EQ(ZrvVHHZZL(), RTCAN);

    // After an edit: the frame's list summed into its field and printed.
    const AcDbObjectId inFrame = weightRow(4, L"1", {20, 40, 0});
    currentTranscript().takeNew();
    EXPECT_EQ(UpdateTitleBlockTotalWeight(inFrame), RTNORM);
    EXPECT_NE(currentTranscript().takeNew().find(L"\n更新标题栏总重：11.75\n"), std::wstring::npos);
    (void)frame;
}

TEST(TotalWeightDialog, WithoutAFrameOnlyTheClipboardIsOffered) {
    // This test has no fixture, so it empties the shared queue and transcript itself.
    currentInputQueue().clear();
    currentTranscript().clear();
    CDLGCal dialog;
    dialog.m_strWeight = L"12.5";
    // The click on 321 comes first and must have no effect; the click on 322 then copies the
    // weight.
    currentInputQueue().push(InputEntry::makeDialogAction(L"click", L"321"));
    currentInputQueue().push(InputEntry::makeDialogAction(L"click", L"322"));
    EXPECT_EQ(dialog.DoModal(), IDOK);
    std::wstring copied;
    ASSERT_TRUE(clipboardGetText(copied));
    EXPECT_EQ(copied, L"12.5");
    EXPECT_EQ(currentTranscript().text().find(L"填写标题栏"), std::wstring::npos) << "button 321 is disabled";
}

}  // namespace
