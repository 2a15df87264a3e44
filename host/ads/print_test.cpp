// acutPrintf and acedAlert as seen in the transcript.
#include "ads/print.h"

#include <gtest/gtest.h>

#include "ads/resbuf.h"
#include "ed/document.h"
#include "ed/transcript.h"

namespace {

TEST(Print, PrintfFormatsWideTextIntoTheTranscript) {
    currentTranscript().clear();
    std::wstring layer = L"粗实线层";
    EXPECT_EQ(acutPrintf(L"\n图层%s: %d, %.2f, %S", layer, 3, 1.5, "ok"), RTNORM);
    acutPrintf(L"\n%s", L"second");
    EXPECT_EQ(currentTranscript().text(), L"\n图层粗实线层: 3, 1.50, ok\nsecond");
}

TEST(Print, AlertIsALineOfItsOwn) {
    currentTranscript().clear();
    acutPrintf(L"\nCommand: ");
    EXPECT_EQ(acedAlert(L"没有找到ZRV软件路径!"), RTNORM);
    acedAlert(L"second");
    EXPECT_EQ(currentTranscript().text(), L"\nCommand: \n[Alert] 没有找到ZRV软件路径!\n[Alert] second\n");
    EXPECT_NE(currentTranscript().text().find(alertTranscriptLine(L"second")), std::wstring::npos);
}

}  // namespace
