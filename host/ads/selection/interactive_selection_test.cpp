// acedSSGet with the user's answers taken from the input queue.
#include "ads/selection/selection_test_fixture.h"

namespace {

using InteractiveSelection = SelectionTest;
using Ids = std::vector<AcDbObjectId>;

// Scripts the user's side of the selection prompt: each test queues picks, points and words in the
// order the prompts will read them, then calls ssget and checks ids, status or transcript. The
// whole script must be queued first, since an empty queue reads as a cancel. Expected ids stand in
// the order they were selected, and where one answer finds several, the entity created last comes
// first.
TEST_F(InteractiveSelection, PicksUntilEnter) {
    const AcDbObjectId a = line(0, 0, 10, 0), b = line(0, 5, 10, 5);
    line(0, 9, 10, 9);
    queue(InputEntry::makePickAt(5, 0.1));
    queue(InputEntry::makePickAt(50, 50));  // nothing there: a window corner ...
    queue(InputEntry::makePoint(51, 51));   // ... closed on empty space
    queue(InputEntry::makePickAt(5, 5));
    queue(InputEntry::makePickAt(5, 5));    // the same entity again
    queue(InputEntry::makeEnter());
    EXPECT_EQ(ssget(nullptr), (Ids{a, b}));
    EXPECT_NE(transcript().find(L"Select objects: "), std::wstring::npos);
    EXPECT_NE(transcript().find(L"1 found"), std::wstring::npos);
    EXPECT_TRUE(currentInputQueue().empty());
}

// The window holds only a, since b runs on to x = 60, past the edge at 40. The crossing window
// finds both, but a is already held, so only b is added. Removing a and adding c leaves b, c.
TEST_F(InteractiveSelection, KeywordsWindowCrossingRemoveAndAdd) {
    const AcDbObjectId a = line(20, 20, 30, 30), b = line(35, 25, 60, 25), c = line(0, 90, 10, 90);
    queue(InputEntry::makeText(L"W"));
    queue(InputEntry::makePoint(10, 10));
    queue(InputEntry::makePoint(40, 40));
    queue(InputEntry::makeText(L"_Crossing"));
    queue(InputEntry::makePoint(10, 10));
    queue(InputEntry::makePoint(40, 40));
    queue(InputEntry::makeText(L"r"));
    queue(InputEntry::makePickAt(25, 25));  // removes a
    queue(InputEntry::makeText(L"A"));
    queue(InputEntry::makePickAt(5, 90));   // adds c
    queue(InputEntry::makeEnter());
    EXPECT_EQ(ssget(nullptr), (Ids{b, c}));
    EXPECT_NE(transcript().find(L"Remove objects: "), std::wstring::npos);
    (void)a;
}

TEST_F(InteractiveSelection, ImpliedWindowDirectionChoosesWindowOrCrossing) {
    const AcDbObjectId inside = line(20, 20, 30, 30), crossing = line(35, 25, 60, 25);
    // Left to right: a window.
    queue(InputEntry::makePickAt(10, 10));
    queue(InputEntry::makePoint(40, 40));
    queue(InputEntry::makeEnter());
    EXPECT_EQ(ssget(nullptr), (Ids{inside}));
    // Right to left: a crossing window.
    queue(InputEntry::makePickAt(40, 40));
    queue(InputEntry::makePoint(10, 10));
    queue(InputEntry::makeEnter());
    // The same two corners in reverse order now also take the line from x = 35 to 60, which merely
    // crosses the edge at x = 40.
    EXPECT_EQ(ssget(nullptr), (Ids{crossing, inside}));
}

TEST_F(InteractiveSelection, PolygonFenceAllLastAndPrevious) {
    const AcDbObjectId a = line(20, 12, 22, 14), b = line(30, 5, 30, 30);
    queue(InputEntry::makeText(L"CP"));
    queue(InputEntry::makePoint(10, 10));
    queue(InputEntry::makePoint(50, 10));
    queue(InputEntry::makePoint(90, 90));
    queue(InputEntry::makeText(L"U"));  // takes back (90, 90)
    queue(InputEntry::makePoint(10, 50));
    // With (90, 90) taken back the polygon is the triangle (10, 10), (50, 10), (10, 50). Line a
    // lies inside it and b crosses its lower edge at (30, 10).
    queue(InputEntry::makeEnter());     // closes the polygon
    queue(InputEntry::makeEnter());     // ends the selection
    EXPECT_EQ(ssget(nullptr), (Ids{b, a}));

    queue(InputEntry::makeText(L"F"));
    queue(InputEntry::makePoint(0, 20));
    // The fence runs along y = 20 and meets b at (30, 20); a ends at y = 14, below it.
    queue(InputEntry::makePoint(40, 20));
    queue(InputEntry::makeEnter());
    queue(InputEntry::makeEnter());
    EXPECT_EQ(ssget(nullptr), (Ids{b}));

    queue(InputEntry::makeText(L"P"));
    queue(InputEntry::makeText(L"L"));
    queue(InputEntry::makeEnter());
    EXPECT_EQ(ssget(nullptr), (Ids{b}));  // the previous set was b; the last entity is b too

    queue(InputEntry::makeText(L"ALL"));
    queue(InputEntry::makeEnter());
    EXPECT_EQ(ssget(nullptr), (Ids{b, a}));
}

TEST_F(InteractiveSelection, CancelEmptySelectionAndUnknownText) {
    line(0, 0, 10, 0);
    int status = 0;
    queue(InputEntry::makePickAt(5, 0));
    queue(InputEntry::makeCancel());
    ssget(nullptr, nullptr, nullptr, nullptr, &status);
    EXPECT_EQ(status, RTCAN);

    queue(InputEntry::makeEnter());
    ssget(nullptr, nullptr, nullptr, nullptr, &status);
    EXPECT_EQ(status, RTERROR);  // nothing selected

    ssget(nullptr, nullptr, nullptr, nullptr, &status);  // an empty queue cancels
    EXPECT_EQ(status, RTCAN);

    // Unknown text draws the complaint but does not end the selection, so the pick after it still
    // counts.
    queue(InputEntry::makeText(L"nonsense"));
    queue(InputEntry::makePickAt(5, 0));
    queue(InputEntry::makeEnter());
    EXPECT_EQ(ssget(nullptr).size(), 1u);
    EXPECT_NE(transcript().find(L"*Invalid selection*"), std::wstring::npos);
    // The three calls without a selection left no set open; only the last one adds to the count.
    EXPECT_EQ(hostOpenSelectionSetCount(), setsBefore + 1);
}

TEST_F(InteractiveSelection, FilterLeavesOutWhatItRefuses) {
    const AcDbObjectId l = line(0, 0, 10, 0);
    const AcDbObjectId t = text(0, 20, L"PART");
    attachXData(t, L"QDN_DATA");
    // RTDXF0 stands for group code 0 here, because a plain 0 ends the argument list of
    // acutBuildList. The line is neither a circle nor carries QDN_DATA, so only the text passes.
    resbuf* filter = acutBuildList(-4, L"<OR", RTDXF0, L"CIRCLE", 1001, L"QDN_DATA", -4, L"OR>", 0);
    queue(InputEntry::makePickAt(5, 0));
    queue(InputEntry::makePickAt(1, 21));
    queue(InputEntry::makeEnter());
    EXPECT_EQ(ssget(nullptr, nullptr, nullptr, filter), (Ids{t}));
    EXPECT_NE(transcript().find(L"1 filtered out"), std::wstring::npos);
    // The list from acutBuildList belongs to the caller, who has to release it.
    acutRelRb(filter);
    (void)l;
}

TEST_F(InteractiveSelection, SingleEverythingAndOwnPrompts) {
    const AcDbObjectId a = line(0, 0, 10, 0), b = line(0, 0.1, 10, 0.1);
    queue(InputEntry::makePickAt(5, 0));
    Ids one = ssget(L"_:S");
    ASSERT_EQ(one.size(), 1u);  // no Enter needed
    EXPECT_TRUE(currentInputQueue().empty());

    queue(InputEntry::makePickAt(5, 0.05));
    // Single ends the selection after the first answer that finds something; it does not limit
    // that answer to one entity. Both lines lie 0.05 from the pick.
    EXPECT_EQ(ssget(L":E:S"), (Ids{b, a}));

    // The first string replaces the add prompt, the second the remove prompt.
    const ACHAR* prompts[2] = {L"\n选择序号:", L"\n去除序号:"};
    queue(InputEntry::makePickHandle(handleOf(a)));
    queue(InputEntry::makeText(L"R"));
    queue(InputEntry::makePickHandle(handleOf(a)));
    queue(InputEntry::makePickHandle(handleOf(b)));
    queue(InputEntry::makeEnter());
    int status = 0;
    ssget(L":$", prompts, nullptr, nullptr, &status);
    EXPECT_EQ(status, RTERROR);  // a removed again, b only removed: nothing left
    EXPECT_NE(transcript().find(L"\n选择序号:"), std::wstring::npos);
    EXPECT_NE(transcript().find(L"\n去除序号:"), std::wstring::npos);
}

}  // namespace
