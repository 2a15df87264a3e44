// Exploding polylines and block references through the host's commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/find_file.h"
#include "ads/selection/selection_sets.h"
#include "ads/sysvars.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "lispkit/explode_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/test_chains.h"
#include "rx/test_module.h"

using namespace kittest;

namespace {

// Runs the explode routines against a fresh drawing and compares what is left in it. SetUp creates
// the document and TearDown destroys it, so tests share no entities. Blocks are built from resbuf
// chains and inserted, then a routine runs on the reference or on a set holding it. Drawing()
// turns the result into sorted text, which lets a test check surviving sources, new pieces and
// leftovers in one comparison.
class ExplodeKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostResetSessionVars();
        acDocManager->createDocument(L"Explode.dwg");
        hostSetVarInt(L"CMDECHO", 0);
        // The path is saved before it is emptied, so TearDown can put it back for tests that run
        // later.
        savedPath = hostSupportPath();
        hostSetSupportPath({});
    }
    void TearDown() override {
        hostSetSupportPath(savedPath);
        acDocManager->destroyAllDocuments();
    }
    // Takes over the chain and releases it even if the entity could not be made, so callers can
    // pass a freshly built list and forget it.
    static void Make(resbuf* list) {
        EXPECT_EQ(acdbEntMake(list), RTNORM) << Describe(list);
        acutRelRb(list);
    }
    static resbuf* LineList(double x1, double y1, double x2, double y2) {
        const ads_point a = {x1, y1, 0}, b = {x2, y2, 0};
        // The type uses RTDXF0 because a plain 0 ends the argument list of acutBuildList.
        return acutBuildList(RTDXF0, L"LINE", 10, a, 11, b, 0);
    }
    // Entities made between BLOCK and ENDBLK go into the definition, not the drawing, so the order
    // of the calls matters. A block used inside another has to be defined first. The chains passed
    // in are consumed.
    static void DefineBlock(const wchar_t* name, std::initializer_list<resbuf*> entities) {
        const ads_point origin = {0, 0, 0};
        Make(acutBuildList(RTDXF0, L"BLOCK", 2, name, 10, origin, 70, 0, 0));
        for (resbuf* e : entities) Make(e);
        acdbEntMake(ChainHolder(acutBuildList(RTDXF0, L"ENDBLK", 0)).chain);
    }
    static void Insert(const wchar_t* block, double x, double sx, double sy, double sz, ads_name made) {
        const ads_point at = {x, 0, 0};
        Make(acutBuildList(RTDXF0, L"INSERT", 2, block, 10, at, 41, sx, 42, sy, 43, sz, 0));
        // Picks up the new reference as the last entity, so nothing else may be created in
        // between.
        acdbEntLast(made);
    }
    // Every entity of the drawing as "TYPE" or "LINE x1,y1-x2,y2", sorted.
    static std::vector<std::wstring> Drawing() {
        std::vector<std::wstring> items;
        ads_name all;
        // "X" searches the whole drawing, but entities inside block definitions aren't part of the
        // result.
        if (acedSSGet(L"X", nullptr, nullptr, nullptr, all) != RTNORM) return items;
        int32_t n = 0;
        acedSSLength(all, &n);
        for (int32_t i = 0; i < n; ++i) {
            ads_name e;
            acedSSName(all, i, e);
            ChainHolder list(acdbEntGet(e));
            std::wstring type = FindResbufByCode(list.chain, 0)->resval.rstring;
            if (type == L"LINE") {
                const double* a = FindResbufByCode(list.chain, 10)->resval.rpoint;
                const double* b = FindResbufByCode(list.chain, 11)->resval.rpoint;
                // Rounding to six decimals hides floating-point noise from mirroring and rotating,
                // and adding 0.0 turns a negative zero into 0 so that it doesn't print as "-0".
                auto r = [](double v) { return std::round(v * 1e6) / 1e6 + 0.0; };
                type += hostFormat(L" %g,%g-%g,%g", r(a[0]), r(a[1]), r(b[0]), r(b[1]));
            }
            items.push_back(type);
        }
        acedSSFree(all);
        std::sort(items.begin(), items.end());
        return items;
    }
    // A null set name makes acedSSAdd create a new set, which the test has to free.
    static void One(const ads_name entity, ads_name set) { acedSSAdd(entity, nullptr, set); }

    std::vector<std::wstring> savedPath;
};

}  // namespace

