// The insert-option dialog: each button closes with OK and its option; closing the window
// is a cancel although the option still holds 0.
#include "partlist/dialogs/balloon_insert_dialog.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "mfc/win_styles.h"

namespace {

TEST(BalloonInsertDialog, ButtonsChooseAndClosingCancels) {
    const struct {
        const wchar_t* action;
        INT_PTR result;
        int option;
    } cases[] = {{L"306", IDOK, 1}, {L"305", IDOK, 0}, {L"IDCANCEL", IDCANCEL, 0}};
    for (const auto& c : cases) {
        currentInputQueue().clear();
        currentInputQueue().push(InputEntry::makeDialogAction(L"click", c.action));
        CDLGDimXHInsert dialog;
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(dialog.m_option, c.option);
    }
}

}  // namespace
