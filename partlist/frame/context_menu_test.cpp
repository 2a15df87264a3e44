// The parts-list module's default context menu installed by hand: its 20 items under
// "标注", the command text each sends to the current drawing without echo, nothing for
// an id it does not hold, and its removal.
#include "partlist/frame/context_menu.h"

#include <gtest/gtest.h>

#include "ads/commands/command_processor.h"
#include "partlist/frame/partlist_test_fixture.h"
#include "win/code_pages.h"

namespace {

using ContextMenuTest = PartlistTest;

std::vector<ContextMenuItem> PartlistItems() {
    std::vector<ContextMenuItem> items;
    for (const ContextMenuItem& item : hostBuildContextMenu())
        if (item.group == L"标注") items.push_back(item);
    return items;
}

TEST_F(ContextMenuTest, InstalledItShowsTheTwentyItemsInOrder) {
    static int appId;
    AddDefaultContextMenuPart(&appId);
    const std::vector<ContextMenuItem> items = PartlistItems();
    ASSERT_EQ(items.size(), 20u);
    EXPECT_EQ(items.front().id, 32799u);
    EXPECT_EQ(items.front().text, L"绘制序号");
    EXPECT_EQ(items[3].id, 32777u) << "the separator is no item";
    EXPECT_EQ(items.back().id, 32804u);
    EXPECT_EQ(items.back().text, L"明细汇总");
    for (const ContextMenuItem& item : items) EXPECT_NE(ContextMenuCommandText(item.id), nullptr) << item.id;
    RemoveDefaultContextMenuPart();
    EXPECT_TRUE(PartlistItems().empty());
    RemoveDefaultContextMenuPart();  // nothing installed: nothing to do
}

TEST_F(ContextMenuTest, AnItemSendsItsCommandToTheCurrentDrawingWithoutEcho) {
    static int appId;
    AddDefaultContextMenuPart(&appId);
    AcApDocument* first = acDocManager->curDocument();
    AcApDocument* second = acDocManager->createDocument(L"Drawing2.dwg");
    acDocManager->setCurDocument(second);
    currentTranscript().takeNew();
    hostClearCommandRuns();
    EXPECT_EQ(hostRightClickItem(32777), 32777u);
    const std::wstring said = currentTranscript().takeNew();
    EXPECT_NE(said.find(L"\n请选择要修改的序号<回车退出>:"), std::wstring::npos) << "C:ZrvVHGGXH ran\n"
                                                                            << winWideToUtf8(said);
    EXPECT_EQ(said.find(L"ZrvVHGGXH"), std::wstring::npos) << "not echoed\n" << winWideToUtf8(said);
    acDocManager->setCurDocument(first);
    EXPECT_EQ(currentTranscript().takeNew(), L"") << "the first drawing got nothing";

    acDocManager->setCurDocument(second);
    hostClearCommandRuns();
    CContextMenu menu;
    menu.onCommand(32805);
    menu.onCommand(0);
    EXPECT_EQ(currentTranscript().takeNew().find(L"尚未"), std::wstring::npos);
    EXPECT_TRUE(hostCommandRuns().empty()) << "an id the menu does not hold sends nothing";
    RemoveDefaultContextMenuPart();
    acDocManager->destroyDocument(second);
    acDocManager->setCurDocument(first);
}

TEST(PartlistContextMenu, ItemsSendTheTextsOfTheMenu) {
    const struct {
        unsigned id;
        const wchar_t* sends;
    } cases[] = {{32799, L"ZrvVHHZXH"}, {32792, L"ZrvVHXHSPHB"}, {32779, L"ZrvDYMXB"}, {32790, L"ZrvVHZH2006"},
                 {32804, L"ZrvVHMXBHZ"}, {32798, nullptr}, {32805, nullptr}};
    for (const auto& c : cases) {
        const wchar_t* sends = ContextMenuCommandText(c.id);
        if (c.sends == nullptr) {
            EXPECT_EQ(sends, nullptr) << c.id;
        } else {
            ASSERT_NE(sends, nullptr) << c.id;
            EXPECT_STREQ(sends, c.sends) << c.id;
        }
    }
}

}  // namespace