TEST_F(ExplodeKitTest, ClosedPolylineGetsItsClosingArc) {
    // The third and fourth vertices coincide, so that segment yields nothing. The closing flag
    // adds a segment from the fourth back to the first, and the fourth's bulge of 1 makes it an
    // arc.
    const ads_point a = {0, 0, 0}, b = {10, 0, 0}, c = {10, 10, 0}, d = {10, 10, 0};
    Make(acutBuildList(RTDXF0, L"LWPOLYLINE", 90, 4, 70, 1, 10, a, 42, 0.0, 10, b, 42, 0.0, 10, c, 42, 0.0, 10, d,
                       42, 1.0, 0));
    ads_name polyline;
    acdbEntLast(polyline);
    EXPECT_EQ(PolylineToLinesArcs(polyline), 1);
    std::vector<std::wstring> drawing = Drawing();
    EXPECT_EQ(drawing, (std::vector<std::wstring>{L"ARC", L"LINE 0,0-10,0", L"LINE 10,0-10,10", L"LWPOLYLINE"}))
        << "no line between the coincident vertices; the last bulge closes with an arc";
}

TEST_F(ExplodeKitTest, MirroredReferencesComeOutMirrored) {
    DefineBlock(L"BAR", {LineList(1, 0, 2, 0)});
    ads_name mirrored, stretched, set, result;
    Insert(L"BAR", 10, -1, 1, 1, mirrored);
    Insert(L"BAR", 20, 2, 1, 1, stretched);
    One(mirrored, set);
    // Adding to an existing set extends it, so both names refer to one set and only one is freed.
    acedSSAdd(stretched, set, result);
    EXPECT_EQ(ExplodeSelSetMirrored(set), 1);
    acedSSFree(set);
    // With x scale -1 at insertion x = 10, block x 1 and 2 land on 9 and 8. The factors (2, 1, 1)
    // differ in size, so the other reference matches no branch.
    EXPECT_EQ(Drawing(), (std::vector<std::wstring>{L"INSERT", L"LINE 9,0-8,0"}))
        << "mirrored about the vertical through the insertion point; the stretched one stays";
}

TEST_F(ExplodeKitTest, DeepExplodeMirrorsAboutTheInsertionPoint) {
    DefineBlock(L"BAR", {LineList(1, 0, 2, 0)});
    // The inner reference has no scale groups and sits 5 up. Mirroring the outer one must carry
    // over to it: the line would run from 11 to 12 at y = 5, and reflected about x = 10 it runs
    // from 9 to 8.
    DefineBlock(L"OUTER", {acutBuildList(RTDXF0, L"INSERT", 2, L"BAR", 10, std::array<double, 3>{0, 5, 0}.data(), 0)});
    ads_name mirrored, set;
    Insert(L"OUTER", 10, -1, 1, 1, mirrored);
    One(mirrored, set);
    EXPECT_EQ(ExplodeSelSetDeep(set), 1);
    acedSSFree(set);
    EXPECT_EQ(Drawing(), (std::vector<std::wstring>{L"LINE 9,5-8,5"}));
}

TEST_F(ExplodeKitTest, PrimitivesFromNestedBlocks) {
    DefineBlock(L"BAR", {LineList(1, 0, 2, 0)});
    DefineBlock(L"NEST", {acutBuildList(RTDXF0, L"INSERT", 2, L"BAR", 10, std::array<double, 3>{0, 0, 0}.data(), 0),
                          LineList(0, 1, 0, 2)});
    ads_name nest, pieces;
    Insert(L"NEST", 0, 1, 1, 1, nest);
    // Starts from 0, the opposite of what the routine sets, so the last check shows that the old
    // value is restored.
    hostSetVarInt(L"EXPLMODE", 0);
    EXPECT_EQ(ExplodeEntityToPrimitives(nest, pieces), 1);
    int32_t n = 0;
    acedSSLength(pieces, &n);
    // One line comes from the nested block and one from NEST itself; the exploded references are
    // not counted.
    EXPECT_EQ(n, 2);
    acedSSFree(pieces);
    EXPECT_EQ(Drawing(), (std::vector<std::wstring>{L"LINE 0,1-0,2", L"LINE 1,0-2,0"}));
    EXPECT_EQ(hostGetVarInt(L"EXPLMODE"), 0);
}

