// The parts-list command with a scripted editor: a new "<标准>" list of a frame without a
// layout is placed by hand, the class list the editor is offered, a cancelled editor and
// an editor that gives no rows; the electrical variant hangs its list from a corner.
#include "partlist/lists/parts_list_command.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "ed/transcript.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/dialog_seams.h"
#include "partlist/model/balloon_rows.h"
#include "partlist/model/model_test_fixture.h"
#include "win/code_pages.h"

namespace {

class PartsListCommandTest : public ModelTest {
protected:
    void TearDown() override {
        ResetSeams();
        ModelTest::TearDown();
    }
    // The editor generates the rows of every balloon entry at the origin and answers as
    // the generate button does.
    void scriptEditor(CStringArray* offered, bool electrical = false, int layoutChoice = 0) {
        Seams().partsListEditor = [=](PartsListEditorRun& run) {
            EXPECT_EQ(run.common, electrical);
            if (offered) offered->Copy(run.classNames);
            for (int i = 0; i < run.ids.length(); ++i) {
                if (run.kinds[i].y != 1 || run.kinds[i].z != 0) continue;
                CKVDoRevTableRow record;
                AcGePoint3d at(0, 0, 0);
                AcDbObjectIdArray made;
                CreateRowsForBalloon(record, run.ids[i], 1.0, at, made);
                run.rows.append(made);
            }
            run.className = run.tableName = L"<标准>";
            run.layoutChoice = layoutChoice;
            run.listExisted = 0;
            run.writeWeight = 0;
            return IDOK;
        };
    }
};

TEST_F(PartsListCommandTest, ANewStandardListOfAFrameWithoutLayoutIsPlacedByHand) {
    addFrame({0, 0, 0});
    makeBalloon(L"序号=1|名称=轴", {20, 20, 0}, {40, 60, 0});
    makeBalloon(L"序号=2|名称=套", {60, 20, 0}, {80, 60, 0});
    CStringArray offered;
    scriptEditor(&offered);
    answer({InputEntry::makePoint(200, 10), InputEntry::makeEnter()});
    currentTranscript().takeNew();
    EXPECT_EQ(ZrvVHMXB(), RTNORM);
    const std::wstring said = currentTranscript().takeNew();
    // There is a frame: the message says that its layout is what is missing.
    EXPECT_NE(said.find(L"\n图框没有可用的明细表布局，请手工指定明细表设置布局。"), std::wstring::npos)
        << winWideToUtf8(said);
    EXPECT_EQ(said.find(L"当前没有图框"), std::wstring::npos) << winWideToUtf8(said);
    EXPECT_NE(said.find(L"请点取一个起点(明细表右下角点)"), std::wstring::npos);
    ASSERT_GE(offered.GetSize(), 1);
    EXPECT_EQ(offered[0], CString(L"<标准>"));
    const AcDbObjectIdArray rows = selectAll(acutBuildList(1, L"_ZRV_REG_TABLEROW", 0));
    ASSERT_EQ(rows.length(), 2);
    for (int i = 0; i < rows.length(); ++i) {
        EXPECT_NEAR(rowBlock(rows[i]).ptBase1.x, 200, 1e-9) << "right edge on the picked corner";
        AcDbEntity* row = nullptr;
        acdbOpenObject(row, rows[i], AcDb::kForRead);
        EXPECT_EQ(row->visibility(), AcDb::kVisible) << "placed rows are shown again";
        row->close();
    }
}

TEST_F(PartsListCommandTest, WithoutBalloonsOrRowsTheEditorIsOfferedTheClassDefinitions) {
    CStringArray offered;
    Seams().partsListEditor = [&](PartsListEditorRun& run) {
        offered.Copy(run.classNames);
        return IDCANCEL;
    };
    EXPECT_EQ(ZrvVHMXB(), RTNORM);
    ASSERT_GE(offered.GetSize(), 1);
    EXPECT_EQ(offered[0], CString(L"<标准>"));
    for (INT_PTR i = 0; i < offered.GetSize(); ++i) EXPECT_NE(offered[i], CString(L"<分割行>"));

    // The editors themselves: shown, left at once, nothing made.
    ResetSeams();
    currentTranscript().takeNew();
    EXPECT_EQ(ZrvVHMXB(), RTNORM);
    EXPECT_NE(currentTranscript().takeNew().find(L"[Dialog] 序号明细表 closed with 2"), std::wstring::npos);
    EXPECT_EQ(ZrvVHMXB_ELEC(), RTNORM);
    EXPECT_NE(currentTranscript().takeNew().find(L"[Dialog] 明细表 closed with 2"), std::wstring::npos);
    EXPECT_EQ(selectAll(acutBuildList(1, L"_ZRV_REG_TABLEROW", 0)).length(), 0);
}

TEST_F(PartsListCommandTest, AnInFrameLayoutTurnsTheRowsUpwardAndACancelPlacesThemByHand) {
    makeBalloon(L"序号=1|名称=轴", {20, 20, 0}, {40, 60, 0});
    scriptEditor(nullptr, false, 1);
    bool asked = false;
    Seams().layoutInDialog = [&](LayoutInRun& run) {
        asked = true;
        EXPECT_EQ(run.rows.length(), 1);
        EXPECT_GT(run.rowWidth, 0);
        EXPECT_TRUE(run.starts.isEmpty()) << "a new list without a frame gets no proposal";
        return IDCANCEL;
    };
    answer({InputEntry::makePoint(300, 0), InputEntry::makeEnter()});
    EXPECT_EQ(ZrvVHMXB(), RTNORM);
    EXPECT_TRUE(asked);
    const AcDbObjectIdArray rows = selectAll(acutBuildList(1, L"_ZRV_REG_TABLEROW", 0));
    ASSERT_EQ(rows.length(), 1);
    EXPECT_EQ(rowBlock(rows[0]).sFlag.Mid(1, 1), CString(L"0"));
    EXPECT_NEAR(rowBlock(rows[0]).ptBase1.x, 300, 1e-9);
}

TEST_F(PartsListCommandTest, PagesOutsideTheDrawingLeaveOnlyExplodedCopiesOfANewList) {
    const AcDbObjectId balloon = makeBalloon(L"序号=1|名称=轴", {20, 20, 0}, {40, 60, 0});
    makeBalloon(L"序号=2|名称=套", {60, 20, 0}, {80, 60, 0});
    scriptEditor(nullptr, false, 2);
    Seams().layoutOutDialog = [] { return IDOK; };
    EXPECT_EQ(ZrvVHMXB(), RTNORM);
    EXPECT_EQ(selectAll(acutBuildList(1, L"_ZRV_REG_TABLEROW", 0)).length(), 0) << "the new rows went";
    EXPECT_EQ(selectAll(acutBuildList(RTDXF0, L"INSERT", -3, 1001, L"_ZRV_REG_TABLEROW", 0)).length(), 2)
        << "each copy exploded into its block reference";
    EXPECT_EQ(balloonBlock(balloon).sClassName, CString(L"<标准>")) << "the balloons stay";
}

TEST_F(PartsListCommandTest, TheElectricalListHangsFromItsUpperLeftCorner) {
    makeBalloon(L"序号=1|名称=继电器", {20, 20, 0}, {40, 60, 0});
    scriptEditor(nullptr, true);
    answer({InputEntry::makePoint(100, 300), InputEntry::makeEnter()});
    currentTranscript().takeNew();
    EXPECT_EQ(ZrvVHMXB_ELEC(), RTNORM);
    EXPECT_NE(currentTranscript().takeNew().find(L"请点取一个起点(明细表左上角点)"), std::wstring::npos);
    const AcDbObjectIdArray rows = selectAll(acutBuildList(1, L"_ZRV_REG_TABLEROW", 0));
    ASSERT_EQ(rows.length(), 1);
    EXPECT_NEAR(rowBlock(rows[0]).ptBase3.y, 300, 1e-9);
    EXPECT_NEAR(rowBlock(rows[0]).ptBase0.x, 100, 1e-9);
}

}  // namespace
