// Command-line questions answered from the input queue.
#include "annocore/frame/command_line_input.h"

#include <gtest/gtest.h>

#include "ads/host_allocator.h"
#include "annocore/frame/library_test_fixture.h"

namespace {

class CommandLineInputTest : public AnnoLibraryTest {};

TEST_F(CommandLineInputTest, YesNoKeyword) {
    struct Case {
        InputEntry reply;
        int defaultAnswer;
        int result;
    } cases[] = {
        {InputEntry::makeKeyword(L"Yes"), 0, 1}, {InputEntry::makeKeyword(L"y"), 0, 1},
        {InputEntry::makeKeyword(L"No"), 1, 0},  {InputEntry::makeEnter(), 1, 1},
        {InputEntry::makeEnter(), 0, 0},         {InputEntry::makeCancel(), 7, 7},
    };
    for (const Case& c : cases) {
        answer({c.reply});
        EXPECT_EQ(AskYesNo(c.defaultAnswer), c.result) << c.reply.text;
    }
}

TEST_F(CommandLineInputTest, PointsClicksAndPointer) {
    AcGePoint3d point(9, 9, 9);
    answer({InputEntry::makePoint(3, 4)});
    EXPECT_EQ(PromptPoint(L"\nPoint: ", point), 1);
    EXPECT_EQ(point, AcGePoint3d(3, 4, 0));
    EXPECT_EQ(PromptPoint(L"\nPoint: ", point), 0) << "cancelled";
    EXPECT_EQ(point, AcGePoint3d(3, 4, 0));

    answer({InputEntry::makeCursorMove(1, 1), InputEntry::makePoint(5, 5)});
    EXPECT_EQ(WaitForClick(5), 0) << "a pick";
    answer({InputEntry::makeCursorMove(1, 1), InputEntry::makeMouseButton(0x0204 /* right button down */, 2, 2)});
    EXPECT_EQ(WaitForClick(5), 1) << "the auxiliary menu";
    currentInputQueue().clear();
    EXPECT_EQ(WaitForClick(5), 5) << "cancelled";

    answer({InputEntry::makeText(L"x"), InputEntry::makeCursorMove(7, 8)});
    EXPECT_EQ(TrackPointer(point), 1);
    EXPECT_EQ(point, AcGePoint3d(7, 8, 0));
    EXPECT_EQ(TrackPointer(point), 0);
    EXPECT_EQ(point, AcGePoint3d(7, 8, 0));
}

TEST_F(CommandLineInputTest, ColourDialog) {
    answer({InputEntry::makeNumber(3)});
    EXPECT_EQ(PickColorIndex(), 3);
    EXPECT_EQ(PickColorIndex(), -1) << "cancelled";
}

TEST_F(CommandLineInputTest, FileDialogResultBelongsToTheCaller) {
    answer({InputEntry::makeText(L"/drawings/part")});
    wchar_t* path = PromptOpenFile(L"dwg");
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(std::wstring(path), L"/drawings/part.dwg");
    acad_free(path);
    EXPECT_NE(transcript().find(L"打开文件:"), std::wstring::npos);
    EXPECT_EQ(PromptOpenFile(L"dwg"), nullptr) << "cancelled";
}

TEST_F(CommandLineInputTest, PauseTakesAnyReply) {
    answer({InputEntry::makeText(L"go")});
    EXPECT_EQ(PauseForKey(), RTNORM);
    EXPECT_NE(transcript().find(L"按任意键继续....."), std::wstring::npos);
    EXPECT_EQ(PauseForKey(), RTCAN);
}

}  // namespace
