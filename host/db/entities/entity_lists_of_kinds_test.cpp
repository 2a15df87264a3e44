// Built-in entities seen through the C interface's entity lists: what acdbEntGet always
// gives for TEXT and INSERT, texts placed from their alignment point by acdbEntMake and
// acdbEntMod, lightweight polylines, and an old-style polyline walked vertex by vertex.
#include <gtest/gtest.h>

#include <cmath>

#include "db/db.h"
#include "db/entities/entities.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "gi/text_metrics.h"

namespace {

// Makes, reads and changes entities through acdbEntMake, acdbEntGet and acdbEntMod, and checks the
// result lists that come back. Each test gets a document of its own, destroyed afterwards together
// with what was made in it. Most tests make an entity and then fetch it again through lastList,
// which relies on the new entity being the last in the drawing. Lists are released by the test
// that built or fetched them.
class KindLists : public ::testing::Test {
protected:
    void SetUp() override {
        doc = acDocManager->createDocument(L"Kinds.dwg");
        db = doc->database();
    }
    void TearDown() override { acDocManager->destroyDocument(doc); }

    // Finds the nth group of a code, counting from 0. The counter drops only on a matching code,
    // because the right side of && is not evaluated otherwise. The result points into the list and
    // is lost when the list is released.
    static const resbuf* group(const resbuf* list, int code, int nth = 0) {
        for (; list; list = list->rbnext)
            if (list->restype == code && nth-- == 0) return list;
        return nullptr;
    }
    static std::wstring typeOf(const resbuf* list) {
        const resbuf* g = group(list, 0);
        return g && g->resval.rstring ? g->resval.rstring : L"";
    }
    // The caller releases the list.
    resbuf* lastList() {
        ads_name last;
        EXPECT_EQ(acdbEntLast(last), RTNORM);
        return acdbEntGet(last);
    }

