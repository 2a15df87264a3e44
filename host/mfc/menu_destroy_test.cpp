// Destroying a menu whose popups have framework wrappers (GetSubMenu) frees each once.
#include <gtest/gtest.h>

#include "mfc/menu.h"

TEST(MenuDestroy, APopupWithAWrapperGoesWithItsMenu) {
    CMenu menu;
    ASSERT_TRUE(menu.CreateMenu());
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    popup.AppendMenu(MF_STRING, 10, L"item");
    HMENU popupHandle = popup.Detach();
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popupHandle), L"popup");
    CMenu* wrapper = menu.GetSubMenu(0);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->GetMenuItemID(0), 10u);
    EXPECT_TRUE(menu.DestroyMenu());
    EXPECT_EQ(CMenu::FromHandle(popupHandle)->GetMenuItemCount(), -1);  // the popup is gone
}
