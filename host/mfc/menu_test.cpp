// Menus from templates and popup tracking answered from the queue.
#include <gtest/gtest.h>

#include "ads/input_faults.h"
#include "ads/input_queue.h"
#include "ed/transcript.h"
#include "mfc/menu.h"

namespace {

TEST(Menus, TemplatesBuildPopupsWhoseItemsTheQueuePicks) {
    registerMenuTemplate(nullptr, 235, {{0, L"删除选项", {{32770, L"添加新行"}, {32768, L"删除该行"}, {0, L""}, {32769, L"清空参数"}}}});
    CMenu bar;
    ASSERT_TRUE(bar.LoadMenu(235));
    CMenu* popup = bar.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetMenuItemCount(), 4);
    EXPECT_EQ(popup->GetMenuItemID(2), 0u);  // the separator
    EXPECT_EQ(popup->EnableMenuItem(32769, MF_BYCOMMAND | MF_GRAYED), 0u);
    EXPECT_TRUE(popup->RemoveMenu(0, MF_BYPOSITION));
    EXPECT_EQ(popup->GetMenuItemID(0), 32768u);

    struct Case {
        InputEntry front;
        BOOL expected;
        int faults;  // refusals and unanswered menus the host reports
    };
    const Case cases[] = {
        {InputEntry::makeDialogAction(L"menu", L"", L"删除该行"), 32768, 0},
        {InputEntry::makeDialogAction(L"menu", L"", L"32769"), 0, 1},  // greyed: refused
        {InputEntry::makeDialogAction(L"menu", L"", L"32770"), 0, 1},  // removed
        {InputEntry::makeDialogAction(L"key", L"", L"esc"), 0, 0},     // Escape dismisses it
        {InputEntry::makeCancel(), 0, 0},                              // so does `> key:esc`
        // An answer of another kind is refused, not taken as a dismissal: taken off the
        // queue, and the menu is then left unanswered.
        {InputEntry::makePoint(1, 2), 0, 2},
    };
    int faults = 0;
    hostSetInputFaultWatcher([&](InputFault, const std::wstring&, int) { ++faults; });
    for (const Case& c : cases) {
        faults = 0;
        currentInputQueue().clear();
        currentInputQueue().push(c.front);
        EXPECT_EQ(popup->TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, 0, 0, nullptr), c.expected);
        EXPECT_EQ(currentInputQueue().size(), 0u);
        EXPECT_EQ(faults, c.faults) << c.front.description();
    }
    faults = 0;
    currentInputQueue().clear();
    EXPECT_EQ(popup->TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, 0, 0, nullptr), 0);
    EXPECT_EQ(faults, 1);  // an empty queue leaves the menu unanswered
    hostSetInputFaultWatcher({});
}

}  // namespace