TEST_F(ExplodeKitTest, InPlaceExplodesEveryReferenceAndLeavesNoMark) {
    DefineBlock(L"BAR", {LineList(1, 0, 2, 0)});
    ads_name a, b, c, set, result;
    Insert(L"BAR", 0, 1, 1, 1, a);
    Insert(L"BAR", 10, 1, 1, 1, b);
    // Unequal only in z, which is the case the in-place style evens out before exploding.
    Insert(L"BAR", 20, 1, 1, 3, c);
    One(a, set);
    acedSSAdd(b, set, result);
    acedSSAdd(c, set, result);
    EXPECT_EQ(ExplodeSelSetInPlace(set), 1);
    acedSSFree(set);
    EXPECT_EQ(Drawing(), (std::vector<std::wstring>{L"LINE 1,0-2,0", L"LINE 11,0-12,0", L"LINE 21,0-22,0"}))
        << "the z factor of the third was made 1 first; the temporary point is gone";
}

TEST_F(ExplodeKitTest, TextMetricsInsideABlock) {
    const ads_point at = {1, 1, 0};
    // The text has no justification groups, so the measuring code has to add one. The line beside
    // it checks that other pieces are passed over.
    DefineBlock(L"LABEL", {acutBuildList(RTDXF0, L"TEXT", 10, at, 40, 2.5, 1, L"ABC", 0), LineList(0, 0, 5, 0)});
    DefineBlock(L"PLAIN", {LineList(0, 0, 5, 0)});
    ads_name label, plain;
    Insert(L"LABEL", 0, 1, 1, 1, label);
    Insert(L"PLAIN", 10, 1, 1, 1, plain);
    double width = 0, height = 0, rotation = 0, factor = 0;
    ads_point start;
    ASSERT_EQ(GetTextMetricsInside(label, width, height, rotation, factor, start), 1);
    EXPECT_GT(width, 0);
    EXPECT_EQ(height, 2.5);
    EXPECT_EQ(factor, 1.0);
    EXPECT_EQ(start[0], 1.0);
    EXPECT_EQ(GetTextMetricsInside(plain, width, height, rotation, factor, start), 0);
    // Both references survive because only their copies were exploded, and those pieces are gone.
    EXPECT_EQ(Drawing(), (std::vector<std::wstring>{L"INSERT", L"INSERT"})) << "no pieces left behind";
}

TEST_F(ExplodeKitTest, MirroredAndRotatedReferenceIsTurnedBack) {
    DefineBlock(L"BAR", {LineList(1, 0, 2, 0)});
    const ads_point at = {10, 0, 0};
    // Group 50 takes radians, so this is a quarter turn on top of the mirrored x.
    Make(acutBuildList(RTDXF0, L"INSERT", 2, L"BAR", 10, at, 41, -1.0, 42, 1.0, 43, 1.0, 50, 3.14159265358979323846 / 2,
                       0));
    ads_name reference, set;
    acdbEntLast(reference);
    One(reference, set);
    EXPECT_EQ(ExplodeSelSetMirrored(set), 1);
    acedSSFree(set);
    // The block point (1,0) maps to P + R(90)(-1,0) = (10,-1).
    EXPECT_EQ(Drawing(), (std::vector<std::wstring>{L"LINE 10,-1-10,-2"}));
}

TEST_F(ExplodeKitTest, LispExplodeHandsThePiecesBack) {
    DefineBlock(L"BAR", {LineList(1, 0, 2, 0)});
    // Two levels need three passes: the first opens NEST, the second opens BAR, and the third
    // finds just a line and ends the loop.
    DefineBlock(L"NEST", {acutBuildList(RTDXF0, L"INSERT", 2, L"BAR", 10, std::array<double, 3>{0, 0, 0}.data(), 0)});
    ads_name nest;
    Insert(L"NEST", 0, 1, 1, 1, nest);
    ASSERT_TRUE(loadTestModule<61>(L"explode.arx", {{L"explodeall", 1}}));
    // The handler runs inside the invoked call, since the routine reads its argument with
    // acedGetArgs and returns the set through acedRetName.
    testModule<61>().handlers[1] = [] { EXPECT_EQ(ExplodeEntityLisp(), RTNORM); };
    resbuf* call = acutBuildList(RTSTR, L"explodeall", RTENAME, nest, 0);
    resbuf* result = nullptr;
    EXPECT_EQ(acedInvoke(call, &result), RTNORM);
    acutRelRb(call);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->restype, RTPICKS);
    acutRelRb(result);
    EXPECT_EQ(Drawing(), (std::vector<std::wstring>{L"LINE 1,0-2,0"}));
    hostUnloadAllModules();
}
