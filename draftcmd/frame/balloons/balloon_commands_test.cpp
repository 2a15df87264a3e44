// The balloon commands through the loaded module, on balloons made of lines and a text
// tied together by their links: a head moves with its chained lines while the start
// marker stays, heads align, numbers are written, renumbered and swapped.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "draftcmd/frame/balloons/balloon_links.h"
#include "draftcmd/frame/dimdrive/dimension_drive_fixture.h"
#include "lispkit/xdata_kit.h"

namespace {

struct Balloon {
    DrawnEntity leader, shelf, text, marker;
};

class BalloonCommandsTest : public DimensionDriveTest {
protected:
    static void Link(const DrawnEntity& piece, const DrawnEntity& partner, const wchar_t* app) {
        ASSERT_EQ(LinkByHandle(piece.name, partner.name, app), 1) << app;
    }
    static DrawnEntity Text(double x, double y, const std::wstring& value) {
        return Make(L"(0 . \"TEXT\") (10 " + std::to_wstring(x) + L" " + std::to_wstring(y) + L" 0) (40 . 3.5) (1 . \"" +
                    value + L"\")");
    }
    // A leader from the part at (px, py) to the shelf start (sx, sy), a shelf of length 10
    // to the right (to the left for a negative length), the number above it and a marker
    // circle at the part; every piece names the leader.
    static Balloon MakeBalloon(double px, double py, double sx, double sy, const std::wstring& number,
                               double length = 10) {
        Balloon b;
        b.leader = Line(px, py, sx, sy);
        b.shelf = Line(sx, sy, sx + length, sy);
        b.marker = Circle(px, py, 0.5);
        Link(b.leader, b.leader, L"EP_DIM");
        Link(b.leader, b.shelf, L"EP_DIM1");
        for (const DrawnEntity* piece : {&b.shelf, &b.marker}) Link(*piece, b.leader, L"EP_DIM");
        Link(b.shelf, b.shelf, L"EP_DIM1");
        Link(b.shelf, b.marker, L"EP_DIM5");
        if (!number.empty()) {
            b.text = Text(sx + length / 2, sy + 1, number);
            Link(b.text, b.leader, L"EP_DIM");
            Link(b.text, b.shelf, L"EP_DIM1");
            Link(b.shelf, b.text, L"EP_DIM2");
        }
        return b;
    }
    // The number text the shelf names now (its first EP_DIM2 partner still in the drawing).
    static bool WrittenNumber(const Balloon& balloon, DrawnEntity& text) {
        SelectedEntity written;
        if (!FirstPartner(balloon.shelf.name, L"EP_DIM2", written)) return false;
        text.name[0] = written.value[0];
        text.name[1] = written.value[1];
        return true;
    }
    static std::wstring ValueOf(const DrawnEntity& text) {
        resbuf* list = acdbEntGet(text.name);
        const resbuf* item = FindResbufByCode(list, 1);
        std::wstring value = item && item->resval.rstring ? item->resval.rstring : L"";
        acutRelRb(list);
        return value;
    }
};

}  // namespace