    AcApDocument* doc = nullptr;
    AcDbDatabase* db = nullptr;
};

TEST_F(KindLists, MadeTextIsPlacedFromItsAlignmentPoint) {
    const double p11[3] = {10, 5, 0};
    // Gives only the alignment point, right (72 = 2) and top (73 = 3), and no group 10, so the
    // position has to be worked out from group 11.
    resbuf* list = acutBuildList(RTDXF0, L"TEXT", 1, L"M10", 40, 2.0, 72, 2, 73, 3, 11, p11, 0);
    ASSERT_EQ(acdbEntMake(list), RTNORM);
    acutRelRb(list);
    resbuf* got = lastList();
    // Groups 7, 41 and 50 were not in the list that made the text, yet they have to be returned
    // with their defaults.
    for (int code : {10, 11, 40, 41, 50, 7, 72, 73}) EXPECT_NE(group(got, code), nullptr) << code;
    const double w = gi::textWidth(L"M10", 2.0, 1.0);
    // Right alignment puts the start one text width to the left of x = 10, and top alignment puts
    // the baseline one height below y = 5, at 3.
    EXPECT_NEAR(group(got, 10)->resval.rpoint[0], 10 - w, 1e-9);
    EXPECT_NEAR(group(got, 10)->resval.rpoint[1], 5 - 2.0, 1e-9);

    // Moving the alignment point through the list moves the text.
    for (resbuf* rb = got; rb; rb = rb->rbnext)
        if (rb->restype == 11) rb->resval.rpoint[0] = 20;
    // The list still carries the old group 10 beside the changed group 11, so the alignment point
    // has to win over the stale position.
    ASSERT_EQ(acdbEntMod(got), RTNORM);
    acutRelRb(got);
    got = lastList();
    EXPECT_NEAR(group(got, 10)->resval.rpoint[0], 20 - w, 1e-9);
    acutRelRb(got);
}

TEST_F(KindLists, InsertAlwaysGivesPositionScalesAndRotation) {
    AcDbBlockTable* bt = nullptr;
    ASSERT_EQ(db->getBlockTable(bt, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbBlockTableRecord();
    rec->setName(L"B1");
    ASSERT_EQ(bt->add(rec), Acad::eOk);
    rec->close();
    bt->close();
    const double p[3] = {1, 2, 0};
    // Only the name and the position are given; the scales and the rotation checked below must
    // come from defaults.
    resbuf* list = acutBuildList(RTDXF0, L"INSERT", 2, L"B1", 10, p, 0);
    ASSERT_EQ(acdbEntMake(list), RTNORM);
    acutRelRb(list);
    resbuf* got = lastList();
    EXPECT_EQ(typeOf(got), L"INSERT");
    for (int code : {10, 41, 42, 43, 50}) EXPECT_NE(group(got, code), nullptr) << code;
    EXPECT_DOUBLE_EQ(group(got, 41)->resval.rreal, 1.0);
    EXPECT_EQ(std::wstring(group(got, 2)->resval.rstring), L"B1");
    // Without attributes there is no group 66 to announce any.
    EXPECT_EQ(group(got, 66), nullptr);
    acutRelRb(got);

    // A reference to a block the drawing lacks is not made.
    list = acutBuildList(RTDXF0, L"INSERT", 2, L"NO_SUCH_BLOCK", 10, p, 0);
    EXPECT_NE(acdbEntMake(list), RTNORM);
    acutRelRb(list);
}

TEST_F(KindLists, ArcAnglesAreRadiansInLists) {
    auto* arc = new AcDbArc(AcGePoint3d(0, 0, 0), 2.0, 0.5, 1.5);
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(ms->appendAcDbEntity(arc), Acad::eOk);
    // The arc was opened for writing, so it is closed before acdbEntGet has to read it.
    arc->close();
    ms->close();
    resbuf* got = lastList();
    // Compared in radians as constructed; a file would carry about 28.65 degrees for the same
    // angle.
    EXPECT_DOUBLE_EQ(group(got, 50)->resval.rreal, 0.5);
    EXPECT_DOUBLE_EQ(group(got, 51)->resval.rreal, 1.5);
    acutRelRb(got);
}

TEST_F(KindLists, LightweightPolylineFromAList) {
    const double a[3] = {0, 0, 0}, b[3] = {5, 0, 0}, c[3] = {5, 5, 0};
    // A group 42 belongs to the vertex whose group 10 came before it, so the bulge of 1.0 goes to
    // b, the vertex at index 1. Bit 1 of group 70 closes the polyline.
    resbuf* list = acutBuildList(RTDXF0, L"LWPOLYLINE", 100, L"AcDbEntity", 8, L"0", 100, L"AcDbPolyline", 90, 3, 70, 1,
                                 10, a, 10, b, 42, 1.0, 10, c, 0);
    ASSERT_EQ(acdbEntMake(list), RTNORM);
    acutRelRb(list);
    ads_name last;
    acdbEntLast(last);
    AcDbObjectId id;
    ASSERT_EQ(acdbGetObjectId(id, last), Acad::eOk);
    AcDbPolyline* p = nullptr;
    ASSERT_EQ(acdbOpenObject(p, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(p->numVerts(), 3u);
    EXPECT_TRUE(p->isClosed());
    double bulge = 0.0;
    p->getBulgeAt(1, bulge);
    EXPECT_DOUBLE_EQ(bulge, 1.0);
    p->close();
}

TEST_F(KindLists, OldStylePolylineIsWalkedVertexByVertex) {
    const double zero[3] = {0, 0, 0}, v1[3] = {1, 0, 0}, v2[3] = {1, 1, 0};
    // The header starts a sequence: the vertices that follow belong to it until SEQEND ends it, so
    // the order of these calls matters.
    resbuf* head = acutBuildList(RTDXF0, L"POLYLINE", 66, 1, 10, zero, 70, 1, 0);
    ASSERT_EQ(acdbEntMake(head), RTNORM);
    acutRelRb(head);
    for (const double* v : {zero, v1, v2}) {
        resbuf* vertex = acutBuildList(RTDXF0, L"VERTEX", 10, v, 42, 0.25, 0);
        ASSERT_EQ(acdbEntMake(vertex), RTNORM);
        acutRelRb(vertex);
    }
    resbuf* seqend = acutBuildList(RTDXF0, L"SEQEND", 0);
    ASSERT_EQ(acdbEntMake(seqend), RTNORM);
    acutRelRb(seqend);

    ads_name ent;
    // Gives the polyline itself and not its last vertex or the SEQEND, as the type check below
    // confirms.
    ASSERT_EQ(acdbEntLast(ent), RTNORM);
    resbuf* pl = acdbEntGet(ent);
    EXPECT_EQ(typeOf(pl), L"POLYLINE");
    // Only the closed bit is looked at, so other flags may be set as well.
    EXPECT_EQ(group(pl, 70)->resval.rint & 1, 1);
    acutRelRb(pl);
    std::vector<std::wstring> walked;
    int vertices = 0;
    ads_name next;
    while (acdbEntNext(ent, next) == RTNORM) {
        resbuf* list = acdbEntGet(next);
        walked.push_back(typeOf(list));
        if (typeOf(list) == L"VERTEX") {
            EXPECT_DOUBLE_EQ(group(list, 42)->resval.rreal, 0.25);
            ++vertices;
        }
        acutRelRb(list);
        // Copies next into ent, so the following acdbEntNext goes on from the entity just read;
        // without it the loop would read the same vertex forever.
        ads_name_set(next, ent);
        // The walk would otherwise run on past the polyline into whatever entity follows it.
        if (walked.back() == L"SEQEND") break;
    }
    EXPECT_EQ(vertices, 3);
    // Calling back() on an empty vector is undefined, so the walk must have found something first.
    ASSERT_FALSE(walked.empty());
    EXPECT_EQ(walked.back(), L"SEQEND");
}

}  // namespace

namespace {

// A hatch's list made again keeps its boundary: its loops start with group 92, which
// is also the proxy graphics' byte count of the common groups.
TEST_F(KindLists, HatchMadeFromItsOwnListKeepsItsBoundaries) {
    auto* hatch = new AcDbHatch();
    hatch->setPattern(AcDbHatch::kUserDefined, L"_USER");
    hatch->setPatternSpace(2.0);
    AcGePoint2dArray square;
    AcGeDoubleArray bulges;
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}}) {
        square.append(AcGePoint2d(x, y));
        // One bulge for each point, in step with the corners; zero keeps the side straight.
        bulges.append(0.0);
    }
    ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, square, bulges), Acad::eOk);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db->currentSpaceId(), AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(space->appendAcDbEntity(hatch), Acad::eOk);
    hatch->close();
    space->close();

    resbuf* got = lastList();
    // Feeds the fetched list back whole, with the common groups still in front of the hatch's own,
    // as a program that copies an entity would.
    ASSERT_EQ(acdbEntMake(got), RTNORM);
    acutRelRb(got);
    // The copy is now the last entity, so this list is the copy's and not that of the first hatch.
    resbuf* copy = lastList();
    ASSERT_NE(group(copy, 91), nullptr);
    EXPECT_EQ(group(copy, 91)->resval.rlong, 1);
    EXPECT_NE(group(copy, 92), nullptr);
    // One loop with the four corners of the square shows that the boundary came through complete.
    EXPECT_EQ(group(copy, 93)->resval.rlong, 4);
    acutRelRb(copy);
}

}  // namespace
