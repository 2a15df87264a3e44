// The status bar's progress meter: state and record of a run, refused calls.
#include "ed/progress_meter.h"

#include <gtest/gtest.h>

namespace {

// Drives the meter through a full run and through refused calls, with the process-wide meter reset
// around each test so that events left by one are not counted in the next.
class ProgressMeter : public ::testing::Test {
protected:
    void SetUp() override { hostResetProgressMeter(); }
    void TearDown() override { hostResetProgressMeter(); }
};

TEST_F(ProgressMeter, ARunIsRecordedInOrderAndPositionsStayInRange) {
    EXPECT_EQ(acedSetStatusBarProgressMeter(L"整理明细表", 0, 10), 0);
    EXPECT_TRUE(hostProgressMeter().shown);
    EXPECT_EQ(hostProgressMeter().label, L"整理明细表");
    EXPECT_EQ(acedSetStatusBarProgressMeterPos(4), 0);
    EXPECT_EQ(hostProgressMeter().pos, 4);
    // Both this call and the next succeed although 15 and -3 lie outside 0 to 10; the record below
    // shows them as 10 and 0.
    EXPECT_EQ(acedSetStatusBarProgressMeterPos(15), 0);
    EXPECT_EQ(acedSetStatusBarProgressMeterPos(-3), 0);
    acedRestoreStatusBar();
    EXPECT_FALSE(hostProgressMeter().shown);

    using K = ProgressMeterEvent::Kind;
    const auto& events = hostProgressMeterEvents();
    // One Show, three Positions and one Restore. ASSERT stops the test on another count, before
    // the indexing below could run past the end.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, K::Show);
    EXPECT_EQ(events[0].label, L"整理明细表");
    EXPECT_EQ(events[0].minPos, 0);
    EXPECT_EQ(events[0].maxPos, 10);
    const int shown[] = {4, 10, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(events[1 + i].kind, K::Position);
        EXPECT_EQ(events[1 + i].pos, shown[i]);
    }
    EXPECT_EQ(events[4].kind, K::Restore);
}

TEST_F(ProgressMeter, CallsWithoutAMeterOrWithABadRangeAreRefused) {
    EXPECT_EQ(acedSetStatusBarProgressMeterPos(1), -1);
    EXPECT_EQ(acedSetStatusBarProgressMeter(L"x", 5, 1), -1);
    // The range 5 to 1 was turned down before the meter or the record changed.
    EXPECT_FALSE(hostProgressMeter().shown);
    EXPECT_TRUE(hostProgressMeterEvents().empty());
    EXPECT_EQ(acedSetStatusBarProgressMeter(nullptr, 3, 3), 0);  // an empty label, a single step
    EXPECT_EQ(hostProgressMeter().label, L"");
}

}  // namespace
