// Wires of a type that touch a symbol, found across bands around its pieces.
#include "annocore/frame/crossing_entities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ads/selection/selection_sets.h"
#include "ads/sysvars.h"
#include "annocore/frame/library_test_fixture.h"
#include "annocore/frame/selection_ids.h"
#include "db/entities/arc.h"
#include "db/entities/ellipse.h"
#include "db/entities/text.h"

namespace {

// Each test builds a block of known pieces, inserts it, places wires at chosen distances and
// compares the ids collected. The helper wraps the target selection set, creating it empty or with
// starting members and freeing it after copying the ids out. VIEWSIZE is set before collecting,
// because the band width and the size limit derive from it.
class CrossingEntitiesTest : public AnnoLibraryTest {
protected:
    static std::vector<AcDbObjectId> collect(AcDbObjectId symbol, const wchar_t* type, std::vector<AcDbObjectId> start = {}) {
        ads_name target;
        if (start.empty()) {
            // Two null arguments make acedSSAdd create a new empty set, which gives the collector
            // a valid target.
            acedSSAdd(nullptr, nullptr, target);
        } else {
            hostMakeSelectionSet(start, target);
        }
        CollectCrossingEntities(symbol, type, target);
        AcDbObjectIdArray ids;
        AppendSelectionSetIds(target, ids);
        // The ids are copied out by now; without this the count of open sets would not return to
        // 0.
        acedSSFree(target);
        return std::vector<AcDbObjectId>(ids.begin(), ids.end());
    }
    static bool has(const std::vector<AcDbObjectId>& ids, AcDbObjectId id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

TEST_F(CrossingEntitiesTest, WiresTouchingThePiecesOnce) {
    hostSetVarReal(L"VIEWSIZE", 200);  // bands of half-width 1
    AcDbObjectId symbol = insertBlock(
        defineBlock(L"Mixed", {new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)),
                               new AcDbCircle(AcGePoint3d(30, 0, 0), AcGeVector3d::kZAxis, 5),
                               new AcDbArc(AcGePoint3d(60, 0, 0), 5, 0, 3.14159),
                               new AcDbEllipse(AcGePoint3d(90, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(8, 0, 0), 0.5)}),
        AcGePoint3d(0, 0, 0));
    AcDbObjectId atLine = addLine(AcGePoint3d(5, 0.5, 0), AcGePoint3d(5, 20, 0));         // inside the line's band
    // The band's outline has radius 5 + 1 = 6, so a wire starting at y 5.8 begins just inside it
    // without touching the circle.
    AcDbObjectId nearCircle = addLine(AcGePoint3d(30, 5.8, 0), AcGePoint3d(30, 20, 0));   // within the circle's band
    // At x 60 the band lies between the inner radius 4 and the outer radius 6, and the wire starts
    // at 5.5.
    AcDbObjectId atArc = addLine(AcGePoint3d(60, 5.5, 0), AcGePoint3d(60, 20, 0));
    AcDbObjectId belowArc = addLine(AcGePoint3d(60, -5.5, 0), AcGePoint3d(60, -20, 0));  // where the open arc is not
    // The band of a closed ellipse is its enlarged outline sampled at a chord deviation
    // of 2, which cuts its top down to about y 4.2 here.
    AcDbObjectId atEllipse = addLine(AcGePoint3d(90, 3.5, 0), AcGePoint3d(90, 20, 0));
    AcDbObjectId across = addLine(AcGePoint3d(-10, 0, 0), AcGePoint3d(100, 0, 0));       // crosses every band
    AcDbObjectId far = addLine(AcGePoint3d(0, 50, 0), AcGePoint3d(100, 50, 0));
    // Radius 5.5 runs inside the circle's band, so only the type filter keeps it out of the LINE
    // result.
    AcDbObjectId circleWire = addCircle(AcGePoint3d(30, 0, 0), 5.5);
    std::vector<AcDbObjectId> found = collect(symbol, L"LINE");
    for (AcDbObjectId id : {atLine, nearCircle, atArc, atEllipse, across}) EXPECT_TRUE(has(found, id));
    for (AcDbObjectId id : {belowArc, far, circleWire}) EXPECT_FALSE(has(found, id));
    // The long wire crosses all four bands and still counts once: four wires at single pieces plus
    // this one make 5.
    EXPECT_EQ(found.size(), 5u) << "never twice";
    EXPECT_EQ(collect(symbol, L"CIRCLE"), std::vector<AcDbObjectId>{circleWire});
    EXPECT_EQ(collect(symbol, L"LINE", {atLine}).size(), 5u) << "a member already there is not added again";
}

TEST_F(CrossingEntitiesTest, TextsAndTinyPiecesGiveNoBand) {
    // The size limit becomes 0.01 * 200 = 2, which the line of length 1.5 does not exceed.
    hostSetVarReal(L"VIEWSIZE", 200);
    AcDbObjectId symbol = insertBlock(
        defineBlock(L"Label", {new AcDbText(AcGePoint3d(0, 0, 0), L"K1", AcDbObjectId(), 5, 0),
                               new AcDbLine(AcGePoint3d(20, 0, 0), AcGePoint3d(21.5, 0, 0))}),  // shorter than 2
        AcGePoint3d(0, 0, 0));
    // These two wires run through the text and the short line, so a band around either piece would
    // catch one.
    addLine(AcGePoint3d(2, -10, 0), AcGePoint3d(2, 10, 0));
    addLine(AcGePoint3d(20.5, -10, 0), AcGePoint3d(20.5, 10, 0));
    EXPECT_TRUE(collect(symbol, L"LINE").empty());
    // Covers both the helper's target set and any set opened while collecting.
    EXPECT_EQ(hostOpenSelectionSetCount(), 0);
}

}  // namespace
