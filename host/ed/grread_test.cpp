// acedGrRead: the event types a reader sees for queued keys, text, points, cursor moves
// and mouse buttons.
#include "ed/grread.h"

#include <gtest/gtest.h>

#include <vector>

#include "ads/input_queue.h"
#include "ed/document.h"
#include "mfc/win_messages.h"

namespace {

class GrRead : public ::testing::Test {
protected:
    void SetUp() override { acDocManager->createDocument(L"grread.dwg"); }
    void TearDown() override { acDocManager->destroyAllDocuments(); }

    struct Event {
        int status;
        int type;
        int code;      // RTSHORT results
        double x, y;   // point results
    };
    static Event read(int track) {
        int type = 0;
        resbuf rb;
        rb.restype = RTNONE;
        Event e{acedGrRead(track, &type, &rb), type, 0, 0, 0};
        if (rb.restype == RTSHORT) e.code = rb.resval.rint;
        if (rb.restype == RT3DPOINT) {
            e.x = rb.resval.rpoint[0];
            e.y = rb.resval.rpoint[1];
        }
        return e;
    }
};

TEST_F(GrRead, EventTypesOfEachInput) {
    for (const auto& e : {InputEntry::makeCursorMove(1, 2), InputEntry::makeKeyPress('A'), InputEntry::makeKeyPress(0x0D),
                          InputEntry::makeText(L"7."), InputEntry::makePickAt(3, 4), InputEntry::makePoint(5, 6),
                          InputEntry::makeMouseButton(WM_RBUTTONDOWN, 8, 9), InputEntry::makeMouseButton(WM_LBUTTONDOWN, 10, 11),
                          InputEntry::makeEnter(), InputEntry::makeKeyPress(0x1B)}) {
        currentInputQueue().push(e);
    }
    struct Expect {
        int status, type, code;
        double x, y;
    } expected[] = {
        {RTNORM, 5, 0, 1, 2},    // cursor move, tracked
        {RTNORM, 2, 'a', 0, 0},  // a letter key
        {RTNORM, 2, 13, 0, 0},   // Enter key
        {RTNORM, 2, '7', 0, 0},  // typed text, one character a call
        {RTNORM, 2, '.', 0, 0},
        {RTNORM, 3, 0, 3, 4},    // picked point
        {RTNORM, 3, 0, 5, 6},    // typed point
        {RTNORM, 11, 0, 0, 0},   // right button: the auxiliary menu's first item
        {RTNORM, 12, 0, 8, 9},   // then the pointer's position
        {RTNORM, 3, 0, 10, 11},  // left button
        {RTNORM, 2, 13, 0, 0},   // Enter entry
        {RTCAN, 0, 0, 0, 0},     // Escape
        {RTCAN, 0, 0, 0, 0},     // empty queue
    };
    for (const Expect& x : expected) {
        Event e = read(1);
        EXPECT_EQ(e.status, x.status);
        if (x.status != RTNORM) continue;
        EXPECT_EQ(e.type, x.type);
        EXPECT_EQ(e.code, x.code);
        EXPECT_DOUBLE_EQ(e.x, x.x);
        EXPECT_DOUBLE_EQ(e.y, x.y);
    }
}

TEST_F(GrRead, CursorMovesPassUnnoticedWithoutTracking) {
    currentInputQueue().push(InputEntry::makeCursorMove(1, 2));
    currentInputQueue().push(InputEntry::makeMouseButton(WM_MOUSEMOVE, 3, 3));
    currentInputQueue().push(InputEntry::makePickAt(5, 6));
    Event e = read(0);
    EXPECT_EQ(e.type, 3);
    EXPECT_DOUBLE_EQ(e.x, 5);
}

}  // namespace