TEST_F(BalloonCommandsTest, HeadMovesWithItsChainAndTheMarkerStays) {
    const Balloon b = MakeBalloon(0, 0, 20, 10, L"5");
    // A further line hangs on the shelf and leads back to it: the walk ends there.
    const DrawnEntity hanging = Line(30, 10, 35, 15);
    Link(b.shelf, hanging, L"ZRV_NEXT_PT_LINE");
    Link(hanging, b.shelf, L"ZRV_NEXT_PT_LINE");
    // A text without a leader link is refused and asked again.
    const DrawnEntity loose = Text(100, 100, L"9");
    Link(loose, b.shelf, L"EP_DIM1");
    answer({pick(loose, 100, 100), pick(b.shelf, 25, 10), at(50, 30), InputEntry::makeEnter()});
    Run(L"c:ZRVydbzwz");
    EXPECT_NE(transcript().find(L"序号上的数据不完整，请选择序号的其它部分."), std::wstring::npos);
    EXPECT_TRUE(Near2d(PointOf(b.shelf, 10), 50, 30));
    EXPECT_TRUE(Near2d(PointOf(b.text, 10), 55, 31));
    EXPECT_TRUE(Near2d(PointOf(hanging, 11), 65, 35));
    EXPECT_TRUE(Near2d(PointOf(b.leader, 11), 50, 30));
    EXPECT_TRUE(Near2d(PointOf(b.leader, 10), 0, 0));
    EXPECT_TRUE(Near2d(PointOf(b.marker, 10), 0, 0)) << "the start marker stays";

    // The leader's start moves with its marker.
    answer({pick(b.marker, 0.5, 0), at(-10, -5), InputEntry::makeEnter()});
    Run(L"c:ZRVydycwz");
    EXPECT_TRUE(Near2d(PointOf(b.leader, 10), -10, -5));
    EXPECT_TRUE(Near2d(PointOf(b.marker, 10), -10, -5));
    EXPECT_TRUE(Near2d(PointOf(b.shelf, 10), 50, 30));
}

TEST_F(BalloonCommandsTest, HeadsAlignHorizontallyAndVertically) {
    const Balloon a = MakeBalloon(0, 0, 10, 20, L"1"), b = MakeBalloon(5, 0, 30, 40, L"2"),
                  c = MakeBalloon(8, 0, 50, 25, L"3", -10);
    // Two pieces of one balloon are one balloon.
    answer({pick(a.shelf, 15, 20), pick(a.text, 15, 21), pick(b.leader, 17.5, 20), pick(c.shelf, 45, 25),
            InputEntry::makeEnter(), at(200, 60), InputEntry::makeEnter()});
    Run(L"c:ZRVspdq");
    EXPECT_TRUE(Near2d(PointOf(a.shelf, 10), 10, 60));
    EXPECT_TRUE(Near2d(PointOf(b.shelf, 10), 30, 60));
    EXPECT_TRUE(Near2d(PointOf(c.shelf, 10), 50, 60));
    EXPECT_TRUE(Near2d(PointOf(a.leader, 11), 10, 60));

    // Vertically: the nearer shelf end goes onto x = 100; the leader ends at the shelf start.
    answer({pick(a.shelf, 15, 60), pick(c.shelf, 45, 60), InputEntry::makeEnter(), at(100, 0), InputEntry::makeEnter()});
    Run(L"c:ZRVczdq");
    EXPECT_TRUE(Near2d(PointOf(a.shelf, 11), 100, 60)) << "the end was nearer";
    EXPECT_TRUE(Near2d(PointOf(a.leader, 11), 90, 60));
    EXPECT_TRUE(Near2d(PointOf(c.shelf, 10), 100, 60)) << "the start was nearer";
    EXPECT_TRUE(Near2d(PointOf(c.leader, 11), 100, 60));
    EXPECT_TRUE(Near2d(PointOf(b.shelf, 10), 30, 60)) << "not selected";
}

