// Every built-in entity kind, written to a DXF file by the host, loads in a DXF reader
// no one here wrote (python3-ezdxf) without audit errors. The check script sits beside
// this test; the test is skipped when /usr/bin/python3 or ezdxf is missing, or while the
// host cannot write DXF files.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "db/dims/mleader.h"
#include "db/entities/entities.h"
#include "db/testing/python_check.h"
#include "db/entities/entity_test_support.h"
#include "db/db_stub.h"
#include "rx/rx_class.h"

using namespace entitytest;

namespace {

// Fills a drawing with samples of the built-in entity kinds and tests its DXF output twice: once
// with an outside reader run as a script, once by reading the file back and comparing groups. Both
// tests start from a fresh database and call fillDrawing first, so a sample added there takes part
// in both. Each writes into a temporary folder named after the process, and skips when the host
// reports that DXF is not implemented yet. The second compares entities by position, so it relies
// on their order surviving the trip.
class EzdxfInterchange : public Drawing {
protected:
    AcDbObjectId addBlockWithAttribute() {
        AcDbBlockTable* bt = nullptr;
        EXPECT_EQ(db->getBlockTable(bt, AcDb::kForWrite), Acad::eOk);
        auto* rec = new AcDbBlockTableRecord();
        rec->setName(L"MARK");
        AcDbObjectId id;
        // The record joins the block table before anything is appended to it, so its contents
        // enter a record that already belongs to the database. The record itself is closed last,
        // after both of its entities.
        EXPECT_EQ(bt->add(id, rec), Acad::eOk);
        bt->close();
        auto* circle = new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2.0);
        rec->appendAcDbEntity(circle);
        circle->close();
        // The arguments are position, default text, tag and prompt. The tag NO is repeated by the
        // attribute that fillDrawing hangs on the block reference, with the text 12 in place of
        // the default 1.
        auto* def = new AcDbAttributeDefinition(AcGePoint3d(-1, -0.5, 0), L"1", L"NO", L"Item number");
        def->setHeight(1.0);
        rec->appendAcDbEntity(def);
        def->close();
        rec->close();
        return id;
    }

