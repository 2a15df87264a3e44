// The number-entry dialog under the parts-list module's resource scope, as its commands
// run it: the resource handle is back after each dialog, however the dialog ended.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "mfc/resource_handle.h"
#include "partlist/frame/partlist_module.h"
#include "widgets/input_dialog_test_fixture.h"
#include "widgets/test_resources.h"

namespace {

TEST_F(InputDialogTest, TheResourceHandleIsBackAfterEachDialog) {
    // The module's own resource scope, as its commands hold it around a dialog; its
    // instance (the test program here) shows the install's pictures.
    setBitmapResourceFolder(PartlistInstance(), PartlistTestResources::Folder());
    const HINSTANCE before = AfxGetResourceHandle();
    struct Case {
        const char* what;
        std::vector<InputEntry> actions;
        bool thrown;
    } cases[] = {
        {"OK", {Action(L"set", L"201", L"3"), Action(L"click", L"IDOK")}, false},
        {"Cancel", {Action(L"click", L"IDCANCEL")}, false},
        {"refused, then Cancel", {Action(L"set", L"201", L"x"), Action(L"click", L"IDOK"), Action(L"click", L"IDCANCEL")}, false},
        {"an exception after the dialog", {Action(L"click", L"IDOK")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            PartlistResourceScope scope;
            EXPECT_EQ(AfxGetResourceHandle(), PartlistInstance());
            CDLGInput dialog;
            dialog.m_bNumberOnly = 1;
            Run(dialog, c.actions);
            if (c.thrown) throw std::runtime_error("a failing command");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(AfxGetResourceHandle(), before);
    }
}

}  // namespace
