// The main frame window as the parent of modules' dialogs.
#include "ed/acad_frame.h"

#include <gtest/gtest.h>

#include "ed/host_windows.h"

TEST(AcadFrame, WrapsTheHostMainWindow) {
    CWnd* frame = acedGetAcadFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetSafeHwnd(), adsw_acadMainWnd());
    EXPECT_EQ(acedGetAcadFrame(), frame);
}