    void fillDrawing() {
        appendAndClose(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0)));
        appendAndClose(new AcDbCircle(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 3.0));
        // The angles are radians here, while DXF stores an arc's angles in degrees, so this sample
        // exercises the conversion.
        appendAndClose(new AcDbArc(AcGePoint3d(5, 5, 0), 4.0, 0.25, 2.5));
        appendAndClose(new AcDbEllipse(AcGePoint3d(20, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(4, 1, 0), 0.5, 0.2, 4.0));
        auto* lw = new AcDbPolyline();
        // After the point come bulge, start width and end width. A bulge is the tangent of a
        // quarter of the arc's angle, so 0.4 bends this segment through about 87 degrees. The next
        // segment is straight and widens from 0.5 to 1.0.
        lw->addVertexAt(0, AcGePoint2d(0, 20), 0.4, 0.5, 0.5);
        lw->addVertexAt(1, AcGePoint2d(10, 20), 0.0, 0.5, 1.0);
        lw->addVertexAt(2, AcGePoint2d(10, 30));
        lw->setClosed(true);
        appendAndClose(lw);
        AcGePoint3dArray pts;
        for (double x : {0.0, 4.0, 8.0}) pts.append(AcGePoint3d(x, 40 + x / 2, 0));
        appendAndClose(new AcDb2dPolyline(AcDb::k2dSimplePoly, pts, 0.0, Adesk::kTrue));
        AcGePoint3dArray pts3;
        // Z follows X, so the points rise from 0 to 8 and a lost elevation would show.
        for (double x : {0.0, 4.0, 8.0}) pts3.append(AcGePoint3d(x, 50, x));
        appendAndClose(new AcDb3dPolyline(AcDb::k3dSimplePoly, pts3));
        appendAndClose(new AcDbPoint(AcGePoint3d(30, 30, 0)));
        // A solid takes its corners crosswise, the third lying opposite the first across the
        // shape's side, so this order gives a plain rectangle. The face below takes its corners in
        // turn around the edge.
        appendAndClose(new AcDbSolid(AcGePoint3d(40, 0, 0), AcGePoint3d(44, 0, 0), AcGePoint3d(40, 3, 0), AcGePoint3d(44, 3, 0)));
        appendAndClose(new AcDbFace(AcGePoint3d(50, 0, 0), AcGePoint3d(54, 0, 1), AcGePoint3d(54, 4, 2), AcGePoint3d(50, 4, 1)));
        // Mixes characters outside ASCII with the %%c code for the diameter sign, so both the
        // encoding and the raw code must survive.
        auto* text = new AcDbText(AcGePoint3d(0, 60, 0), L"直径%%c20 AB", AcDbObjectId::kNull, 2.5, 0.0);
        text->setHorizontalMode(AcDb::kTextCenter);
        text->setVerticalMode(AcDb::kTextVertMid);
        // With centre and middle modes the text is placed by this alignment point rather than by
        // its position.
        text->setAlignmentPoint(AcGePoint3d(10, 60, 0));
        appendAndClose(text);
        auto* mtext = new AcDbMText();
        mtext->setLocation(AcGePoint3d(0, 70, 0));
        mtext->setWidth(30.0);
        // The braces confine the height factor of 1.5 to the heading, and \P starts a new
        // paragraph.
        mtext->setContents(L"{\\H1.5x;技术要求}\\P1. 未注圆角R2");
        appendAndClose(mtext);
        const AcDbObjectId block = addBlockWithAttribute();
        auto* ref = new AcDbBlockReference(AcGePoint3d(60, 60, 0), block);
        ref->setScaleFactors(AcGeScale3d(2, 2, 2));
        ref->setRotation(0.3);
        // The plain append leaves the reference open for write, which it must be to take the
        // attribute. It is therefore closed by hand afterwards.
        append(ref);
        auto* attribute = new AcDbAttribute(AcGePoint3d(58, 59, 0), L"12", L"NO");
        ref->appendAttribute(attribute);
        ref->close();
        auto* solidHatch = new AcDbHatch();
        solidHatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
        AcGeCircArc2d dot(AcGePoint2d(80, 0), 1.0);
        AcGeVoidPointerArray edges;
        // The array holds bare void pointers, so the types array has to name the kind of each
        // edge, in the same order.
        edges.append(&dot);
        AcGeIntArray types;
        types.append(AcDbHatch::kCirArc);
        solidHatch->appendLoop(AcDbHatch::kDefault, edges, types);
        // The fill is worked out from the pattern and the loops, so both are set before this call.
        solidHatch->evaluateHatch();
        appendAndClose(solidHatch);
        auto* patternHatch = new AcDbHatch();
        patternHatch->setPattern(AcDbHatch::kPreDefined, L"ANSI31");
        AcGePoint2dArray corners;
        for (auto [x, y] : {std::pair{90.0, 0.0}, {100.0, 0.0}, {100.0, 10.0}, {90.0, 10.0}}) corners.append(AcGePoint2d(x, y));
        AcGeDoubleArray bulges;
        // One bulge belongs to each corner and shapes the side that leaves it. The 0.3 sits on
        // (100, 0), so the side up to (100, 10) bows outwards by 0.3 * 10 / 2 = 1.5 and reaches x
        // = 101.5.
        for (double b : {0.0, 0.3, 0.0, 0.0}) bulges.append(b);
        patternHatch->appendLoop(AcDbHatch::kExternal, corners, bulges);
        // The half circle runs from (97, 5) over the top to (93, 5), and the chord leads from
        // there back to (97, 5), so the two edges close the loop end to start.
        AcGeCircArc2d upper(AcGePoint2d(95, 5), 2.0, 0.0, M_PI);
        AcGeLineSeg2d chord(AcGePoint2d(93, 5), AcGePoint2d(97, 5));
        AcGeVoidPointerArray hole;
        hole.append(&upper);
        hole.append(&chord);
        AcGeIntArray holeTypes;
        holeTypes.append(AcDbHatch::kCirArc);
        holeTypes.append(AcDbHatch::kLine);
        patternHatch->appendLoop(AcDbHatch::kDefault, hole, holeTypes);
        patternHatch->evaluateHatch();
        appendAndClose(patternHatch);
        AcGePoint3dArray fit;
        for (double x : {0.0, 3.0, 6.0, 9.0, 12.0}) fit.append(AcGePoint3d(x, 90 + std::sin(x), 0));
        appendAndClose(new AcDbSpline(fit));
        auto* xline = new AcDbXline();
        xline->setBasePoint(AcGePoint3d(120, 0, 0));
        xline->setUnitDir(AcGeVector3d(1, 1, 0));
        appendAndClose(xline);
        auto* ray = new AcDbRay();
        ray->setBasePoint(AcGePoint3d(130, 0, 0));
        ray->setUnitDir(AcGeVector3d(0, 1, 0));
        appendAndClose(ray);
        auto* mleader = new AcDbMLeader();
        auto* label = new AcDbMText();
        label->setContents(L"{\\C1;焊缝}");
        label->setLocation(AcGePoint3d(142, 12, 0));
        // The label still belongs to this function after the call, hence the delete. Its contents
        // and location are set beforehand so that the leader receives them.
        mleader->setMText(label);
        delete label;
        int leaderLine = 0;
        mleader->addLeaderLine(AcGePoint3d(130, 0, 0), leaderLine);
        mleader->setLandingPoint(AcGePoint3d(140, 10, 0));
        appendAndClose(mleader);
        auto* proxy = new AcDbProxyEntity();
        proxy->hostSetOriginal(L"AcDbForeign", L"FOREIGN", L"Some application", 1);
        AcDbVoidPtrArray graphics;
        // The proxy's picture is a single line. Unlike the label above, it is not deleted here
        // once handed over.
        graphics.append(new AcDbLine(AcGePoint3d(110, 0, 0), AcGePoint3d(115, 5, 0)));
        proxy->hostSetGraphics(graphics);
        appendAndClose(proxy);
    }
};

