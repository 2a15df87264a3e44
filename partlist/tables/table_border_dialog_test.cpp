// The border command with queued actions: style 1 marks only the top row of each stack
// (two stacks side by side, a lone row), style 0 clears every mark, a cancel after a
// click changes neither the settings nor the rows.
#include "partlist/tables/table_border_dialog.h"

#include <gtest/gtest.h>

#include "draftlib/profile_settings.h"
#include "partlist/balloons/balloon_settings.h"
#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "partlist/frame/partlist_module.h"
#include "widgets/test_resources.h"

namespace {

class TableBorderTest : public DialogCommandTest {
protected:
    void SetUp() override {
        DialogCommandTest::SetUp();
        setBitmapResourceFolder(PartlistInstance(), PartlistTestResources::Folder());
        CKVDoRevTableDefine standard;
        standard.Load(L"<标准>");
        const double h = standard.dRowHeight;
        for (int i = 0; i < 3; ++i) stackA.push_back(addStandardRow(i + 1, i + 1, L"<标准>", {100, i * h, 0}));
        for (int i = 0; i < 2; ++i) stackB.push_back(addStandardRow(i + 4, i + 4, L"轴组件", {300, 50 + i * h, 0}));
        lone = addStandardRow(9, 9, L"<标准>", {500, 0, 0});
    }
    int Run(const std::vector<InputEntry>& actions) {
        for (const InputEntry& e : actions) currentInputQueue().push(e);
        const int result = ZrvVHMXBBK();
        currentInputQueue().clear();
        return result;
    }
    std::vector<int> Marks() const {
        std::vector<int> marks;
        for (const auto* stack : {&stackA, &stackB})
            for (AcDbObjectId id : *stack) marks.push_back(rowBlock(id).iFlagPos);
        marks.push_back(rowBlock(lone).iFlagPos);
        return marks;
    }
    std::vector<AcDbObjectId> stackA, stackB;
    AcDbObjectId lone;
};

TEST_F(TableBorderTest, TheClosedTopMarksTheTopRowOfEveryStackAndTheOpenTopClearsThem) {
    int style = -1;
    EXPECT_EQ(Run({Action(L"click", L"397"), Action(L"click", L"IDOK")}), RTNORM);
    EXPECT_EQ(ReadProfileInt(BalloonSettingsFile(), L"DoRevTableSet", L"BorderStyle", style), 0);
    EXPECT_EQ(style, 1);
    EXPECT_EQ(Marks(), (std::vector<int>{0, 0, 1, 0, 1, 1}));

    // Clicking the other picture and cancelling leaves everything.
    EXPECT_EQ(Run({Action(L"click", L"396"), Action(L"click", L"IDCANCEL")}), RTNONE);
    ReadProfileInt(BalloonSettingsFile(), L"DoRevTableSet", L"BorderStyle", style);
    EXPECT_EQ(style, 1);
    EXPECT_EQ(Marks(), (std::vector<int>{0, 0, 1, 0, 1, 1}));

    // OK without a click keeps the stored style; the open top clears every mark.
    EXPECT_EQ(Run({Action(L"click", L"IDOK")}), RTNORM);
    EXPECT_EQ(Marks(), (std::vector<int>{0, 0, 1, 0, 1, 1}));
    EXPECT_EQ(Run({Action(L"click", L"396"), Action(L"click", L"IDOK")}), RTNORM);
    ReadProfileInt(BalloonSettingsFile(), L"DoRevTableSet", L"BorderStyle", style);
    EXPECT_EQ(style, 0);
    EXPECT_EQ(Marks(), (std::vector<int>(6, 0)));
}

}  // namespace
