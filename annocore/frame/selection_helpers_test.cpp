// Picks, prompted selections, small crossing polygons and merged sets.
#include "annocore/frame/selection_helpers.h"

#include <gtest/gtest.h>

#include <vector>

#include "ads/selection/selection_sets.h"
#include "ads/sysvars.h"
#include "annocore/frame/drawing_databases.h"
#include "annocore/frame/library_test_fixture.h"
#include "annocore/frame/selection_ids.h"

namespace {

class SelectionHelpersTest : public AnnoLibraryTest {
protected:
    static std::vector<AcDbObjectId> members(const ads_name selection) {
        AcDbObjectIdArray ids;
        AppendSelectionSetIds(selection, ids);
        return std::vector<AcDbObjectId>(ids.begin(), ids.end());
    }
};

TEST_F(SelectionHelpersTest, PicksAndPromptedSelections) {
    AcDbObjectId line = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    AcDbObjectId picked;
    answer({InputEntry::makePickHandle(std::wstring(GetHandleString(line).GetString()), 5, 0)});
    EXPECT_EQ(PickEntityId(L"\nPick a wire: ", picked), line);
    EXPECT_EQ(picked, line);
    EXPECT_NE(transcript().find(L"Pick a wire: "), std::wstring::npos);
    EXPECT_TRUE(PickEntityId(L"\nPick a wire: ", picked).isNull()) << "nothing picked";

    ads_name selection;
    answer({InputEntry::makeKeyword(L"ALL"), InputEntry::makeEnter()});
    ASSERT_EQ(SelectWithPrompt(L"\nSelect the wires: ", selection), 1);
    EXPECT_EQ(members(selection), std::vector<AcDbObjectId>{line});
    EXPECT_NE(transcript().find(L"Select the wires: "), std::wstring::npos);
    acedSSFree(selection);
    EXPECT_EQ(SelectWithPrompt(L"\nSelect the wires: ", selection), 0) << "cancelled";
}

TEST_F(SelectionHelpersTest, CrossingSquaresFollowTheViewSize) {
    hostSetVarReal(L"VIEWSIZE", 200);  // half side 1
    AcDbObjectId near = addLine(AcGePoint3d(10.9, -5, 0), AcGePoint3d(10.9, 5, 0));
    addLine(AcGePoint3d(11.1, -5, 0), AcGePoint3d(11.1, 5, 0));  // just outside
    addCircle(AcGePoint3d(10, 0, 0), 0.5);                        // inside, but no line
    ads_name selection;
    SelectAroundPoint(AcGePoint3d(10, 0, 0), L"LINE", selection);
    EXPECT_EQ(members(selection), std::vector<AcDbObjectId>{near});
    acedSSFree(selection);

    hostSetVarReal(L"VIEWSIZE", 2000);  // half side 10
    SelectAroundPoint(AcGePoint3d(10, 0, 0), L"LINE", selection);
    EXPECT_EQ(members(selection).size(), 2u);
    acedSSFree(selection);
    EXPECT_EQ(hostOpenSelectionSetCount(), 0);
}

TEST_F(SelectionHelpersTest, CrossingBandAlongASegment) {
    hostSetVarReal(L"VIEWSIZE", 200);  // band half-width 1
    // A slanted segment from (0,0) to (30,30); lines crossing its band are found.
    AcDbObjectId across = addLine(AcGePoint3d(20, 10, 0), AcGePoint3d(10, 20, 0));
    AcDbObjectId beyondEnd = addLine(AcGePoint3d(30.5, 30.5, 0), AcGePoint3d(40, 40, 0));
    addLine(AcGePoint3d(33, 30, 0), AcGePoint3d(40, 30, 0));     // past the band's end
    addLine(AcGePoint3d(3, 0, 0), AcGePoint3d(30, 27, 0));       // beside it, 2.1 away
    ads_name selection;
    SelectAlongSegment(AcGePoint3d(0, 0, 0), AcGePoint3d(30, 30, 0), L"LINE", selection);
    std::vector<AcDbObjectId> found = members(selection);
    acedSSFree(selection);
    EXPECT_EQ(found.size(), 2u);
    EXPECT_NE(std::find(found.begin(), found.end(), across), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), beyondEnd), found.end());
}

TEST_F(SelectionHelpersTest, MergingAddsOnlyWhatIsMissing) {
    AcDbObjectId a = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbObjectId b = addLine(AcGePoint3d(0, 1, 0), AcGePoint3d(1, 1, 0));
    AcDbObjectId c = addLine(AcGePoint3d(0, 2, 0), AcGePoint3d(1, 2, 0));
    ads_name first, second;
    ASSERT_TRUE(hostMakeSelectionSet({a, b}, first));
    ASSERT_TRUE(hostMakeSelectionSet({b, c}, second));
    MergeSelectionSets(first, second);
    EXPECT_EQ(members(second), (std::vector<AcDbObjectId>{b, c, a}));
    MergeSelectionSets(second, second);
    EXPECT_EQ(members(second).size(), 3u);
    acedSSFree(first);
    acedSSFree(second);
}

}  // namespace
