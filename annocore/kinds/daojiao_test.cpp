// The chamfer callout: its label forms, its list and DXF groups, the shelf of the leader
// layout and the feet of the dimension layout with the label pulled onto its line, what
// each layout draws, and its two grips.
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/kinds/callout_test_support.h"
#include "annocore/kinds/daojiao_geometry.h"
#include "db/filers/dxf_group_filer.h"

namespace {

using callouttest::DrawCallout;
using callouttest::Drawn;
using callouttest::Near;
using dimtest::DimEntityTest;

DaoJiaoParam Chamfer(int shape, int axis) {
    DaoJiaoParam p;
    p.iTextType = 1;
    p.iShape = shape;
    p.iAxis = axis;
    p.sAngle = L"45";
    p.sLength = L"2";
    p.dTxtHeight = 3.5;
    p.sTextStyle = L"standard";
    p.iTxtColor = 3;
    p.iLineColor = 1;
    p.dLength1 = 1;
    p.dLength2 = 1;
    p.dLength3 = 1;
    p.dArrowSize = 2;
    p.dDrawingScale = 1;
    p.ptFaceStart = {0, 0, 0};
    p.ptFaceEnd = {2, 2, 0};
    return p;
}

DaoJiaoParam Block(const CZRVDimEntity& e) {
    DaoJiaoParam p;
    e.GetDaoJiaoParam(p);
    return p;
}

TEST(DaoJiaoLabel, ShortFormOnlyForAFortyFiveOrNinetyDegreeAngleOfType1) {
    struct Case {
        int type;
        const wchar_t* angle;
        const wchar_t* head;
        const wchar_t* label;
    } cases[] = {
        {1, L"45", L"", L"C2"},          {1, L" +45 ", L"", L"C2"},      {1, L"45.0", L"", L"C2"},
        {1, L"90", L"", L"C2"},          {0, L"45", L"", L"2X45%%D"},    {1, L"30", L"", L"2X30%%D"},
        {1, L"", L"", L"2X%%D"},         {1, L"45%%D", L"", L"2X45%%D%%D"}, {1, L"45", L"2-", L"2-C2"},
    };
    for (const Case& c : cases) {
        DaoJiaoParam p = Chamfer(0, 0);
        p.iTextType = c.type;
        p.sAngle = c.angle;
        p.sHead = c.head;
        EXPECT_EQ(std::wstring(DaoJiaoLabelText(p)), c.label) << c.type << " [" << c.angle << "]";
    }
}

class DaoJiaoTest : public DimEntityTest {
protected:
    CZRVDimEntity e;
    double w = 0, h = 0;
    void Place(const DaoJiaoParam& p, const AcGePoint3d& anchor, const AcGePoint3d& wanted) {
        e.SetDaoJiaoParam(p);
        const DaoJiaoLabel label = MeasureDaoJiaoLabel(p);
        w = label.width;
        h = label.height;
        e.SetDaoJiaoPoints(anchor, wanted);
    }
};

TEST_F(DaoJiaoTest, ListAndDxfGroupsAndACutRecord) {
    DaoJiaoParam p = Chamfer(0, 0);
    p.ptBase0 = {1, 1, 0};
    e.SetDaoJiaoParam(p);
    EXPECT_EQ(e.GetPropertyCount(), 23);
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(1, 1, 0));
    DxfGroupFiler filer;
    e.DxfOutDaoJiao(&filer);
    ASSERT_EQ(filer.groups().size(), 22u);
    EXPECT_EQ(filer.groups()[17].code, 40) << "the scale comes after the base points";

    filer.groups().resize(14);  // ends after dArrowSize
    filer.rewindFiler();
    CZRVDimEntity in;
    DaoJiaoParam old = Chamfer(1, 1);
    old.sLength = L"5";
    old.ptBase0 = {9, 9, 0};
    in.SetDaoJiaoParam(old);
    in.DxfInDaoJiao(&filer);
    EXPECT_EQ(std::wstring(Block(in).sLength), L"2");
    EXPECT_EQ(Block(in).iShape, 0);
    EXPECT_EQ(Block(in).ptBase0, AcGePoint3d(9, 9, 0));

    e.AppendProperty(PropertyValueRecord::Text(L"SHEAD", L"2-"));
    e.ReadDaoJiaoList();
    EXPECT_EQ(std::wstring(Block(e).sHead), L"2-");
}

