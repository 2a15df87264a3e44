// Table names, layer states, entity liveness, block transforms and extended data in a
// document of the host.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/entity_access.h"
#include "draftlib/resbuf_chain.h"
#include "draftlib/table_queries.h"
#include "draftlib/view_and_ucs.h"
#include "ed/document.h"
#include "ed/virtual_view.h"
#include "mfc/cwnd.h"

namespace {

class DrawingAccess : public ::testing::Test {
protected:
    void SetUp() override {
        doc = acDocManager->createDocument(L"Access.dwg");
        db = doc->database();
    }
    void TearDown() override { acDocManager->destroyDocument(doc); }

    void lineOnLayer(const wchar_t* layer, ads_name made) {
        const double a[3] = {0, 0, 0}, b[3] = {10, 0, 0};
        resbuf* list = acutBuildList(RTDXF0, L"LINE", 8, layer, 10, a, 11, b, 0);
        ASSERT_EQ(acdbEntMake(list), RTNORM);
        acutRelRb(list);
        acdbEntLast(made);
    }

    void setLayer(const wchar_t* name, bool frozen, bool off, bool locked) {
        AcDbLayerTable* table = nullptr;
        ASSERT_EQ(db->getLayerTable(table, AcDb::kForRead), Acad::eOk);
        AcDbSymbolTableRecord* record = nullptr;
        ASSERT_EQ(table->getAt(name, record, AcDb::kForWrite), Acad::eOk);
        auto* layer = static_cast<AcDbLayerTableRecord*>(record);
        layer->setIsFrozen(frozen);
        layer->setIsOff(off);
        layer->setIsLocked(locked);
        layer->close();
        table->close();
    }

    AcApDocument* doc = nullptr;
    AcDbDatabase* db = nullptr;
};

bool contains(const CStringArray& names, const wchar_t* name) {
    return std::any_of(names.begin(), names.end(), [&](const CString& n) { return n.CompareNoCase(name) == 0; });
}

}  // namespace

TEST_F(DrawingAccess, TableNameLists) {
    ads_name line;
    lineOnLayer(L"轮廓线", line);
    CStringArray names, descriptions;
    GetLayerNames(names);
    EXPECT_TRUE(contains(names, L"0"));
    EXPECT_TRUE(contains(names, L"轮廓线"));
    GetTextStyleNames(names);
    EXPECT_TRUE(contains(names, L"Standard"));
    const double base[3] = {0, 0, 0};
    resbuf* block = acutBuildList(RTDXF0, L"BLOCK", 2, L"图块", 10, base, 70, 0, 0);
    ASSERT_EQ(acdbEntMake(block), RTNORM);
    acutRelRb(block);
    resbuf* end = acutBuildList(RTDXF0, L"ENDBLK", 0);
    ASSERT_EQ(acdbEntMake(end), RTNORM);
    acutRelRb(end);
    GetBlockNames(names);
    EXPECT_TRUE(contains(names, L"图块"));
    GetLinetypeNames(names, descriptions);
    EXPECT_EQ(names.GetSize(), descriptions.GetSize());
    EXPECT_TRUE(contains(names, L"Continuous"));
}

TEST_F(DrawingAccess, LayerStates) {
    ads_name line;
    lineOnLayer(L"A", line);
    lineOnLayer(L"B", line);
    setLayer(L"A", true, false, true);  // frozen and locked
    setLayer(L"B", false, true, false);
    EXPECT_TRUE(IsLayerFrozen(L"A"));
    EXPECT_FALSE(IsLayerOff(L"A"));
    EXPECT_FALSE(IsLayerFrozen(L"B"));
    EXPECT_TRUE(IsLayerOff(L"b"));
    EXPECT_FALSE(IsLayerFrozen(L"missing"));
    EXPECT_FALSE(IsLayerOff(L"missing"));
}

TEST_F(DrawingAccess, EntityLiveness) {
    ads_name line;
    lineOnLayer(L"0", line);
    EXPECT_EQ(IsEntityAlive(line), 1);
    acdbEntDel(line);
    EXPECT_EQ(IsEntityAlive(line), 0);
    ads_name nothing = {0, 0};
    EXPECT_EQ(IsEntityAlive(nothing), -1);
}

