// EXPLODE of a proxy gives its graphics as entities: a polyline of the graphics comes out
// as an old-style 2D polyline, which entity lists walk as POLYLINE, VERTEX... and SEQEND.
#include "ads/commands/command_test_fixture.h"
#include "db/entities/proxy_entity.h"

namespace {

// Explodes a proxy that carries a polyline and a circle as graphics, then reads back the entities
// left in the drawing. The proxy is appended to model space and closed before the command runs,
// since EXPLODE has to open it itself. Group 0 of each entity found is joined into one string, so
// type and order are checked in a single comparison.
class ExplodeProxy : public CommandTest {};

TEST_F(ExplodeProxy, PolylineGraphicsComeOutAsTwoDimensionalPolylines) {
    auto* proxy = new AcDbProxyEntity();
    proxy->hostSetOriginal(L"TH_XHEntity", L"TH_XHENTITY", L"another program", 0);
    auto* outline = new AcDbPolyline();
    outline->addVertexAt(0, AcGePoint2d(0, 0));
    outline->addVertexAt(1, AcGePoint2d(10, 10));
    outline->addVertexAt(2, AcGePoint2d(20, 10));
    outline->setColorIndex(3);
    AcDbVoidPtrArray graphics;
    graphics.append(outline);
    graphics.append(new AcDbCircle(AcGePoint3d(25, 10, 0), AcGeVector3d::kZAxis, 5));
    proxy->hostSetGraphics(graphics);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    space->appendAcDbEntity(id, proxy);
    proxy->close();
    space->close();

    ads_name proxyName, walk;
    name(id, proxyName);
    ASSERT_EQ(acedCommandS(RTSTR, L"EXPLODE", RTENAME, proxyName, RTNONE), RTNORM);
    EXPECT_TRUE(id.isErased());
    std::wstring types;
    // Starting from the proxy's own name limits the walk to entities that follow it.
    walk[0] = proxyName[0];
    walk[1] = proxyName[1];
    while (acdbEntNext(walk, walk) == RTNORM) {
        resbuf* list = acdbEntGet(walk);
        for (const resbuf* rb = list; rb; rb = rb->rbnext) {
            if (rb->restype == 0) types += std::wstring(rb->resval.rstring) + L" ";
            // Group 62 is listed only for an entity with a colour of its own, so the circle adds
            // no number.
            if (rb->restype == 62) types += L"(" + std::to_wstring(rb->resval.rint) + L") ";
        }
        acutRelRb(list);
    }
    EXPECT_EQ(types, L"POLYLINE (3) VERTEX (3) VERTEX (3) VERTEX (3) SEQEND (3) CIRCLE ");
}

}  // namespace
