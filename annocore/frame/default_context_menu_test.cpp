// The default context menu: never installed by the loaded module; installed by hand it
// shows its one item, and choosing it sends PublishDrawing to the current drawing.
#include "annocore/frame/default_context_menu.h"

#include <gtest/gtest.h>

#include "ads/commands/command_processor.h"
#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/frame/annocore_resources.h"
#include "lisp/lisp_engine.h"
#include "win/code_pages.h"

namespace {

class DefaultContextMenuTest : public AnnocoreModuleTest {};

TEST_F(DefaultContextMenuTest, ModuleStartInstallsNoMenu) {
    for (const ContextMenuItem& item : hostBuildContextMenu()) EXPECT_NE(item.text, L"发布当前图档");
}

TEST_F(DefaultContextMenuTest, ItsItemSendsThePublishCommand) {
    RegisterAnnocoreMenus();
    defaultContext menu;
    static int appId;
    ASSERT_TRUE(acedAddDefaultContextMenu(&menu, &appId, L"ZRV"));
    std::vector<ContextMenuItem> items = hostBuildContextMenu();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].id, 32768u);
    EXPECT_EQ(items[0].text, L"发布当前图档");

    // The publishing command lives outside the module; a stand-in says when it runs.
    ASSERT_EQ(lispEvaluate(L"(defun c:PublishDrawing () (princ \"\\npublishing\") (princ))"), RTNORM);
    currentTranscript().takeNew();
    EXPECT_EQ(hostRightClickItem(32768), 32768u);
    std::wstring said = currentTranscript().takeNew();
    EXPECT_NE(said.find(L"\npublishing"), std::wstring::npos) << winWideToUtf8(said);
    // Another id sends nothing.
    menu.onCommand(32769);
    EXPECT_EQ(currentTranscript().takeNew().find(L"publishing"), std::wstring::npos);
    EXPECT_TRUE(acedRemoveDefaultContextMenu(&menu));
}

}  // namespace
