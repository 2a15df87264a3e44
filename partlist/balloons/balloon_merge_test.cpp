// Merging balloons (item order by unsigned number, dropped duplicates, moved row links,
// the refused cases that would lose a balloon), ZRV_UnionDoRev's argument forms, the
// merge commands' arrangement and the split into one-item balloons.
#include "partlist/balloons/balloon_merge.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "partlist/frame/upkeep_flags.h"
#include "partlist/model/balloon_record.h"
#include "partlist/model/balloon_rows.h"
#include "partlist/model/model_test_fixture.h"
#include "partlist/model/table_row_record.h"

namespace {

// Checks merging at three levels: the group lists alone, MergeBalloons on drawn balloons, and the
// LISP and command entries, with the split as the reverse operation. The fixture's helpers make
// rows for a balloon, read which balloons a row names, and tell whether an entity is erased. Most
// checks look at both directions of the link, since a balloon lists its rows and a row lists its
// balloons. Refused calls are followed by checks that balloons and stored details are unchanged.
class BalloonMergeTest : public ModelTest {
protected:
    // Returns just the rows newly made, which can be fewer than the balloon's items when a number
    // already has a row.
    static AcDbObjectIdArray rowsOf(AcDbObjectId balloon) {
        CKVDoRevTableRow record;
        AcGePoint3d P(300, 0, 0);
        AcDbObjectIdArray made;
        CreateRowsForBalloon(record, balloon, 1.0, P, made);
        return made;
    }
    static AcDbObjectIdArray balloonsOfRow(AcDbObjectId row) {
        CZRVDimEntity* entity = nullptr;
        AcDbObjectIdArray ids;
        if (acdbOpenObject(entity, row, AcDb::kForRead) == Acad::eOk) {
            ids = entity->GetTableRowLinkIds();
            entity->close();
        }
        return ids;
    }
    static bool erased(AcDbObjectId id) {
        AcDbObject* object = nullptr;
        // The last argument lets an erased object be opened, so isErased can answer. An id that
        // can't be opened at all counts as erased too.
        if (acdbOpenObject(object, id, AcDb::kForRead, true) != Acad::eOk) return true;
        const bool gone = object->isErased();
        object->close();
        return gone;
    }
};

TEST(MergeItemGroupsTest, ItemsGoInByTheirUnsignedNumbers) {
    const struct {
        std::vector<const wchar_t*> first, second, merged;
    } cases[] = {
        {{L"3|0", L"7|0"}, {L"1|0", L"5|0", L"7|x", L"9|0"}, {L"1|0", L"3|0", L"5|0", L"7|0", L"9|0"}},
        {{L"3|0"}, {L"-1|0", L"2|0"}, {L"2|0", L"3|0", L"-1|0"}},  // -1 is the largest
        {{L"-1|0"}, {L"-1|a"}, {L"-1|0"}},
        {{L"3|0"}, {L"4", L"|5", L"x|0"}, {L"3|0"}},  // no number: not taken
    };
    for (const auto& c : cases) {
        CStringArray groups, added;
        AcDbObjectIdArray links, addedLinks;
        for (const wchar_t* g : c.first) groups.Add(g), links.append(AcDbObjectId());
        for (const wchar_t* g : c.second) added.Add(g), addedLinks.append(AcDbObjectId());
        MergeItemGroups(groups, links, added, addedLinks);
        ASSERT_EQ(groups.GetSize(), static_cast<int>(c.merged.size()));
        // Groups and links must grow in step, because a link belongs to the group at the same
        // index.
        EXPECT_EQ(links.length(), groups.GetSize());
        for (size_t i = 0; i < c.merged.size(); ++i) EXPECT_EQ(groups[static_cast<int>(i)], c.merged[i]);
    }
}

TEST_F(BalloonMergeTest, MergedBalloonsKeepTheirRowsLinked) {
    const AcDbObjectId first = makeBalloon(L"序号=3|名称=a|序号=7|名称=b");
    const AcDbObjectId second = makeBalloon(L"序号=1|名称=c|序号=7|名称=d", {100, 10, 0}, {130, 40, 0});
    // The first balloon's rows have to exist before the second's are made; that is what lets the
    // second's 7 find a row instead of creating one.
    rowsOf(first);
    const AcDbObjectIdArray secondRows = rowsOf(second);
    ASSERT_EQ(secondRows.length(), 1) << "the second balloon's 7 adopts the first's row";
    // The flag is off during the merge and on again afterwards, as the merge commands do it.
    SetBalloonUpdateFlag(0);
    MergeBalloons(first, second);
    SetBalloonUpdateFlag(1);
    EXPECT_TRUE(erased(second));
    CKVDoRev merged;
    ASSERT_EQ(merged.LoadFromId(first), RTNORM);
    // Items 3 and 7 gain item 1, while the second balloon's 7 is dropped: three items, not four.
    ASSERT_EQ(merged.iItemCount, 3);
    EXPECT_EQ(merged.asItemNumber[0], L"1");
    EXPECT_EQ(merged.asItemNumber[2], L"7");
    EXPECT_EQ(balloonBlock(first).iDoRevNums, 3);
    const AcDbObjectIdArray links = linksOf(first);
    ASSERT_EQ(links.length(), 3);
    // Item 1 was inserted at index 0, and its row link had to move there with it.
    EXPECT_EQ(links[0], secondRows[0]);
    EXPECT_EQ(balloonsOfRow(secondRows[0]).find(first), 0) << "the row names the first balloon";
}

TEST_F(BalloonMergeTest, MergesThatWouldLoseABalloonAreRefused) {
    const AcDbObjectId one = makeBalloon(L"序号=2|名称=a");
    // This detail has one group but no number. MergeBalloons counts numbered groups before it
    // opens the second balloon for writing, so it stops before the erase.
    const AcDbObjectId unnumbered = makeBalloonWithDetail(L"{x|0||||}");
    const AcDbObjectId other = makeBalloon(L"序号=5|名称=b", {100, 10, 0}, {130, 40, 0});
    // Without the check for equal ids, the balloon would be treated as its own second one and
    // erased.
    MergeBalloons(one, one);
    EXPECT_FALSE(erased(one));
    EXPECT_EQ(balloonBlock(one).iDoRevNums, 1);
    MergeBalloons(unnumbered, other);
    EXPECT_FALSE(erased(other)) << "a first balloon without a numbered item";
    EXPECT_FALSE(erased(unnumbered));
    // NumberedTogether answers true for a non-balloon, so the refusal comes later, when
    // MergeBalloons opens the second entity.
    MergeBalloons(one, addLine({0, 0, 0}, {1, 1, 0}));
    EXPECT_EQ(balloonBlock(one).iDoRevNums, 1);
}

// Numbers count per class and frame: a balloon of another class, or in another frame, is
// not merged (its items would keep the numbers and rows of their own sequence, and a later
// renumbering of one sequence would leave its rows showing other numbers); ZRV_UnionDoRev
// refuses it with the handle.
TEST_F(BalloonMergeTest, BalloonsNumberedApartAreNotMerged) {
    addFrame({0, 0, 0});
    addFrame({300, 0, 0});
    const AcDbObjectId first = makeBalloon(L"序号=2|名称=a", {20, 20, 0}, {40, 40, 0});
    const AcDbObjectId sameScope = makeBalloon(L"序号=3|名称=b", {60, 20, 0}, {80, 40, 0});
    const AcDbObjectId otherFrame = makeBalloon(L"序号=5|名称=c", {320, 20, 0}, {340, 40, 0});
    // No position is given here because classes are compared before frames, and the different
    // class already decides.
    const AcDbObjectId otherClass = makeBalloonWithDetail(L"{4|0|||[名称]=d|}", L"甲");
    EXPECT_TRUE(NumberedTogether(first, sameScope));
    for (AcDbObjectId apart : {otherFrame, otherClass}) {
        EXPECT_FALSE(NumberedTogether(first, apart));
        // The direct call refuses silently; the LISP call below must also name the refused handle.
        MergeBalloons(first, apart);
        EXPECT_FALSE(erased(apart));
        const std::wstring h = GetHandleString(apart).GetString();
        // Searching from the present transcript length keeps messages of earlier calls from
        // satisfying the check.
        const size_t before = transcript().size();
        resbuf* value = nullptr;
        lispEvaluate(L"(ZRV_UnionDoRev 1 \"" + std::wstring(GetHandleString(first).GetString()) + L"\" \"" + h + L"\")",
                     &value);
        // A nil result may arrive as a null pointer or as an RTNIL buffer, and both are accepted.
        EXPECT_TRUE(value == nullptr || value->restype == RTNIL);
        acutRelRb(value);
        EXPECT_NE(transcript().find(L"\n序号" + h + L"与第一个序号不在同一分类或图框中", before), std::wstring::npos);
        EXPECT_FALSE(erased(apart));
    }
    EXPECT_EQ(balloonBlock(first).sDoRevDetail, L"{2|0|||[名称]=a|}");
    // The same first balloon does merge with a partner of its own class and frame, so the refusals
    // above were due to the partners.
    MergeBalloons(first, sameScope);
    EXPECT_TRUE(erased(sameScope));
    EXPECT_EQ(balloonBlock(first).iDoRevNums, 2);
}

TEST_F(BalloonMergeTest, UnionByHandle) {
    const AcDbObjectId first = makeBalloon(L"序号=2|名称=a");
    const AcDbObjectId second = makeBalloon(L"序号=4|名称=b", {100, 10, 0}, {130, 40, 0});
    const AcDbObjectId line = addLine({0, 0, 0}, {1, 1, 0});
    // The second balloon has one item, so index 0 is its row; the row's handle later serves as an
    // existing entity that is no balloon.
    const AcDbObjectId row = rowsOf(second)[0];
    const std::wstring h1 = GetHandleString(first).GetString(), h2 = GetHandleString(second).GetString();
    const std::wstring hr = GetHandleString(row).GetString();
    const struct {
        std::wstring call;
        std::wstring message;
    } refused[] = {
        {L"(ZRV_UnionDoRev)", L"\n无参数"},
        {L"(ZRV_UnionDoRev \"" + h1 + L"\" \"" + h2 + L"\")", L"\n传入参数错误"},
        {L"(ZRV_UnionDoRev 1 \"" + std::wstring(GetHandleString(line).GetString()) + L"\" \"" + h2 + L"\")",
         L"不是序号"},
        {L"(ZRV_UnionDoRev 1 \"" + h1 + L"\" \"" + h1 + L"\")", L"\n序号" + h1 + L"重复"},
        {L"(ZRV_UnionDoRev 1 \"" + h1 + L"\" \"" + h2 + L"\" \"" + h2 + L"\")", L"\n序号" + h2 + L"重复"},
        {L"(ZRV_UnionDoRev 1 \"" + h1 + L"\" \"" + hr + L"\")", L"\n实体" + hr + L"不是序号"},
        {L"(ZRV_UnionDoRev 1 \"" + h1 + L"\" \"" + h2 + L"\" \"FFFFF\")", L"\n实体FFFFF不是序号"},
    };
    for (const auto& c : refused) {
        const size_t before = transcript().size();
        resbuf* value = nullptr;
        lispEvaluate(c.call, &value);
        EXPECT_TRUE(value == nullptr || value->restype == RTNIL) << std::wstring(c.call);
        acutRelRb(value);
        EXPECT_NE(transcript().find(c.message, before), std::wstring::npos) << std::wstring(c.call);
    }
    EXPECT_FALSE(erased(second));
    // The refused calls passed arrangement 1, so a stored 0 shows that the arrangement is set
    // after the checks.
    EXPECT_EQ(balloonBlock(first).iArray, 0) << "a refused call changes nothing";
    EXPECT_EQ(balloonBlock(first).sDoRevDetail, L"{2|0|||[名称]=a|}");
    // Entity-data codes, as a program builds them for acedInvoke.
    resbuf* call = acutBuildList(RTSTR, L"ZRV_UnionDoRev", 70, 1, 5, h1.c_str(), 5, h2.c_str(), 0);
    resbuf* result = nullptr;
    ASSERT_EQ(acedInvoke(call, &result), RTNORM);
    acutRelRb(call);
    ASSERT_NE(result, nullptr);
    // Success is a list holding the integer RTNORM, which tells it apart from the nil of a
    // refusal.
    EXPECT_EQ(result->resval.rint, RTNORM);
    acutRelRb(result);
    EXPECT_TRUE(erased(second));
    EXPECT_EQ(balloonBlock(first).iArray, 1);
    // 4 is above 2, so its group is appended, and both groups keep their text inside the braces.
    EXPECT_EQ(balloonBlock(first).sDoRevDetail, L"{2|0|||[名称]=a|}{4|0|||[名称]=b|}");
}

TEST_F(BalloonMergeTest, CommandsSetTheArrangementAndSplitBalloons) {
    const AcDbObjectId balloon = makeBalloon(L"序号=1|名称=a|序号=2|名称=b|序号=3|名称=c");
    const AcDbObjectIdArray rows = rowsOf(balloon);
    ASSERT_EQ(rows.length(), 3);
    const std::wstring handle = GetHandleString(balloon).GetString();
    CZRVDimEntity* entity = nullptr;
    acdbOpenObject(entity, balloon, AcDb::kForWrite);
    DoRevParam p;
    entity->GetDoRevParam(p);
    // Starting from 1 makes the 0 read after the row-merge command proof that the command wrote
    // it.
    p.iArray = 1;
    entity->SetDoRevParam(p);
    entity->close();
    // The pick names the first balloon and Enter leaves the loop, so no partner is offered.
    answer({InputEntry::makePickHandle(handle, 10, 10), InputEntry::makeEnter()});
    lispEvaluate(L"(C:ZrvVHSPHB)");
    EXPECT_EQ(balloonBlock(balloon).iArray, 0) << "set even when nothing is merged";

    // The block is copied before the split because the picked balloon itself is changed by it.
    const DoRevParam before = balloonBlock(balloon);
    answer({InputEntry::makePickHandle(handle, 10, 10)});
    lispEvaluate(L"(C:ZrvVHCFXH)");
    for (int k = 0; k < 3; ++k) {
        const AcDbObjectIdArray balloons = balloonsOfRow(rows[k]);
        // Each row must name one balloon: the split replaces the picked balloon's id in the row
        // instead of adding another.
        ASSERT_EQ(balloons.length(), 1) << k;
        const DoRevParam part = balloonBlock(balloons[0]);
        EXPECT_EQ(part.iDoRevNums, 1) << k;
        // Row k belongs to number k + 1, so the details start with {1|, {2| and {3|. Three
        // characters are enough while the numbers have one digit.
        EXPECT_TRUE(part.sDoRevDetail.Left(3) == CString(L"{") + CString(std::to_wstring(k + 1).c_str()) + L"|") << k;
        EXPECT_TRUE(part.ptBase0.isEqualTo(before.ptBase0)) << "every leader starts where the picked one did";
        // Copies stand 2 * dValueD apart in x, so k = 2 is offset by 4 * dValueD, while the leader
        // start does not move.
        EXPECT_NEAR(part.ptBase1.x - before.ptBase1.x, k * 2 * before.dValueD, 1e-9) << k;
        EXPECT_EQ(linksOf(balloons[0]).length(), 1);
        EXPECT_EQ(linksOf(balloons[0])[0], rows[k]);
    }
    EXPECT_EQ(balloonsOfRow(rows[0])[0], balloon) << "the picked balloon keeps item 0";
}

}  // namespace
