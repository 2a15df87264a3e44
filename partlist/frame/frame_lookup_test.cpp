// Finding the drawing frame: the only one, the one pointed into (border lines included,
// the first of overlapping frames), Enter, Esc and a point outside every frame, frames
// switched off by IgnoreBorder; the frame's own scale; the frame of a balloon; the title
// strings of a frame.
#include "partlist/frame/frame_lookup.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "annocore/frame/drawing_databases.h"
#include "annocore/frame/drawing_frames.h"
#include "draftlib/string_split.h"
#include "draftlib/profile_settings.h"
#include "partlist/frame/partlist_test_fixture.h"

namespace {

// The test with several frames looks in the transcript for the part of this text after the comma.
constexpr const wchar_t* kPrompt = L"\n当前图中有多个图框，请点取要操作序号明细表的图框内任意一点:";

// Adds stateless helpers to the shared fixture, for comparing entity names with object ids and for
// writing scale data onto a frame.
class FrameLookupTest : public PartlistTest {
protected:
    // An ads_name is an array and cannot be compared with ==, so names are turned into object ids,
    // the form addFrame returns.
    static AcDbObjectId IdOf(const ads_name name) {
        AcDbObjectId id;
        acdbGetObjectId(id, name);
        return id;
    }
    static bool IsNull(const ads_name name) { return name[0] == 0 && name[1] == 0; }
    // A frame whose QDN_TK_DATA holds the given items after its application name.
    static void SetScaleData(AcDbObjectId frame, resbuf* items) {
        // Extended data is accepted only under a registered application name, so this comes before
        // setXData.
        acdbRegApp(L"QDN_TK_DATA");
        resbuf* data = acutBuildList(1001, L"QDN_TK_DATA", 0);
        // The items are spliced behind the application name, so the release at the end frees them
        // too. The caller hands them over and must not use or release them afterwards.
        data->rbnext = items;
        AcDbObject* object = nullptr;
        acdbOpenObject(object, frame, AcDb::kForWrite);
        object->setXData(data);
        object->close();
        acutRelRb(data);
    }
};

TEST_F(FrameLookupTest, NoFrameOrOneFrameAsksNothing) {
    AcGePoint3d minimum(1, 1, 1), maximum(1, 1, 1);
    // Values other than the reset ones, so the checks below show that the call really cleared the
    // corners and the name.
    ads_name frame = {5, 5};
    // A prompt would consume this cancel and return RTCAN. It stays queued through both calls,
    // which the queue size at the end confirms.
    answer({InputEntry::makeCancel()});
    EXPECT_EQ(PickFrameAtPoint(kPrompt, minimum, maximum, frame), RTNORM);
    EXPECT_TRUE(minimum.isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(IsNull(frame));

    // Frames from addFrame are 210 wide and 297 high, so one placed at x 100 ends at x 310.
    const AcDbObjectId only = addFrame(AcGePoint3d(100, 0, 0));
    EXPECT_EQ(PickFrameAtPoint(kPrompt, minimum, maximum, frame), RTNORM);
    EXPECT_EQ(IdOf(frame), only);
    EXPECT_TRUE(minimum.isEqualTo(AcGePoint3d(100, 0, 0)));
    EXPECT_TRUE(maximum.isEqualTo(AcGePoint3d(310, 297, 0)));
    EXPECT_EQ(currentInputQueue().size(), 1u) << "the cancel is still queued: no prompt";
}

TEST_F(FrameLookupTest, SeveralFramesAskForAPoint) {
    // The three frames cover x 0..210, 200..410 and 500..710. That leaves an overlap at 200..210
    // and a gap at 410..500, which the cases below use with x 205 and x 450.
    const AcDbObjectId left = addFrame(AcGePoint3d(0, 0, 0));
    const AcDbObjectId overlapping = addFrame(AcGePoint3d(200, 0, 0));  // shares x 200..210 with the left one
    const AcDbObjectId right = addFrame(AcGePoint3d(500, 0, 0));
    // The frame list is in selection order: of two overlapping frames the one listed
    // first is picked.
    CStringArray handles;
    AcGePoint3dArray minimums, maximums;
    ASSERT_EQ(CollectFrames(handles, minimums, maximums), 3);
    // The expected frame for the overlap is taken from the list itself, since the test does not
    // presume which of the two is listed first.
    const bool leftFirst = FindStringInArray(handles, GetHandleString(left)) <
                           FindStringInArray(handles, GetHandleString(overlapping));
    const AcDbObjectId firstListed = leftFirst ? left : overlapping;
    // Each case gives one input, the expected status and the expected frame. The border case (500,
    // 297) is the upper-left corner of the right frame, so it checks an inclusive lower bound in x
    // and an inclusive upper bound in y together.
    const struct {
        const char* what;
        InputEntry entry;
        int status;
        AcDbObjectId frame;  // null: none
    } cases[] = {
        {"inside the right frame", InputEntry::makePoint(600, 100), RTNORM, right},
        {"on the right frame's border", InputEntry::makePoint(500, 297), RTNORM, right},
        {"in the overlap: the first in the list", InputEntry::makePoint(205, 10), RTNORM, firstListed},
        {"only in the second", InputEntry::makePoint(300, 10), RTNORM, overlapping},
        {"only in the first", InputEntry::makePoint(100, 10), RTNORM, left},
        {"outside every frame", InputEntry::makePoint(450, 10), RTNONE, AcDbObjectId()},
        {"Enter", InputEntry::makeEnter(), RTNONE, AcDbObjectId()},
        {"Esc", InputEntry::makeCancel(), RTCAN, AcDbObjectId()},
    };
    for (const auto& c : cases) {
        answer({c.entry});
        AcGePoint3d minimum, maximum;
        ads_name frame;
        // Drops the output of earlier cases, so the prompt found below must come from this call.
        currentTranscript().takeNew();
        EXPECT_EQ(PickFrameAtPoint(kPrompt, minimum, maximum, frame), c.status) << c.what;
        EXPECT_NE(currentTranscript().takeNew().find(L"请点取要操作序号明细表的图框内任意一点"), std::wstring::npos);
        // A case without a frame must leave the outputs reset, whether the status is RTNONE or
        // RTCAN.
        if (c.frame.isNull()) {
            EXPECT_TRUE(IsNull(frame)) << c.what;
            EXPECT_TRUE(minimum.isEqualTo(AcGePoint3d(0, 0, 0))) << c.what;
        } else {
            EXPECT_EQ(IdOf(frame), c.frame) << c.what;
        }
    }
}

TEST_F(FrameLookupTest, IgnoreBorderHidesEveryFrame) {
    addFrame(AcGePoint3d(0, 0, 0));
    addFrame(AcGePoint3d(500, 0, 0));
    // With two frames in the drawing a prompt would be due; this setting empties the frame list,
    // and the call takes the path for no frames instead.
    WriteProfileString(userSettingsFile(), L"DimDoRev", L"IgnoreBorder", L"1");
    AcGePoint3d minimum, maximum;
    ads_name frame;
    // The point lies inside the first frame. If the frames were still seen, it would be consumed
    // and that frame returned.
    answer({InputEntry::makePoint(10, 10)});
    EXPECT_EQ(PickFrameAtPoint(kPrompt, minimum, maximum, frame), RTNORM);
    EXPECT_TRUE(IsNull(frame));
    EXPECT_EQ(currentInputQueue().size(), 1u) << "no prompt";
}

TEST_F(FrameLookupTest, TheFrameScaleOrTheDrawingScale) {
    const AcDbObjectId frame = addFrame(AcGePoint3d(0, 0, 0));
    // The drawing scale of 3.0 differs from the frame values 2.5 and -2.0, so each result shows
    // which source was used.
    lispEvaluate(L"(setq zidur_scale 3.0)");
    // The cases vary what stands at the fifth place after the first 1002 item: a usable real,
    // nothing because the chain ends earlier, a string, a zero and a negative real. Only the
    // string, the zero and the short chain expect 3.0.
    const struct {
        const char* what;
        resbuf* items;
        double scale;
    } cases[] = {
        {"the real five items after the brace",
         acutBuildList(1000, L"A3", 1002, L"{", 1000, L"a", 1000, L"b", 1070, 1, 1000, L"c", 1040, 2.5, 1002, L"}", 0),
         2.5},
        {"fewer than five items after the brace", acutBuildList(1002, L"{", 1000, L"a", 1040, 2.5, 1002, L"}", 0), 3.0},
        {"no real there", acutBuildList(1002, L"{", 1000, L"a", 1000, L"b", 1000, L"c", 1000, L"d", 1000, L"2", 0), 3.0},
        {"a zero scale", acutBuildList(1002, L"{", 1000, L"a", 1000, L"b", 1000, L"c", 1000, L"d", 1040, 0.0, 0), 3.0},
        {"a negative scale", acutBuildList(1002, L"{", 1000, L"a", 1000, L"b", 1000, L"c", 1000, L"d", 1040, -2.0, 0),
         -2.0},
    };
    for (const auto& c : cases) {
        // Each call replaces the scale data of the same frame and frees the list of its case, so a
        // list can be used only once.
        SetScaleData(frame, c.items);
        EXPECT_DOUBLE_EQ(GetFrameScale(frame), c.scale) << c.what;
    }
    // A line that never received scale data must also end at the drawing scale.
    EXPECT_DOUBLE_EQ(GetFrameScale(addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0))), 3.0) << "no group at all";
}