TEST_F(DaoJiaoTest, LeaderLayoutShelfStartsOnTheFaceLineTowardsTheWantedPoint) {
    Place(Chamfer(0, 0), {1, 1, 0}, {10, 5, 0});
    EXPECT_TRUE(Near(Block(e).ptBase1, {5 + w / 2 + 1, 5, 0}));
    Drawn drawn = DrawCallout(e);
    ASSERT_EQ(drawn.lines.size(), 2u);
    EXPECT_TRUE(Near(drawn.lines[0][0], {2, 2, 0}) && Near(drawn.lines[0][1], {5, 5, 0})) << "leader";
    EXPECT_TRUE(Near(drawn.lines[1][0], {5, 5, 0}) && Near(drawn.lines[1][1], {5 + w + 2, 5, 0})) << "shelf";
    ASSERT_EQ(drawn.texts.size(), 1u);
    EXPECT_EQ(drawn.texts[0].text, L"C2");
    EXPECT_NEAR(drawn.texts[0].position.x, 6.0, 1e-6);

    Place(Chamfer(0, 0), {1, 1, 0}, {-10, 5, 0});
    EXPECT_TRUE(Near(Block(e).ptBase1, {5 - w / 2 - 1, 5, 0})) << "towards -X";

    Place(Chamfer(0, 1), {1, 1, 0}, {5, -10, 0});
    EXPECT_TRUE(Near(Block(e).ptBase1, {5, 5 - w / 2 - 1, 0}));
    drawn = DrawCallout(e);
    ASSERT_EQ(drawn.texts.size(), 1u);
    EXPECT_NEAR(drawn.texts[0].rotation, std::numbers::pi / 2, 1e-9) << "a vertical label reads upwards";
    EXPECT_NEAR(drawn.texts[0].position.x, 4.0, 1e-6) << "d2 left of the shelf";

    DaoJiaoParam parallel = Chamfer(0, 0);
    parallel.ptFaceEnd = {2, 0, 0};
    Place(parallel, {1, 0, 0}, {10, 5, 0});
    drawn = DrawCallout(e);
    ASSERT_EQ(drawn.lines.size(), 1u) << "a face along the shelf gives no leader";
    EXPECT_TRUE(Near(drawn.lines[0][0], {10 - w - 1, 5, 0}));
}

TEST_F(DaoJiaoTest, DimensionLayoutMeasuresTheFaceAndPutsTheLabelByTheWantedPoint) {
    Place(Chamfer(1, 0), {1, 1, 0}, {1, 10, 0});
    EXPECT_TRUE(Near(Block(e).ptBase1, {1, 10, 0}));
    Drawn drawn = DrawCallout(e);
    ASSERT_EQ(drawn.lines.size(), 3u);
    EXPECT_TRUE(Near(drawn.lines[0][1], {0, 11, 0}) && Near(drawn.lines[1][1], {2, 11, 0})) << "extension lines";
    EXPECT_TRUE(Near(drawn.lines[2][0], {-4, 10, 0}) && Near(drawn.lines[2][1], {6, 10, 0}))
        << "2 long: arrows outside";
    ASSERT_EQ(drawn.solids.size(), 2u);
    EXPECT_TRUE(Near(drawn.solids[0][0], {0, 10, 0}) && Near(drawn.solids[0][1], {-2, 10 - 1.0 / 3, 0}));

    DaoJiaoParam wide = Chamfer(1, 0);
    wide.ptFaceEnd = {20, 2, 0};
    Place(wide, {1, 1, 0}, {30, 10, 0});
    EXPECT_TRUE(Near(Block(e).ptBase1, {20 + w / 2 + 1, 10, 0})) << "beyond the second foot, arrows inside";
    drawn = DrawCallout(e);
    ASSERT_EQ(drawn.lines.size(), 3u);
    EXPECT_TRUE(Near(drawn.lines[2][0], {0, 10, 0}) && Near(drawn.lines[2][1], {20 + w + 2, 10, 0}));

    Place(wide, {1, 1, 0}, {20, 10, 0});
    EXPECT_TRUE(Near(Block(e).ptBase1, {-w / 2 - 1, 10, 0})) << "on the second foot counts as before the first";

    e.MoveDaoJiaoGrip(1, {w / 2 + 6, 3, 0});  // the label dragged between the feet
    EXPECT_TRUE(Near(Block(e).ptBase1, {10, 13, 0}));
    EXPECT_TRUE(Near(Block(e).ptBase2, {w / 2 + 6, 3, 0})) << "the carried point follows the label grip";
    e.MoveDaoJiaoGrip(0, {1, 1, 0});
    EXPECT_EQ(Block(e).ptFaceEnd, AcGePoint3d(21, 3, 0));
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(2, 2, 0));
    PropertyValueRecord r;
    ASSERT_TRUE(e.FindProperty(L"ptFaceStart", r));
    EXPECT_EQ(r.pointValue, AcGePoint3d(1, 1, 0));
    e.MoveDaoJiaoGrip(2, {1, 1, 0});
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(2, 2, 0));
}

}  // namespace
