// The group builder in the drawing: the preview form's anonymous block inserted at the
// origin (its name handed back by the host after ENDBLK) and replaced on the next build;
// the final form of a row running left, whose leader reaches the highest number and whose
// lines chain from there outwards; balloons without numbers.
#include "partlist/balloons/simple_balloon_group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draftlib/entity_access.h"
#include "partlist/balloons/simple_balloon_records.h"
#include "partlist/frame/partlist_test_fixture.h"

namespace {

// Builds groups through BuildSimpleBalloonGroup and checks them as a later command would find
// them, by reading entity lists and following the handles stored in extended data. Group and Link
// read a single entity, and TextOfLine joins them to get from a balloon's line to its number.
// Style, session and lengths are shared by the module, so SetUp resets all three; a preview
// reference left in the session would otherwise be erased by the next build.
class SimpleBalloonGroupTest : public PartlistTest {
protected:
    void SetUp() override {
        PartlistTest::SetUp();
        GetSimpleBalloonStyle() = SimpleBalloonStyle();
        GetSimpleBalloonSession() = SimpleBalloonSession();
        GetLeaderParameters() = LeaderParameters();
    }
    // The union member rstring is valid only for string groups, so code must be one of those, such
    // as 1 for a text or 2 for a block name.
    static std::vector<std::wstring> Group(const ads_name entity, int code) {
        resbuf* list = acdbEntGet(entity);
        std::vector<std::wstring> values;
        for (resbuf* rb = list; rb; rb = rb->rbnext)
            if (rb->restype == code && rb->resval.rstring) values.push_back(rb->resval.rstring);
        acutRelRb(list);
        return values;
    }
    // Returns an empty string when the entity has no such link, which is also how a walk along the
    // chain ends.
    static std::wstring Link(const ads_name entity, const wchar_t* app) {
        resbuf* data = GetXData(entity, app);
        std::wstring handle;
        for (resbuf* rb = data; rb; rb = rb->rbnext)
            if (rb->restype == 1005) handle = rb->resval.rstring;
        acutRelRb(data);
        return handle;
    }
    static std::wstring TextOfLine(const std::wstring& lineHandle) {
        ads_name line, text;
        if (acdbHandEnt(lineHandle.c_str(), line) != RTNORM) return L"";
        if (acdbHandEnt(Link(line, L"EP_DIM2").c_str(), text) != RTNORM) return L"";
        const std::vector<std::wstring> texts = Group(text, 1);
        return texts.empty() ? L"" : texts[0];
    }
};

TEST_F(SimpleBalloonGroupTest, PreviewIsAnAnonymousBlockAtTheOriginReplacedOnTheNextBuild) {
    GetSimpleBalloonStyle().quantity = 3;
    ASSERT_EQ(BuildSimpleBalloonGroup(AcGePoint3d::kOrigin, SimpleBalloonForm::Preview), RTNORM);
    SimpleBalloonSession& session = GetSimpleBalloonSession();
    const std::vector<std::wstring> block = Group(session.previewReference, 2);
    ASSERT_EQ(block.size(), 1u);
    // rfind with start position 0 can match only at the beginning, so this tests the prefix.
    EXPECT_EQ(block[0].rfind(L"*U", 0), 0u) << "an anonymous block";
    // The two parts are copied because the next build overwrites the session's reference, and an
    // array cannot be initialised from another.
    ads_name first = {session.previewReference[0], session.previewReference[1]};
    ASSERT_EQ(BuildSimpleBalloonGroup(AcGePoint3d::kOrigin, SimpleBalloonForm::Preview), RTNORM);
    EXPECT_EQ(IsEntityAlive(first), 0) << "the earlier preview is erased";
    EXPECT_EQ(selectAll(acutBuildList(RTDXF0, L"INSERT", 0)).length(), 1);
}

TEST_F(SimpleBalloonGroupTest, RowRunningLeftChainsFromTheHighestNumberAndNumbersCanBeOff) {
    SimpleBalloonStyle& style = GetSimpleBalloonStyle();
    style.quantity = 3;
    style.currentNumber = 5;
    // Quantity 3 from number 5 gives 5, 6 and 7. With the row running left, 7 stands at the leader
    // end, so the walk has to read 7, 6, 5.
    GetSimpleBalloonSession().direction = -AcGeVector3d::kXAxis;
    BuildSimpleBalloonGroup(AcGePoint3d(0, 0, 0), SimpleBalloonForm::Final);
    std::wstring at = std::wstring(GetSimpleBalloonSession().reachedLineHandle.GetString());
    std::vector<std::wstring> numbers;
    // The limit of 5 is above the three balloons expected, so a surplus link would show up in the
    // result, and a chain closed into a ring would still end.
    for (int i = 0; i < 5 && !at.empty(); ++i) {
        numbers.push_back(TextOfLine(at));
        ads_name line;
        acdbHandEnt(at.c_str(), line);
        at = Link(line, L"ZRV_NEXT_PT_LINE");
    }
    EXPECT_EQ(numbers, (std::vector<std::wstring>{L"7", L"6", L"5"}));

    style.numberOn = -1;
    // The three texts of the first group are still in the drawing, so the count is compared with
    // the one before and not with zero.
    const int textsBefore = selectAll(acutBuildList(RTDXF0, L"TEXT", 0)).length();
    BuildSimpleBalloonGroup(AcGePoint3d(0, 50, 0), SimpleBalloonForm::Final);
    EXPECT_EQ(selectAll(acutBuildList(RTDXF0, L"TEXT", 0)).length(), textsBefore);
    ads_name reached;
    ASSERT_EQ(acdbHandEnt(GetSimpleBalloonSession().reachedLineHandle.GetString(), reached), RTNORM);
    EXPECT_TRUE(Link(reached, L"EP_DIM2").empty()) << "no text, no link to it";
    // EP_DIM1 is present on the same line, which shows that links were written and that only the
    // one to the text was left out.
    EXPECT_FALSE(Link(reached, L"EP_DIM1").empty());
}

}  // namespace