TEST_F(BalloonCommandsTest, WritingANumberRenumbersTheOthers) {
    Balloon balloons[] = {MakeBalloon(0, 0, 10, 10, L"1"), MakeBalloon(0, 0, 10, 20, L"2"),
                          MakeBalloon(0, 0, 10, 30, L"3"), MakeBalloon(0, 0, 10, 40, L"4"),
                          MakeBalloon(0, 0, 10, 50, L"7")};
    const Balloon fresh = MakeBalloon(0, 0, 40, 10, L"");
    // Enter at the drawing scale question: scale 1.
    answer({pick(fresh.leader, 20, 5), InputEntry::makeNumber(3), InputEntry::makeEnter(), InputEntry::makeText(L"Y"),
            InputEntry::makeEnter()});
    Run(L"c:ZRVcrxh");
    const wchar_t* expected[] = {L"1", L"2", L"4", L"5", L"8"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ValueOf(balloons[i].text), expected[i]) << i;
    DrawnEntity text;
    ASSERT_TRUE(WrittenNumber(fresh, text));
    EXPECT_EQ(ValueOf(text), L"3");
    // Centred on the shelf's middle, the clearance of XHBZ.CFG above it, its text height.
    EXPECT_TRUE(Near2d(PointOf(text, 11), 45, 10.5));
    EXPECT_NEAR(RealOf(text, 40), 3.5, 1e-9);
    resbuf* mark = GetXDataOf(text.name, L"qdn_xh_va");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(std::wstring(FindResbufByCode(mark, 1000)->resval.rstring), L"1");
    acutRelRb(mark);

    // A shelf with its number, and a leader without a shelf.
    answer({pick(fresh.leader, 20, 5)});
    Run(L"c:ZRVcrxh");
    EXPECT_NE(transcript().find(L"已标注序号."), std::wstring::npos);
    const DrawnEntity bare = Line(0, 0, 5, 80);
    answer({pick(bare, 2.5, 40)});
    Run(L"c:ZRVcrxh");
    EXPECT_NE(transcript().find(L"序号指引线不完整, 重新画指引线."), std::wstring::npos);
}

TEST_F(BalloonCommandsTest, ALeaderWhoseNumberWasErasedTakesANewOne) {
    const Balloon balloon = MakeBalloon(0, 0, 40, 10, L"6");
    ASSERT_EQ(acdbEntDel(balloon.text.name), RTNORM);
    answer({pick(balloon.leader, 20, 5), InputEntry::makeNumber(2), InputEntry::makeEnter(), InputEntry::makeText(L"N")});
    Run(L"c:ZRVcrxh");
    EXPECT_EQ(transcript().find(L"已标注序号."), std::wstring::npos);
    DrawnEntity text;
    ASSERT_TRUE(WrittenNumber(balloon, text));
    EXPECT_EQ(ValueOf(text), L"2");
}

TEST_F(BalloonCommandsTest, TwoNumbersSwap) {
    const Balloon a = MakeBalloon(0, 0, 10, 10, L"12"), b = MakeBalloon(0, 0, 10, 30, L"7");
    const DrawnEntity bare = Line(50, 0, 60, 0);
    answer({pick(bare, 55, 0), pick(a.shelf, 15, 10), pick(b.leader, 5, 15)});
    Run(L"c:ZRVhhxh");
    EXPECT_NE(transcript().find(L"序号上的数据不完整，请重新选择第一个序号."), std::wstring::npos);
    EXPECT_EQ(ValueOf(a.text), L"7");
    EXPECT_EQ(ValueOf(b.text), L"12");
    answer({InputEntry::makeCancel()});
    Run(L"c:ZRVhhxh");
    EXPECT_NE(transcript().find(L"程序运行条件不足, 程序自动退出."), std::wstring::npos);
}

// Without the parts-list module its balloon settings cannot be asked: no number is
// written, the current layer stays, and the renumbering question still follows.
class BalloonsWithoutPartsList : public BalloonCommandsTest {
    void PrepareInstall() override { std::filesystem::remove(support() / "partlist.arx"); }
};

TEST_F(BalloonsWithoutPartsList, NoNumberIsWritten) {
    const Balloon fresh = MakeBalloon(0, 0, 40, 10, L"");
    const std::wstring layer = LispText(L"(getvar \"CLAYER\")");
    answer({pick(fresh.leader, 20, 5), InputEntry::makeNumber(3), InputEntry::makeEnter(), InputEntry::makeText(L"N")});
    Run(L"c:ZRVcrxh");
    SelectedEntity written;
    EXPECT_FALSE(FirstPartner(fresh.shelf.name, L"EP_DIM2", written));
    EXPECT_EQ(LispText(L"(getvar \"CLAYER\")"), layer);
    EXPECT_NE(transcript().find(L"更新其他序号值吗?(Y/N)<Y>:"), std::wstring::npos);
    EXPECT_EQ(currentInputQueue().size(), 0u);
}