TEST_F(EzdxfInterchange, EveryEntityKindLoadsWithoutAuditErrors) {
    // Checked first, so a machine without the interpreter skips before any drawing or file is
    // made.
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is not installed";
    // The script beside this source file (or under the source folder the test is told of).
    std::filesystem::path script = std::filesystem::path(__FILE__).parent_path() / "ezdxf_check.py";
    // The path in __FILE__ is fixed at compile time and may not exist where the test runs. The
    // environment variable is consulted only then.
    if (const char* source = std::getenv("SUITE_SOURCE_DIR"); source && !std::filesystem::exists(script))
        script = std::filesystem::path(source) / "host" / "db" / "entities" / "ezdxf_check.py";
    ASSERT_TRUE(std::filesystem::exists(script)) << script;

    fillDrawing();
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("entities_ezdxf_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "all_kinds.dxf";
    const Acad::ErrorStatus es = db->dxfOut(file.wstring().c_str());
    if (es == Acad::eNotImplementedYet) GTEST_SKIP() << "the host does not write DXF files yet";
    ASSERT_EQ(es, Acad::eOk);

    // The script gets the file and the DXF type names. There are 18 names for 20 entities, since
    // the 2D and 3D polylines share POLYLINE and the two hatches share HATCH.
    const PythonCheckRun run =
        runPythonCheck(script.string(), {file.string(), "LINE", "CIRCLE", "ARC", "ELLIPSE", "LWPOLYLINE", "POLYLINE",
                                         "POINT", "SOLID", "3DFACE", "TEXT", "MTEXT", "INSERT", "HATCH", "SPLINE",
                                         "XLINE", "RAY", "MULTILEADER", "ACAD_PROXY_ENTITY"});
    std::filesystem::remove_all(dir);
    // This comes before the exit code is judged, so a missing ezdxf skips the test instead of
    // failing it.
    if (run.ezdxfMissing()) GTEST_SKIP() << run.output;
    EXPECT_EQ(run.code, 0) << run.output;
}

// The host reads its own file back into the same entities: every group of every entity
// in model space (angles converted to degrees and back, vertices and attributes, the
// hatch loops) comes back as it was.
TEST_F(EzdxfInterchange, TheDrawingSurvivesItsOwnDxfFile) {
    fillDrawing();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("entities_dxf_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::wstring file = (dir / "round_trip.dxf").wstring();
    const Acad::ErrorStatus es = db->dxfOut(file.c_str());
    if (es == Acad::eNotImplementedYet) GTEST_SKIP() << "the host does not write DXF files yet";
    ASSERT_EQ(es, Acad::eOk);
    // Passing false leaves out the default content, so what the database holds comes from the
    // file.
    AcDbDatabase back(false);
    const Acad::ErrorStatus in = back.dxfIn(file.c_str());
    // The entities are in memory by now, so the folder can go before any check of the result ends
    // the test.
    std::filesystem::remove_all(dir);
    if (in == Acad::eNotImplementedYet) GTEST_SKIP() << "the host does not read DXF files yet";
    ASSERT_EQ(in, Acad::eOk);

    // Collects the entities that are not erased, in the record's order, which the comparison by
    // index depends on. The pointers come from the id stubs without opening the objects, so they
    // are good only while their database exists.
    auto entitiesOf = [](AcDbDatabase* d) {
        std::vector<AcDbEntity*> out;
        AcDbBlockTableRecord* ms = nullptr;
        EXPECT_EQ(acdbOpenObject(ms, d->modelSpaceId(), AcDb::kForRead), Acad::eOk);
        for (const AcDbObjectId& id : ms->hostEntityIds())
            if (!id.isErased()) out.push_back(AcDbEntity::cast(id.stub()->object()));
        ms->close();
        return out;
    };
    const std::vector<AcDbEntity*> before = entitiesOf(db), after = entitiesOf(&back);
    // A hard stop, because the loop uses one index for both lists.
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(before[i]->isA()->name());
        ASSERT_EQ(after[i]->isA(), before[i]->isA());
        // ownGroups starts at the second subclass marker, so the common groups before it, such as
        // the layer, are not compared here.
        EXPECT_TRUE(sameGroups(ownGroups(after[i]), ownGroups(before[i])));
        AcDbObjectIdArray subsBefore, subsAfter;
        before[i]->hostGetSubentityIds(subsBefore);
        after[i]->hostGetSubentityIds(subsAfter);
        // Subentities are paired by position too, so their counts must agree before the inner loop
        // indexes both arrays.
        ASSERT_EQ(subsAfter.length(), subsBefore.length());
        for (int k = 0; k < subsBefore.length(); ++k)
            EXPECT_TRUE(sameGroups(ownGroups(subsAfter[k].stub()->object()), ownGroups(subsBefore[k].stub()->object())));
    }
}

}  // namespace
