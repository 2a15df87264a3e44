// Entity lists of the built-in complex entities: a 2D polyline made from POLYLINE,
// VERTEX and SEQEND lists, walked with acdbEntNext through its vertices and SEQEND to
// the next entity, a polyface mesh made and walked the same way, and block references
// made inside an anonymous block definition.
#include <gtest/gtest.h>

#include "db/db.h"
#include "db/entities/entities.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"

namespace {

// Gives a test a document of its own. The list calls name no database and work on the working one,
// so what acdbEntLast and acdbEntNext(nullptr, ...) answer below depends on the drawing starting
// out empty.
class ComplexLists : public ::testing::Test {
protected:
    void SetUp() override { doc = acDocManager->createDocument(L"Complex.dwg"); }
    void TearDown() override { acDocManager->destroyDocument(doc); }

    // Takes over the list and frees it whatever the result, so a test can build it inside the
    // assertion; the caller must not touch it afterwards.
    static int make(resbuf* list) {
        int rc = acdbEntMake(list);
        acutRelRb(list);
        return rc;
    }
    // Group 0 points into the list, so its text is copied out before the list is freed. With no
    // group 0 the answer is an empty string.
    static std::wstring typeOf(const ads_name e) {
        resbuf* list = acdbEntGet(e);
        std::wstring type;
        for (resbuf* rb = list; rb; rb = rb->rbnext)
            if (rb->restype == 0) type = rb->resval.rstring;
        acutRelRb(list);
        return type;
    }

