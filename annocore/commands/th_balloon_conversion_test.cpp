// Another add-on's balloon proxies: the shapes their graphics classify as, and a drawing
// of proxies converted by C:TH2ZRV's handler: a balloon with a box stacked under it and a
// second box under that one, a side-by-side box, an orphan box and an unrecognised shape;
// a proxy without graphics after a converted balloon.
#include "annocore/commands/th_balloon_conversion.h"

#include "annocore/commands/th_balloon_proxy_fixture.h"
#include "annocore/commands/th_conversion.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/frame/library_test_fixture.h"
#include "db/entities/proxy_entity.h"
#include "db/entities/polyline.h"
#include "db/entities/entities.h"

namespace {

THBalloonGraphics Shape(std::initializer_list<AcGePoint3d> vertices, bool head, const wchar_t* text = L"7") {
    THBalloonGraphics g;
    g.vertices = vertices;
    g.head = head;
    g.hasText = text != nullptr;
    g.text = text ? text : L"";
    return g;
}

TEST(THBalloonShapes, VertexCountsHeadsAndPositionsDecide) {
    const AcGePoint3d p1(0, 0, 0), p2(10, 10, 0), p3(20, 10, 0), below(0.5, -10, 0), left(-10, 0, 0);
    const struct {
        THBalloonGraphics graphics;
        int kind;
        AcGePoint3d a, b;
    } cases[] = {
        {Shape({p1, p2, p3}, true), 0, p2, p3},
        {Shape({p1, below, p3}, false), 1, p1, below},
        {Shape({below, p1, p3}, false), 2, below, p1},
        {Shape({p1, p2, p3}, false), 3, p1, p3},
        {Shape({p1, left, p3}, false), 4, p1, p3},
        {Shape({p1, p2, p3, below}, true), 3, p1, below},
        {Shape({p1, p2}, true), -1, {}, {}},
        {Shape({p1, p2, p3}, true, L""), -1, {}, {}},
    };
    for (const auto& c : cases) {
        const THBalloonShape shape = ClassifyTHBalloon(c.graphics);
        EXPECT_EQ(shape.kind, c.kind);
        if (c.kind < 0) continue;
        EXPECT_EQ(shape.a, c.a) << c.kind;
        EXPECT_EQ(shape.b, c.b) << c.kind;
    }
    EXPECT_EQ(THPartNumber(L"12.7"), 12);
    EXPECT_EQ(THPartNumber(L"A"), 0);
}

class THBalloonConversion : public AnnoLibraryTest {
protected:
    static AcDbObjectId Proxy(std::initializer_list<AcGePoint2d> points, bool head, const wchar_t* number,
                              AcGePoint3d textAt) {
        return add(NewTHBalloonProxy(points, head, number, textAt));
    }
    static DoRevParam BalloonOf(AcDbObjectId id) {
        DoRevParam p;
        CZRVDimEntity* balloon = nullptr;
        EXPECT_EQ(acdbOpenObject(balloon, id, AcDb::kForRead), Acad::eOk);
        if (balloon) {
            balloon->GetDoRevParam(p);
            balloon->close();
        }
        return p;
    }
};

TEST_F(THBalloonConversion, BalloonsTakeTheirBoxesAndOrphansStay) {
    // The balloon's leader from (0,0) to the shelf (10,10)-(20,10), its number 3 above it.
    const AcDbObjectId balloonProxy = Proxy({{0, 0}, {10, 10}, {20, 10}}, true, L"3", {15, 12, 0});
    // Stacked under its shelf end (20,10) down to (20,0), then a second one under that.
    const AcDbObjectId stacked = Proxy({{20, 10}, {20, 0}, {10, 0}}, false, L"4", {15, 2, 0});
    const AcDbObjectId stackedAgain = Proxy({{20, 0}, {20, -10}, {10, -10}}, false, L"5", {15, -8, 0});
    // Far from every balloon: an orphan, and a shape of two vertices.
    const AcDbObjectId orphan = Proxy({{100, 0}, {110, 0}, {110, -10}}, false, L"9", {105, -5, 0});
    const AcDbObjectId unknown = Proxy({{200, 0}, {210, 0}}, true, L"8", {205, 0, 0});

    EXPECT_EQ(ConvertTHAnnotations(), RTNORM);
    EXPECT_TRUE(balloonProxy.isErased());
    EXPECT_TRUE(stacked.isErased());
    EXPECT_TRUE(stackedAgain.isErased());
    EXPECT_FALSE(orphan.isErased()) << "a box that joined no balloon stays";
    EXPECT_FALSE(unknown.isErased());
    const std::wstring said = transcript();
    EXPECT_NE(said.find(L"\nLine[0]=(200 0)\nLine[1]=(210 0)\nDoRev=8"), std::wstring::npos);

    std::vector<AcDbObjectId> balloons;
    ads_name last;
    for (int found = acdbEntNext(nullptr, last); found == RTNORM; found = acdbEntNext(last, last)) {
        AcDbObjectId id;
        acdbGetObjectId(id, last);
        if (!id.isErased() && id.objectClass() == CZRVDimEntity::desc()) balloons.push_back(id);
    }
    ASSERT_EQ(balloons.size(), 1u);
    const DoRevParam p = BalloonOf(balloons[0]);
    EXPECT_EQ(p.iDoRevNums, 3);
    EXPECT_EQ(p.iArray, 1);
    EXPECT_EQ(p.sDoRevDetail, L"{3|0||||}{4|0||||}{5|0||||}");
    EXPECT_EQ(p.ptBase0, AcGePoint3d(0, 0, 0));
    EXPECT_EQ(p.ptBase2, AcGePoint3d(15, 10, 0));
    EXPECT_NEAR(p.dDistd, 2, 1e-9) << "the text 2 above the shelf";
    EXPECT_NEAR(p.dValueD, 10, 1e-9);
    EXPECT_NEAR(p.dValues, 4, 1e-9);
    EXPECT_EQ(p.iLineColor, 2);
    EXPECT_EQ(p.iTextColor, 3);
    EXPECT_EQ(p.sClassName, L"<标准>");
}

// A proxy whose graphics give nothing to explode: nothing is taken back, so the balloon
// converted before it and a line drawn before everything stay, and the proxy stays too.
TEST_F(THBalloonConversion, AProxyThatExplodesIntoNothingTakesNothingBack) {
    const AcDbObjectId line = addLine({0, -50, 0}, {10, -50, 0});
    const AcDbObjectId balloonProxy = Proxy({{0, 0}, {10, 10}, {20, 10}}, true, L"3", {15, 12, 0});
    auto* empty = new AcDbProxyEntity();
    empty->hostSetOriginal(L"TH_XHEntity", L"TH_XHENTITY", L"TH add-on", 0);
    const AcDbObjectId emptyProxy = add(empty);

    EXPECT_EQ(ConvertTHAnnotations(), RTNORM);
    EXPECT_TRUE(balloonProxy.isErased());
    EXPECT_FALSE(emptyProxy.isErased());
    EXPECT_FALSE(line.isErased());
    int balloons = 0;
    ads_name walk;
    for (int found = acdbEntNext(nullptr, walk); found == RTNORM; found = acdbEntNext(walk, walk)) {
        AcDbObjectId id;
        acdbGetObjectId(id, walk);
        balloons += !id.isErased() && id.objectClass() == CZRVDimEntity::desc();
    }
    EXPECT_EQ(balloons, 1) << "the balloon made before the empty proxy stays";
}

// The add-on's row block: a left border, two inner column lines and the bottom line, the
// insertion point at the lower right; a reference per row with its attributes.
class THTableConversion : public THBalloonConversion {
protected:
    AcDbObjectId DefineRowBlock() {
        AcDbBlockTable* table = nullptr;
        db()->getBlockTable(table, AcDb::kForWrite);
        auto* block = new AcDbBlockTableRecord();
        block->setName(L"PC_MXB_BLOCK");
        AcDbObjectId id;
        table->add(id, block);
        table->close();
        for (double x : {-100.0, -80.0, -40.0}) {
            auto* line = new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 8, 0));
            line->setColorIndex(x < -90 ? 1 : 4);
            block->appendAcDbEntity(line);
            line->close();
        }
        auto* bottom = new AcDbLine(AcGePoint3d(-100, 0, 0), AcGePoint3d(0, 0, 0));
        bottom->setColorIndex(5);
        block->appendAcDbEntity(bottom);
        bottom->close();
        block->close();
        return id;
    }
    AcDbObjectId Row(AcDbObjectId block, double y, const wchar_t* number, const wchar_t* name, const wchar_t* count) {
        auto* reference = new AcDbBlockReference(AcGePoint3d(0, y, 0), block);
        const AcDbObjectId id = add(reference);
        AcDbBlockReference* open = nullptr;
        acdbOpenObject(open, id, AcDb::kForWrite);
        const struct {
            const wchar_t* tag;
            const wchar_t* text;
            double x;
        } cells[] = {{L"名称", name, -60}, {L"序号", number, -90}, {L"数量", count, -20}};
        for (const auto& c : cells) {
            auto* attribute = new AcDbAttribute(AcGePoint3d(c.x, y + 2, 0), c.text, c.tag);
            attribute->setHorizontalMode(AcDb::kTextCenter);
            attribute->setAlignmentPoint(AcGePoint3d(c.x, y + 2, 0));
            attribute->setHeight(3.5);
            attribute->setColorIndex(6);
            open->appendAttribute(attribute);
            attribute->close();
        }
        open->close();
        return id;
    }
};

