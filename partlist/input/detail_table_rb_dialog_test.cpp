// The RB balloon-detail table through C:ZrvRBXHMX: the classes in the order met with the
// standard one first, one row per item, saving each row into its own item (a bar typed
// in a cell stored as a blank) and into the balloon of the same number, the save button's
// message, the window kept in WinPos.ini, no dialog without balloons, and its picture.
#include "partlist/input/detail_table_rb_dialog.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "draftlib/profile_settings.h"
#include "ed/host_windows.h"
#include "ed/transcript.h"
#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "win/code_pages.h"

namespace {

class DetailTableRbTest : public DialogCommandTest {
protected:
    static void run(const std::vector<InputEntry>& actions) {
        for (const InputEntry& a : actions) currentInputQueue().push(a);
        lispEvaluate(L"(C:ZrvRBXHMX)");
    }
};

}  // namespace

TEST_F(DetailTableRbTest, TheClassesItemsAndSavedRows) {
    // Every balloon of the class is saved in turn, so the twin comes first: its own old
    // row is written before the edited one reaches it.
    const AcDbObjectId twin = makeBalloonWithDetail(L"{2|0|||[名称]=旧套|}");
    const AcDbObjectId standard = makeBalloonWithDetail(L"{1|0|||[名称]=轴|}{2|0|||[名称]=套|}{3|0|||[名称]=键|}");
    const AcDbObjectId a = makeBalloonWithDetail(L"{1|0|||[名称]=甲件|}", L"A");
    const AcDbObjectId b = makeBalloonWithDetail(L"{1|0|||[名称]=乙件|}", L"B");
    const std::string shot = std::string(std::getenv("SUITE_BINARY_DIR")) + "/detail_table_rb_dialog.png";
    run({Action(L"show", L"241"), Action(L"set", L"101", L"3,2 套|筒"), Action(L"set", L"101", L"4,4 45"),
         Action(L"picture", L"", winUtf8ToWide(shot).c_str()), Action(L"click", L"IDOK")});
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_EQ(balloonBlock(standard).sDoRevDetail,
              CString(L"{1|0|||[名称]=轴|}{2|0|||[名称]=套 筒|}{3|0|||[名称]=键@@[材料]=45|}"));
    EXPECT_EQ(balloonBlock(twin).sDoRevDetail, CString(L"{2|0|||[名称]=套 筒|}")) << "the same number in the frame";
    EXPECT_NE(currentTranscript().text().find(L"show 241: \"<标准>\""), std::wstring::npos)
        << winWideToUtf8(currentTranscript().text());
    // Class A shows its one item; the save button saves and says so.
    currentTranscript().clear();
    run({Action(L"select", L"241", L"#1"), Action(L"set", L"101", L"1,2 甲"), Action(L"click", L"250"),
         Action(L"answer", L"", L"IDOK"), Action(L"click", L"IDCANCEL")});
    EXPECT_NE(currentTranscript().text().find(L"[序号明细] 保存完毕"), std::wstring::npos)
        << winWideToUtf8(currentTranscript().text());
    EXPECT_EQ(balloonBlock(a).sDoRevDetail, CString(L"{1|0|||[名称]=甲|}"));
    EXPECT_EQ(balloonBlock(b).sDoRevDetail, CString(L"{1|0|||[名称]=乙件|}")) << "another class";
    // Its window is kept, with its size.
    int width = 0;
    EXPECT_EQ(ReadProfileInt(GetUserDataFolderPart() + L"\\WinPos.ini", L"PARTLIST_CDLGXHTableDetailRB", L"WIDTH", width), 0);
    EXPECT_GT(width, 0);
}

TEST_F(DetailTableRbTest, NoBalloonNoDialog) {
    addStandardRow(1, 1, L"", {300, 20, 0});
    currentTranscript().clear();
    run({Action(L"click", L"IDOK")});
    EXPECT_EQ(currentTranscript().text().find(L"[Dialog]"), std::wstring::npos) << winWideToUtf8(currentTranscript().text());
}

TEST_F(DetailTableRbTest, WithTwoFramesAPointChoosesTheFrameWhoseBalloonsAreShown) {
    addFrame({0, 0, 0});
    addFrame({300, 0, 0});
    const AcDbObjectId left = makeBalloon(L"序号=1|名称=左", {10, 10, 0}, {40, 40, 0});
    const AcDbObjectId right = makeBalloon(L"序号=1|名称=右", {310, 10, 0}, {340, 40, 0});
    const CString leftDetail = balloonBlock(left).sDoRevDetail;
    currentTranscript().clear();
    run({InputEntry::makePoint(400, 100), Action(L"set", L"101", L"1,2 新"), Action(L"click", L"IDOK")});
    EXPECT_NE(balloonBlock(right).sDoRevDetail.Find(L"[名称]=新"), -1) << winWideToUtf8(balloonBlock(right).sDoRevDetail.GetString());
    EXPECT_EQ(balloonBlock(left).sDoRevDetail, leftDetail);
    const std::wstring text = currentTranscript().text();
    EXPECT_NE(text.find(L"当前图中有多个图框，请点取要操作序号明细表的图框内任意一点:"), std::wstring::npos) << winWideToUtf8(text);
    EXPECT_NE(text.find(L"[Dialog] 序号明细\n"), std::wstring::npos) << winWideToUtf8(text);
    // A point outside both frames ends the command without a dialog.
    currentTranscript().clear();
    run({InputEntry::makePoint(250, 100)});
    EXPECT_EQ(currentTranscript().text().find(L"[Dialog]"), std::wstring::npos) << winWideToUtf8(currentTranscript().text());
}

TEST_F(DetailTableRbTest, AWindowKeptPartlyOutsideTheDrawingViewReopensInsideIt) {
    makeBalloonWithDetail(L"{1|0|||[名称]=轴|}");
    CRect view;
    ::GetWindowRect(acedGetAcadDwgView(), &view);
    const CString file = GetUserDataFolderPart() + L"\\WinPos.ini";
    const CString section = L"PARTLIST_CDLGXHTableDetailRB";
    WriteProfileInt(file, section, L"Left", view.left - 50);
    WriteProfileInt(file, section, L"Top", view.top - 40);
    WriteProfileInt(file, section, L"WIDTH", view.Width() + 400);
    WriteProfileInt(file, section, L"HEIGHT", 300);
    run({Action(L"click", L"IDCANCEL")});
    int left = 0, top = 0, width = 0, height = 0;
    ReadProfileInt(file, section, L"Left", left);
    ReadProfileInt(file, section, L"Top", top);
    ReadProfileInt(file, section, L"WIDTH", width);
    ReadProfileInt(file, section, L"HEIGHT", height);
    EXPECT_EQ(left, view.left);
    EXPECT_EQ(top, view.top);
    EXPECT_EQ(left + width, view.right) << "the right edge clipped to the view";
    EXPECT_LE(top + height, view.bottom);
}