    AcApDocument* doc = nullptr;
};

// The POLYLINE, VERTEX and SEQEND lists answer RTNORM one by one, but the polyline reaches the
// drawing only with its SEQEND. The LINE has to come after that: inside the sequence it would be
// refused and the polyline dropped.
TEST_F(ComplexLists, PolylineFromListsIsWalkedIntoItsVertices) {
    const double a[3] = {0, 0, 0}, b[3] = {10, 0, 0}, c[3] = {10, 5, 0};
    ASSERT_EQ(make(acutBuildList(RTDXF0, L"POLYLINE", 66, 1, 70, 0, 0)), RTNORM);
    ads_name none;
    EXPECT_EQ(acdbEntLast(none), RTERROR);  // nothing is in the drawing before SEQEND
    ASSERT_EQ(make(acutBuildList(RTDXF0, L"VERTEX", 10, a, 0)), RTNORM);
    // acutBuildList picks the type of each argument by its group code: 10 takes a pointer to three
    // doubles, and 42 a double, so an int there would be misread.
    ASSERT_EQ(make(acutBuildList(RTDXF0, L"VERTEX", 10, b, 42, 0.5, 0)), RTNORM);
    ASSERT_EQ(make(acutBuildList(RTDXF0, L"SEQEND", 0)), RTNORM);
    ASSERT_EQ(make(acutBuildList(RTDXF0, L"LINE", 10, a, 11, c, 0)), RTNORM);

    std::vector<std::wstring> walk;
    ads_name e, next;
    ASSERT_EQ(acdbEntNext(nullptr, e), RTNORM);
    walk.push_back(typeOf(e));
    // ads_name_set copies its first argument into its second, so e becomes the entity just found
    // and the next step starts from it.
    while (acdbEntNext(e, next) == RTNORM) {
        ads_name_set(next, e);
        walk.push_back(typeOf(e));
    }
    EXPECT_EQ(walk, (std::vector<std::wstring>{L"POLYLINE", L"VERTEX", L"VERTEX", L"SEQEND", L"LINE"}));

    ads_name first;
    acdbEntNext(nullptr, first);
    AcDbObjectId id;
    acdbGetObjectId(id, first);
    AcDb2dPolyline* pline = nullptr;
    ASSERT_EQ(acdbOpenObject(pline, id, AcDb::kForRead), Acad::eOk);
    AcDbObjectIdArray vertices;
    pline->hostGetSubentityIds(vertices);
    // Only a lower bound: it holds whether the ids are those of the two vertices alone or take in
    // the SEQEND too.
    EXPECT_GE(vertices.length(), 2);
    pline->close();
}

TEST_F(ComplexLists, PolyfaceMeshFromListsIsWalkedThroughItsVerticesAndFaces) {
    const double a[3] = {0, 0, 0}, b[3] = {4, 0, 0}, c[3] = {4, 4, 2};
    ASSERT_EQ(make(acutBuildList(RTDXF0, L"POLYLINE", 66, 1, 70, 64, 0)), RTNORM);
    for (const double* p : {a, b, c}) ASSERT_EQ(make(acutBuildList(RTDXF0, L"VERTEX", 10, p, 70, 192, 0)), RTNORM);
    // The face record: its corners are the vertices 1, 2 and 3, counted from 1 in the order made
    // above. The minus sign hides the edge that starts at that corner, here the one from 3 back to
    // 1.
    ASSERT_EQ(make(acutBuildList(RTDXF0, L"VERTEX", 10, a, 70, 128, 71, 1, 72, 2, 73, -3, 0)), RTNORM);
    ASSERT_EQ(make(acutBuildList(RTDXF0, L"SEQEND", 0)), RTNORM);

    struct Seen {
        std::wstring type;
        int flags;
        std::vector<int> numbers;  // groups 71..74 that are there
    };
    auto seenOf = [](const ads_name e) {
        resbuf* list = acdbEntGet(e);
        Seen seen{L"", 0, {}};
        for (resbuf* rb = list; rb; rb = rb->rbnext) {
            if (rb->restype == 0) seen.type = rb->resval.rstring;
            if (rb->restype == 70) seen.flags = rb->resval.rint;
            // Kept in list order, so the header gives its two counts and the face its corner
            // numbers. The face was made with three corners, and its unused fourth comes back as
            // 0.
            if (rb->restype >= 71 && rb->restype <= 74) seen.numbers.push_back(rb->resval.rint);
        }
        acutRelRb(list);
        return seen;
    };
    std::vector<Seen> walk;
    // The walk moves e on to the SEQEND, so the mesh's own name is kept in first for opening it at
    // the end.
    ads_name first, e, next;
    ASSERT_EQ(acdbEntNext(nullptr, first), RTNORM);
    ads_name_set(first, e);
    walk.push_back(seenOf(e));
    while (acdbEntNext(e, next) == RTNORM) {
        ads_name_set(next, e);
        walk.push_back(seenOf(e));
    }
    // Header, three vertices, one face and SEQEND make 6. This must be an ASSERT, since the lines
    // below index up to walk[5].
    ASSERT_EQ(walk.size(), 6u);
    EXPECT_EQ(walk[0].type, L"POLYLINE");
    EXPECT_EQ(walk[0].flags, 64);
    EXPECT_EQ(walk[0].numbers, (std::vector<int>{3, 1})) << "three vertices, one face";
    for (size_t i = 1; i <= 3; ++i) EXPECT_EQ(walk[i].flags, 192) << i;
    EXPECT_EQ(walk[4].flags, 128);
    EXPECT_EQ(walk[4].numbers, (std::vector<int>{1, 2, -3, 0}));
    EXPECT_EQ(walk[5].type, L"SEQEND");

    AcDbObjectId meshId;
    ASSERT_EQ(acdbGetObjectId(meshId, first), Acad::eOk);
    AcDbPolyFaceMesh* mesh = nullptr;
    ASSERT_EQ(acdbOpenObject(mesh, meshId, AcDb::kForRead), Acad::eOk);
    // Of the triangle's edges 1-2, 2-3 and 3-1 the last is hidden by the -3, which leaves two.
    EXPECT_EQ(mesh->visibleEdges().size(), 2u) << "the edge from the third corner back is hidden";
    mesh->close();
}

TEST_F(ComplexLists, VertexWithoutAPolylineAndStrayListsAreRefused) {
    const double a[3] = {0, 0, 0};
    EXPECT_EQ(make(acutBuildList(RTDXF0, L"SEQEND", 0)), RTERROR);
    ASSERT_EQ(make(acutBuildList(RTDXF0, L"POLYLINE", 66, 1, 0)), RTNORM);
    // A plain entity inside the sequence abandons it.
    EXPECT_EQ(make(acutBuildList(RTDXF0, L"LINE", 10, a, 11, a, 0)), RTERROR);
    // The refused LINE has already dropped the polyline begun above, so this SEQEND has nothing to
    // end, just like the first one. Neither the polyline nor the line is in the drawing
    // afterwards.
    EXPECT_EQ(make(acutBuildList(RTDXF0, L"SEQEND", 0)), RTERROR);
    ads_name none;
    EXPECT_EQ(acdbEntLast(none), RTERROR);
}

TEST_F(ComplexLists, InsertOfAnAnonymousBlockMadeFromLists) {
    const double o[3] = {0, 0, 0}, p[3] = {5, 5, 0};
    ASSERT_EQ(make(acutBuildList(RTDXF0, L"BLOCK", 2, L"*U", 10, o, 70, 1, 0)), RTNORM);
    ASSERT_EQ(make(acutBuildList(RTDXF0, L"LINE", 10, o, 11, p, 0)), RTNORM);
    ASSERT_EQ(make(acutBuildList(RTDXF0, L"ENDBLK", 0)), RTKWORD);
    // "*U" only asks for an anonymous block; the name it really got is known once ENDBLK has
    // answered RTKWORD. The INSERT must use that name, so it is taken here first.
    std::wstring name;
    ASSERT_TRUE(acdbTakePendingInput(name));
    // The scales and the angle are written 1.0 and 0.0 because these groups are read as doubles.
    ASSERT_EQ(make(acutBuildList(RTDXF0, L"INSERT", 2, name.c_str(), 10, p, 41, 1.0, 42, 1.0, 50, 0.0, 0)), RTNORM);
    ads_name last;
    ASSERT_EQ(acdbEntLast(last), RTNORM);
    resbuf* list = acdbEntGet(last);
    std::wstring type, block;
    for (resbuf* rb = list; rb; rb = rb->rbnext) {
        if (rb->restype == 0) type = rb->resval.rstring;
        if (rb->restype == 2) block = rb->resval.rstring;
    }
    acutRelRb(list);
    EXPECT_EQ(type, L"INSERT");
    EXPECT_EQ(block, name);
}

}  // namespace