TEST_F(DrawingAccess, ExtendedDataOfOneApplicationIsReplacedInPlace) {
    ads_name line;
    lineOnLayer(L"0", line);
    EXPECT_EQ(GetXData(line, L"MINE"), nullptr);
    resbuf* tbl = acdbTblSearch(L"APPID", L"MINE", 0);
    EXPECT_NE(tbl, nullptr);  // reading registers the application
    acutRelRb(tbl);

    resbuf* noApp = acutBuildList(-3, 1000, L"x", 0);
    EXPECT_EQ(SetXData(line, noApp), RTERROR);
    acutRelRb(noApp);

    ASSERT_EQ(SetXData(line, acutBuildList(-3, 1001, L"FIRST", 1000, L"a", 0)), RTNORM);
    ASSERT_EQ(SetXData(line, acutBuildList(-3, 1001, L"MINE", 1070, 1, 0)), RTNORM);
    ASSERT_EQ(SetXData(line, acutBuildList(1001, L"LAST", 1040, 2.5, 0)), RTNORM);  // no marker
    ASSERT_EQ(SetXData(line, acutBuildList(-3, 1001, L"mine", 1070, 2, 1000, L"b", 0)), RTNORM);

    resbuf* mine = GetXData(line, L"MINE");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->restype, -3);
    EXPECT_EQ(CountResbufs(mine), 4);
    int value = 0;
    GetResbufShort(mine, 1070, value);
    EXPECT_EQ(value, 2);
    acutRelRb(mine);

    resbuf* all = GetXData(line, L"*");
    std::vector<std::wstring> apps;
    for (resbuf* rb = all; rb; rb = rb->rbnext)
        if (rb->restype == 1001) apps.push_back(rb->resval.rstring);
    // The new data stands where the old did, spelled as the caller gave it.
    EXPECT_EQ(apps, (std::vector<std::wstring>{L"FIRST", L"mine", L"LAST"}));
    acutRelRb(all);
}

TEST_F(DrawingAccess, BlockTransforms) {
    ads_name line;
    lineOnLayer(L"0", line);
    AcGeMatrix3d m;
    EXPECT_EQ(GetBlockTransformLib(line, m), 0);
    const double base[3] = {0, 0, 0}, ins[3] = {100, 50, 0};
    resbuf* block = acutBuildList(RTDXF0, L"BLOCK", 2, L"B1", 10, base, 70, 0, 0);
    ASSERT_EQ(acdbEntMake(block), RTNORM);
    acutRelRb(block);
    const double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
    resbuf* inner = acutBuildList(RTDXF0, L"LINE", 10, a, 11, b, 0);
    acdbEntMake(inner);
    acutRelRb(inner);
    resbuf* end = acutBuildList(RTDXF0, L"ENDBLK", 0);
    ASSERT_EQ(acdbEntMake(end), RTNORM);
    acutRelRb(end);
    resbuf* insert = acutBuildList(RTDXF0, L"INSERT", 2, L"B1", 10, ins, 41, 2.0, 42, 2.0, 43, 2.0, 50,
                                   std::numbers::pi / 2, 0);
    ASSERT_EQ(acdbEntMake(insert), RTNORM);
    acutRelRb(insert);
    ads_name reference;
    acdbEntLast(reference);
    ASSERT_EQ(GetBlockTransformLib(reference, m), 1);
    AcGePoint3d p(1, 0, 0);
    p.transformBy(m);
    EXPECT_NEAR(p.x, 100, 1e-9);
    EXPECT_NEAR(p.y, 52, 1e-9);
    ASSERT_EQ(GetBlockTransformAtOrigin(reference, m), 1);
    p.set(1, 0, 0);
    p.transformBy(m);
    EXPECT_NEAR(p.x, 0, 1e-9);
    EXPECT_NEAR(p.y, 2, 1e-9);
}

TEST_F(DrawingAccess, ViewCornersAndWorldUcs) {
    AcGePoint3d low, high;
    GetViewCornersLib(low, high);
    EXPECT_LT(low.x, high.x);
    EXPECT_LT(low.y, high.y);
    AcGeMatrix3d ucs, inverse;
    GetUcsMatrix(ucs);
    GetUcsInverseMatrix(inverse);
    AcGePoint3d p(1, 2, 3);
    p.transformBy(ucs);
    EXPECT_NEAR(p.z, 3, 1e-12);  // a proper frame: the world UCS changes nothing
    p.transformBy(inverse);
    EXPECT_NEAR(p.x, 1, 1e-12);
}

TEST_F(DrawingAccess, ScreenPixelsToWorldPoints) {
    RECT view = {};
    ASSERT_TRUE(GetWindowRect(acedGetAcadDwgView(), &view));
    ads_point expected;
    acedCoordFromPixelToWorld(CPoint(40, 30), expected);
    AcGePoint3d point(9, 9, 7);
    POINT screen = {view.left + 40, view.top + 30};
    ScreenToWorldPoint(screen, point);
    EXPECT_NEAR(point.x, expected[0], 1e-9);
    EXPECT_NEAR(point.y, expected[1], 1e-9);
    EXPECT_EQ(point.z, 7);
}