TEST_F(THTableConversion, RowsAreMadeFromTheBlocksAndLinkedToBalloonsByNumber) {
    const AcDbObjectId block = DefineRowBlock();
    const AcDbObjectId first = Row(block, 0, L"3", L"轴", L"2");
    const AcDbObjectId second = Row(block, 8, L"", L"垫圈", L"");
    Proxy({{0, 50}, {10, 60}, {20, 60}}, true, L"3", {15, 62, 0});

    EXPECT_EQ(ConvertTHAnnotations(), RTNORM);
    EXPECT_TRUE(first.isErased());
    EXPECT_TRUE(second.isErased());
    std::vector<AcDbObjectId> rows, balloons;
    ads_name at;
    for (int found = acdbEntNext(nullptr, at); found == RTNORM; found = acdbEntNext(at, at)) {
        CZRVDimEntity* entity = nullptr;
        AcDbObjectId id;
        acdbGetObjectId(id, at);
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        (entity->GetKindName() == L"_ZRV_REG_TABLEROW" ? rows : balloons).push_back(id);
        entity->close();
    }
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(balloons.size(), 1u);
    // The row of the reference at y 0 first.
    auto lowerY = [&](AcDbObjectId id) {
        CZRVDimEntity* e = nullptr;
        TableRowParam t;
        if (acdbOpenObject(e, id, AcDb::kForRead) == Acad::eOk) {
            e->GetTableRowParam(t);
            e->close();
        }
        return t.ptBase0.y;
    };
    if (lowerY(rows[0]) > lowerY(rows[1])) std::swap(rows[0], rows[1]);
    CZRVDimEntity* row = nullptr;
    ASSERT_EQ(acdbOpenObject(row, rows[0], AcDb::kForRead), Acad::eOk);
    TableRowParam r;
    row->GetTableRowParam(r);
    const AcDbObjectIdArray rowLinks = row->GetTableRowLinkIds();
    row->close();
    EXPECT_EQ(r.iDoRev, 3);
    EXPECT_EQ(r.iColumns, 3);
    EXPECT_EQ(r.sColumnDetail, L"{序号|3|20.00|1|1}{名称|轴|40.00|1|1}{数量|2|40.00|1|1}");
    EXPECT_EQ(r.ptBase0, AcGePoint3d(-100, 0, 0));
    EXPECT_EQ(r.ptBase2, AcGePoint3d(0, 8, 0));
    EXPECT_EQ(r.iBorderColor, 1);
    EXPECT_EQ(r.iVLineColor, 4);
    EXPECT_EQ(r.iHLineColor, 5);
    EXPECT_EQ(r.iTextColor, 6);
    ASSERT_EQ(rowLinks.length(), 1);
    EXPECT_EQ(rowLinks[0], balloons[0]);

    ASSERT_EQ(acdbOpenObject(row, rows[1], AcDb::kForRead), Acad::eOk);
    row->GetTableRowParam(r);
    row->close();
    EXPECT_EQ(r.iDoRev, 0) << "an empty number";
    EXPECT_EQ(r.sColumnDetail, L"{序号|NULL|20.00|1|1}{名称|垫圈|40.00|1|1}{数量|NULL|40.00|1|1}");

    const DoRevParam p = BalloonOf(balloons[0]);
    EXPECT_EQ(std::wstring(p.sDoRevDetail), L"{3|0|||名称=轴@@数量=2|}") << "the fifth field holds the detail";
}

}  // namespace