TEST_F(FrameLookupTest, TheFrameOfABalloonAndItsTitleStrings) {
    // Only the left frame gets title strings; the right one serves as the empty case at the end.
    const AcDbObjectId left = addFrame(AcGePoint3d(0, 0, 0), L"*Model_Space", {L"名称 轴", L"图样代号 GB-01"});
    const AcDbObjectId right = addFrame(AcGePoint3d(500, 0, 0));
    // The x values 600 and 620 fall within the right frame's 500..710, while 400 and 420 of the
    // next balloon fall in the gap between the frames at 210..500.
    const AcDbObjectId inRight = lastAfter(L"(zrv_CreateDoRev '(600.0 100.0) '(620.0 120.0) \"序号=1\")");
    const AcDbObjectId outside = lastAfter(L"(zrv_CreateDoRev '(400.0 100.0) '(420.0 120.0) \"序号=2\")");
    ASSERT_FALSE(inRight.isNull());
    AcDbObjectIdArray balloons, rows;
    ads_name frame;
    EXPECT_EQ(FindFrameOfEntities(inRight, balloons, rows, frame), RTNORM);
    EXPECT_EQ(IdOf(frame), right);
    // The balloon in the gap exists by now too, so a length of 1 shows that the list is limited to
    // the frame found.
    EXPECT_EQ(balloons.length(), 1);
    EXPECT_TRUE(balloons.contains(inRight));
    // No frame holds this balloon, so the search runs through every frame and still returns
    // RTNORM; only the null name tells the result.
    EXPECT_EQ(FindFrameOfEntities(outside, balloons, rows, frame), RTNORM);
    EXPECT_TRUE(IsNull(frame)) << "in no frame";

    CStringArray strings;
    EXPECT_EQ(GetFrameTitleStrings(GetHandleString(left), strings), 2);
    EXPECT_EQ(strings[1], L"图样代号 GB-01");
    // The array still holds two strings from the call before, so a count of 0 also shows that it
    // is emptied first.
    EXPECT_EQ(GetFrameTitleStrings(GetHandleString(right), strings), 0);
}

}  // namespace
