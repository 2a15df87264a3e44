// The balloon delete-options dialog run modally with the module's resources: the choices
// read from and written to the settings, the item list and the chosen entry.
#include "annocore/commands/balloon_delete_options.h"

#include <gtest/gtest.h>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/frame/annocore_resources.h"
#include "mfc/resource_handle.h"

namespace {

class DoRevDelOptionTest : public AnnocoreModuleTest {
protected:
    std::string Settings() const { return readFile(userData() / "ZRVKavel.ini"); }
    INT_PTR Run(CDLGDoRevDelOption& dialog, std::vector<InputEntry> actions) {
        for (const InputEntry& a : actions) answer({a});
        CAcModuleResourceOverride resources(AnnocoreResourceModule());
        return dialog.DoModal();
    }
};

TEST_F(DoRevDelOptionTest, SettingsReadAndWrittenOnOk) {
    writeFile(userData() / "ZRVKavel.ini", "[DoRevDelOption]\r\nDelTableRow=2\r\nUpdateDoRev=0\r\n");
    CDLGDoRevDelOption dialog;
    CStringArray items;
    items.Add(L"3");
    items.Add(L"4");
    dialog.SetNumberList(items);
    ASSERT_EQ(Run(dialog, {InputEntry::makeDialogAction(L"select", L"203", L"4"),
                           InputEntry::makeDialogAction(L"click", L"IDOK")}),
              IDOK);
    EXPECT_EQ(dialog.m_deleteRows, 1) << "2 is not 0: the box stays checked";
    EXPECT_EQ(dialog.m_updateOthers, 0);
    EXPECT_EQ(dialog.m_deleteSame, 1);
    EXPECT_EQ(dialog.m_chosen, 0) << "the item list is shown disabled: the whole balloon";
    const std::string text = Settings();
    EXPECT_NE(text.find("DelTableRow=1"), std::string::npos) << text;
    EXPECT_NE(text.find("UpdateDoRev=0"), std::string::npos) << text;
}

TEST_F(DoRevDelOptionTest, EmptyItemListOffersTheWholeBalloonAndCancelWritesNothing) {
    writeFile(userData() / "ZRVKavel.ini", "[DoRevDelOption]\r\nUpdateDoRev=0\r\n");
    CDLGDoRevDelOption dialog;
    ASSERT_EQ(Run(dialog, {InputEntry::makeDialogAction(L"uncheck", L"201"),
                           InputEntry::makeDialogAction(L"click", L"IDCANCEL")}),
              IDCANCEL);
    EXPECT_EQ(Settings(), "[DoRevDelOption]\r\nUpdateDoRev=0\r\n");

    CDLGDoRevDelOption again;
    ASSERT_EQ(Run(again, {InputEntry::makeDialogAction(L"click", L"IDOK")}), IDOK);
    EXPECT_EQ(again.m_chosen, 0) << "only the whole balloon is offered";
    EXPECT_NE(Settings().find("UpdateDoRev=0"), std::string::npos);
}

}  // namespace
