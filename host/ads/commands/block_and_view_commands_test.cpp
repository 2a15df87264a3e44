// BLOCK, INSERT (blocks, exploded inserts, drawing files on the search path), HATCH,
// ZOOM and the recorded-only MENU and -TOOLBAR runs.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_test_fixture.h"
#include "ads/selection/selection_sets.h"
#include "ads/find_file.h"
#include "db/entities/hatch.h"
#include "db/files/drawing_file.h"
#include "db/files/drawing_file_io.h"

namespace {

// Drives drawing commands through acedCommandS, with type codes and values in prompt order up to
// RTNONE, and checks what they leave in the fixture's drawing, system variables, transcript or
// recorded run. Input entities come from addLine, a drawing command or makeBlock and are passed by
// entity name or selection set. Results are looked up with entitiesOf or block and read inside
// inspect. Steps within a test build on each other, so a command put in between can change later
// counts, "last entity" lookups and views.
class BlockAndViewCommands : public CommandTest {
public:
    void SetUp() override {
        CommandTest::SetUp();
        hostSetVarInt(L"CMDECHO", 0);
    }
    AcDbObjectId block(const wchar_t* name) { return findRecord(db, db->blockTableId(), name); }
    // Counts live entities only, since an erased one keeps its id in the record's list. That makes
    // a redefinition and its UNDO visible: MARK goes 2, 1, 2 under one record id. The id must
    // belong to an existing block record, as the record is used right after the open.
    size_t blockSize(AcDbObjectId id) {
        AcDbBlockTableRecord* b = nullptr;
        EXPECT_EQ(acdbOpenObject(b, id, AcDb::kForRead), Acad::eOk);
        size_t n = 0;
        for (const AcDbObjectId& e : b->hostEntityIds())
            if (!e.isErased()) ++n;
        // Closed before returning, since in ObjectARX an object still open for read cannot be
        // opened for write by the next command.
        b->close();
        return n;
    }
    // A block made through entity lists: its header at base, a line from base to lineEnd
    // when one is given, and an attribute definition PN at attributeAt.
    void makeBlock(const wchar_t* name, const double* base, const double* attributeAt, const double* lineEnd = nullptr) {
        // RTDXF0 stands for group code 0, because a plain 0 ends the argument list. Flag 2 in
        // group 70 marks a block that has attribute definitions.
        resbuf* head = acutBuildList(RTDXF0, L"BLOCK", 2, name, 10, base, 70, 2, 0);
        // The BLOCK header opens a definition, and entities made after it go into the block until
        // ENDBLK closes it. The calls must therefore keep this order, and an unrelated entity made
        // between them would land in the block.
        ASSERT_EQ(acdbEntMake(head), RTNORM);
        acutRelRb(head);
        // Without a lineEnd the block holds the attribute definition alone.
        if (lineEnd) {
            resbuf* line = acutBuildList(RTDXF0, L"LINE", 10, base, 11, lineEnd, 0);
            acdbEntMake(line);
            acutRelRb(line);
        }
        // Tag PN, default "?" and flags 0, so the attribute is neither constant nor preset and
        // INSERT takes a value for it. Of the last two zeros the first is the value of group 70,
        // the second ends the list.
        resbuf* att = acutBuildList(RTDXF0, L"ATTDEF", 10, attributeAt, 40, 2.5, 1, L"?", 3, L"Part number", 2, L"PN", 70, 0, 0);
        ASSERT_EQ(acdbEntMake(att), RTNORM);
        acutRelRb(att);
        resbuf* end = acutBuildList(RTDXF0, L"ENDBLK", 0);
        acdbEntMake(end);
        acutRelRb(end);
    }
};

TEST_F(BlockAndViewCommands, BlockFromSelectionThenRedefineWithY) {
    const AcDbObjectId a = addLine(10, 10, 20, 10);
    const AcDbObjectId b = addLine(10, 10, 10, 20);
    ads_name na, nb;
    acdbGetAdsName(na, a);
    acdbGetAdsName(nb, b);
    const double base[3] = {10, 10, 0};
    // Name, base point and objects, then an empty string as the Enter that ends the selection.
    EXPECT_EQ(acedCommandS(RTSTR, L"BLOCK", RTSTR, L"MARK", RT3DPOINT, base, RTENAME, na, RTENAME, nb, RTSTR, L"", RTNONE),
              RTNORM);
    const AcDbObjectId mark = block(L"MARK");
    ASSERT_FALSE(mark.isNull());
    EXPECT_EQ(blockSize(mark), 2u);
    EXPECT_TRUE(a.isErased() && b.isErased()) << "BLOCK takes the objects out of the drawing";
    inspect<AcDbBlockTableRecord>(mark, [](AcDbBlockTableRecord* r) { EXPECT_EQ(r->origin(), AcGePoint3d(10, 10, 0)); });

    // Redefined with one line: "Y" answers the question.
    const AcDbObjectId c = addLine(0, 0, 5, 5);
    ads_name nc;
    acdbGetAdsName(nc, c);
    const double origin[3] = {0, 0, 0};
    // The name exists by now, so "Y" has to stand between it and the base point; without it the
    // point would answer the redefinition question.
    EXPECT_EQ(acedCommandS(RTSTR, L"BLOCK", RTSTR, L"MARK", RTSTR, L"Y", RT3DPOINT, origin, RTENAME, nc, RTSTR, L"",
                           RTNONE),
              RTNORM);
    // The record is refilled in place: the name keeps its id, so mark still serves for the counts
    // below.
    EXPECT_EQ(block(L"MARK"), mark);
    EXPECT_EQ(blockSize(mark), 1u);
    // UNDO brings the first definition and the erased objects back.
    acedCommandS(RTSTR, L"UNDO", RTSTR, L"1", RTNONE);
    // One step takes back the whole second BLOCK, both the new definition and the erasing of c.
    // The line c was added before that command, so it is not undone itself.
    EXPECT_EQ(blockSize(mark), 2u);
    EXPECT_FALSE(c.isErased());
}

TEST_F(BlockAndViewCommands, InsertReferenceWithScalesRotationAndAttributes) {
    // A block with one line and an attribute definition, made through entity lists.
    const double o[3] = {0, 0, 0}, e[3] = {10, 0, 0};
    // The origin serves as both base and attribute position; the line runs from there to (10, 0).
    makeBlock(L"TAG", o, o, e);

    const double at[3] = {100, 50, 0};
    // After the point come the X scale, Enter for Y, the rotation and the value of PN. The
    // rotation is typed in degrees and stored in radians, so 90 reads back as pi/2.
    EXPECT_EQ(acedCommandS(RTSTR, L"._INSERT", RTSTR, L"TAG", RT3DPOINT, at, RTREAL, 2.0, RTSTR, L"", RTREAL, 90.0, RTSTR,
                           L"A-17", RTNONE),
              RTNORM);
    auto refs = entitiesOf<AcDbBlockReference>();
    ASSERT_EQ(refs.size(), 1u);
    inspect<AcDbBlockReference>(refs[0], [](AcDbBlockReference* r) {
        EXPECT_EQ(r->position(), AcGePoint3d(100, 50, 0));
        EXPECT_DOUBLE_EQ(r->scaleFactors().sx, 2.0);
        EXPECT_DOUBLE_EQ(r->scaleFactors().sy, 2.0) << "Enter takes the X factor";
        EXPECT_NEAR(r->rotation(), 3.14159265358979 / 2, 1e-12);
        AcDbObjectIterator* it = r->attributeIterator();
        ASSERT_NE(it, nullptr);
        ASSERT_FALSE(it->done());
        AcDbAttribute* a = nullptr;
        ASSERT_EQ(acdbOpenObject(a, it->objectId(), AcDb::kForRead), Acad::eOk);
        EXPECT_STREQ(a->textStringConst(), L"A-17");
        a->close();
        // The iterator belongs to the caller, as do the ones in the tests below.
        delete it;
    });
    // Exploded: the block's own entities, scaled and placed; the attribute definition too.
    const double at2[3] = {0, 100, 0};
    // The '*' asks for the block's entities instead of a reference. This form takes one scale for
    // all axes and no attribute value, so just 3.0 and the angle follow the point.
    EXPECT_EQ(acedCommandS(RTSTR, L"-INSERT", RTSTR, L"*TAG", RT3DPOINT, at2, RTREAL, 3.0, RTREAL, 0.0, RTNONE), RTNORM);
    auto lines = entitiesOf<AcDbLine>();
    // The line inside TAG's own definition is not counted. The copy's end is (10, 0) times 3,
    // moved by (0, 100), which gives (30, 100).
    ASSERT_EQ(lines.size(), 1u);
    inspect<AcDbLine>(lines[0], [](AcDbLine* l) {
        EXPECT_EQ(l->startPoint(), AcGePoint3d(0, 100, 0));
        EXPECT_EQ(l->endPoint(), AcGePoint3d(30, 100, 0));
    });
    EXPECT_EQ(acedCommandS(RTSTR, L"INSERT", RTSTR, L"NOSUCHBLOCK", RTNONE), RTERROR);
}

// A block whose base lies far on one side, inserted far on the other: its attribute
// definition would land past the range of reals. The reference is made without it.
TEST_F(BlockAndViewCommands, AnAttributeThePlacementCarriesPastTheRangeIsNotAdded) {
    const double base[3] = {-1e308, 0, 0}, o[3] = {1e308, 0, 0};
    // Seen from the base, the attribute lies at 1e308 - (-1e308) = 2e308, beyond the largest
    // double of about 1.8e308, even before the insertion point adds another 1e308.
    makeBlock(L"FAR", base, o);
    const double at[3] = {1e308, 0, 0};
    EXPECT_EQ(acedCommandS(RTSTR, L"._INSERT", RTSTR, L"FAR", RT3DPOINT, at, RTREAL, 1.0, RTSTR, L"", RTREAL, 0.0,
                           RTSTR, L"A-17", RTNONE),
              RTNORM);
    const auto refs = entitiesOf<AcDbBlockReference>();
    ASSERT_EQ(refs.size(), 1u);
    inspect<AcDbBlockReference>(refs[0], [](AcDbBlockReference* r) {
        AcDbObjectIterator* it = r->attributeIterator();
        ASSERT_NE(it, nullptr);
        EXPECT_TRUE(it->done());
        delete it;
    });
    EXPECT_NE(transcript().find(L"The attribute PN would go past the range of coordinates; it is not added."),
              std::wstring::npos);
    // Writing the drawing must still work, so leaving the attribute out has to leave nothing
    // behind that the writer refuses.
    std::string bytes;
    EXPECT_EQ(hostWriteDrawing(db, bytes), Acad::eOk) << hostDrawingFileProblem();
}

TEST_F(BlockAndViewCommands, InsertDrawingFileFoundOnThePath) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("ins_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "kvweld");
    {
        // A database of its own with default contents, tied to no document. Its scope ends before
        // INSERT runs, so the command has just the saved file to read.
        AcDbDatabase part(true, true);
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, part.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* l = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
        // Once appended, the line belongs to the database: it is closed, not deleted. Line and
        // space are both closed before the save.
        space->appendAcDbEntity(l);
        l->close();
        space->close();
        ASSERT_EQ(part.saveAs((folder / "kvweld" / "3.dwg").wstring().c_str()), Acad::eOk);
    }
    // The search path is the host's and not this drawing's, so it is kept here and put back at the
    // end; otherwise later tests would search a removed folder.
    const auto saved = hostSupportPath();
    hostSetSupportPath({folder.wstring()});
    const double at[3] = {10, 0, 0};
    // An exploded insert of a file named with its folder, written with '\'.
    const std::wstring exploded = L"*" + folder.wstring() + L"\\kvweld\\3";
    EXPECT_EQ(acedCommandS(RTSTR, L"._INSERT", RTSTR, exploded.c_str(), RT3DPOINT, at, RTREAL, 2.0, RTREAL, 0.0, RTNONE),
              RTNORM)
        << transcript();
    auto lines = entitiesOf<AcDbLine>();
    ASSERT_EQ(lines.size(), 1u);
    // The file's line ends at (1, 1); scaled by 2 and moved by (10, 0) it ends at (12, 2).
    inspect<AcDbLine>(lines[0], [](AcDbLine* l) { EXPECT_EQ(l->endPoint(), AcGePoint3d(12, 2, 0)); });
    // A reference to a file on the search path makes the block of its base name.
    EXPECT_EQ(acedCommandS(RTSTR, L"INSERT", RTSTR, L"kvweld\\3.dwg", RT3DPOINT, at, RTSTR, L"", RTSTR, L"", RTSTR, L"",
                           RTNONE),
              RTNORM)
        << transcript();
    EXPECT_FALSE(block(L"3").isNull());
    EXPECT_EQ(entitiesOf<AcDbBlockReference>().size(), 1u);
    hostSetSupportPath(saved);
    std::filesystem::remove_all(folder);
}

TEST_F(BlockAndViewCommands, SolidHatchInsideAClosedPolylineAndACircle) {
    const double p[4][3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    acedCommandS(RTSTR, L"PLINE", RT3DPOINT, p[0], RT3DPOINT, p[1], RT3DPOINT, p[2], RT3DPOINT, p[3], RTSTR, L"C", RTNONE);
    ads_name boundary;
    // Fetched before HATCH runs, since the new hatch then becomes the last entity.
    acdbEntLast(boundary);
    // SOLID is followed directly by the boundary, whereas ANSI31 below first takes a scale and an
    // angle.
    EXPECT_EQ(acedCommandS(RTSTR, L"HATCH", RTSTR, L"SOLID", RTENAME, boundary, RTSTR, L"", RTNONE), RTNORM);
    auto hatches = entitiesOf<AcDbHatch>();
    ASSERT_EQ(hatches.size(), 1u);
    inspect<AcDbHatch>(hatches[0], [](AcDbHatch* h) {
        EXPECT_TRUE(h->isSolidFill());
        EXPECT_EQ(h->numLoops(), 1);
        double area = 0;
        h->getArea(area);
        EXPECT_NEAR(area, 100.0, 1e-9);
    });
    const double c[3] = {50, 50, 0};
    acedCommandS(RTSTR, L"CIRCLE", RT3DPOINT, c, RTREAL, 2.0, RTNONE);
    ads_name circle;
    acdbEntLast(circle);
    EXPECT_EQ(acedCommandS(RTSTR, L"._HATCH", RTSTR, L"ANSI31", RTREAL, 1.0, RTREAL, 45.0, RTENAME, circle, RTSTR, L"",
                           RTNONE),
              RTNORM);
    EXPECT_EQ(entitiesOf<AcDbHatch>().size(), 2u);
    // A line bounds nothing.
    AcDbObjectId line = addLine(0, 0, 1, 1);
    ads_name ln;
    acdbGetAdsName(ln, line);
    EXPECT_EQ(acedCommandS(RTSTR, L"HATCH", RTSTR, L"SOLID", RTENAME, ln, RTSTR, L"", RTNONE), RTERROR);
}

TEST_F(BlockAndViewCommands, UserDefinedHatchInsideLinesAndArcsChainedEndToEnd) {
    // A 10 x 10 square whose upper right corner is a quarter round of radius 5, as three
    // lines, an arc and a last line drawn the other way round.
    const AcDbObjectId bottom = addLine(0, 0, 10, 0), right = addLine(10, 0, 10, 5), top = addLine(5, 10, 0, 10),
                       left = addLine(0, 0, 0, 10);
    const double centre[3] = {5, 5, 0}, from[3] = {10, 5, 0}, to[3] = {5, 10, 0};
    // Start, centre, end: the arc runs counterclockwise from (10, 5) to (5, 10), a quarter turn
    // around (5, 5).
    acedCommandS(RTSTR, L"._ARC", RT3DPOINT, from, RTSTR, L"C", RT3DPOINT, centre, RT3DPOINT, to, RTNONE);
    ads_name arc, b, r, t, l;
    acdbEntLast(arc);
    acdbGetAdsName(b, bottom);
    acdbGetAdsName(r, right);
    acdbGetAdsName(t, top);
    acdbGetAdsName(l, left);
    // "U" takes an angle, a spacing and "N" for no crossing lines. The edges are then named out of
    // order (bottom, arc, top, right, left), so the loop closes only if they are matched by their
    // end points, not by selection order.
    EXPECT_EQ(acedCommandS(RTSTR, L"._HATCH", RTSTR, L"U", RTREAL, 45.0, RTREAL, 2.0, RTSTR, L"N", RTENAME, b, RTENAME,
                           arc, RTENAME, t, RTENAME, r, RTENAME, l, RTSTR, L"", RTNONE),
              RTNORM)
        << transcript();
    auto hatches = entitiesOf<AcDbHatch>();
    ASSERT_EQ(hatches.size(), 1u);
    inspect<AcDbHatch>(hatches[0], [](AcDbHatch* h) {
        EXPECT_EQ(h->numLoops(), 1);
        EXPECT_NEAR(h->patternSpace(), 2.0, 1e-12);
        EXPECT_NEAR(h->patternAngle(), M_PI / 4.0, 1e-12);
        double area = 0;
        h->getArea(area);
        // The 5 by 5 corner (25) gives way to a quarter disc (19.63), so about 94.63 remains. A
        // straight chord would give 87.5 and an arc bent inwards about 80.37, so the figure tells
        // the three apart.
        EXPECT_NEAR(area, 100.0 - 25.0 + M_PI * 25.0 / 4.0, 1e-2) << "the corner bulges outwards";
    });
}

TEST_F(BlockAndViewCommands, DashHatchTakesItsBoundariesAndSolidPatternFromItsOptions) {
    // A triangle of three lines, selected through Select objects, filled through
    // Properties Solid.
    const AcDbObjectId a = addLine(0, 0, 100, 0), b = addLine(100, 0, 100, 100), c = addLine(100, 100, 0, 0);
    ads_name ss;
    // Null arguments create an empty set; the loop then passes ss as both source and result, so
    // the same set grows.
    acedSSAdd(nullptr, nullptr, ss);
    for (const AcDbObjectId& id : {a, b, c}) {
        ads_name n;
        acdbGetAdsName(n, id);
        acedSSAdd(n, ss, ss);
    }
    // "S" selects objects and an empty string ends that selection; "P" then "S" sets the solid
    // pattern, and the last empty string finishes the command with what was gathered.
    EXPECT_EQ(acedCommandS(RTSTR, L"-hatch", RTSTR, L"S", RTPICKS, ss, RTSTR, L"", RTSTR, L"P", RTSTR, L"S", RTSTR, L"",
                           RTNONE),
              RTNORM)
        << transcript();
    // The set must live until the command has read it, and is the caller's to free.
    acedSSFree(ss);
    auto hatches = entitiesOf<AcDbHatch>();
    ASSERT_EQ(hatches.size(), 1u);
    inspect<AcDbHatch>(hatches[0], [](AcDbHatch* h) {
        EXPECT_TRUE(h->isSolidFill());
        EXPECT_EQ(h->numLoops(), 1);
        double area = 0;
        h->getArea(area);
        EXPECT_NEAR(area, 5000.0, 1e-9);
    });
    EXPECT_EQ(entitiesOf<AcDbLine>().size(), 3u) << "the outline stays";
    // Without a boundary nothing is made; an internal point is refused.
    EXPECT_EQ(acedCommandS(RTSTR, L"-HATCH", RTSTR, L"", RTNONE), RTERROR);
    const double inside[3] = {60, 20, 0};
    // The point (60, 20) does lie within the triangle, below its diagonal, so the error comes from
    // the kind of answer and not from a miss.
    EXPECT_EQ(acedCommandS(RTSTR, L"-HATCH", RT3DPOINT, inside, RTNONE), RTERROR);
    EXPECT_EQ(entitiesOf<AcDbHatch>().size(), 1u);
}

TEST_F(BlockAndViewCommands, ZoomChangesTheVirtualView) {
    double ctr[3] = {0, 0, 0};
    const double size0 = hostGetVarReal(L"VIEWSIZE");
    EXPECT_EQ(acedCommandS(RTSTR, L"zoom", RTSTR, L"0.6x", RTNONE), RTNORM);
    // The view height is divided by the factor, so one below 1 shows more of the drawing.
    EXPECT_NEAR(hostGetVarReal(L"VIEWSIZE"), size0 / 0.6, 1e-9);
    addLine(-100, -20, 300, 20);
    // The extents are 400 by 40 around (100, 0). Width decides: fitting 400 takes a height of
    // about 282.9, far more than 40.
    EXPECT_EQ(acedCommandS(RTSTR, L"_.ZOOM", RTSTR, L"E", RTNONE), RTNORM);
    hostGetVarPoint(L"VIEWCTR", ctr);
    EXPECT_NEAR(ctr[0], 100, 1e-9);
    EXPECT_NEAR(ctr[1], 0, 1e-9);
    // 400 wide at the virtual screen's aspect of 840:594.
    EXPECT_NEAR(hostGetVarReal(L"VIEWSIZE"), 400.0 * 594.0 / 840.0, 1e-9);
    const double a[2] = {0, 0}, b[2] = {10, 20};
    // Here height decides: 20 high gives a width of about 28.3 at the screen's aspect, which
    // already covers the window's 10.
    EXPECT_EQ(acedCommandS(RTSTR, L"_.ZOOM", RTSTR, L"W", RTPOINT, a, RTPOINT, b, RTNONE), RTNORM);
    EXPECT_NEAR(hostGetVarReal(L"VIEWSIZE"), 20.0, 1e-9);
    // The virtual screen keeps its aspect around the new view.
    double lo[3], hi[3];
    hostGetVarPoint(L"VSMIN", lo);
    hostGetVarPoint(L"VSMAX", hi);
    EXPECT_NEAR((hi[0] - lo[0]) / (hi[1] - lo[1]), 840.0 / 594.0, 1e-9);
    // Steps back from the window, centred at x = 5, to the extents view, centred at 100.
    EXPECT_EQ(acedCommandS(RTSTR, L"_.ZOOM", RTSTR, L"P", RTNONE), RTNORM);
    hostGetVarPoint(L"VIEWCTR", ctr);
    EXPECT_NEAR(ctr[0], 100, 1e-9);
    // Two points straight after ZOOM are a window.
    EXPECT_EQ(acedCommandS(RTSTR, L"zoom", RTPOINT, a, RTPOINT, b, RTNONE), RTNORM);
    EXPECT_NEAR(hostGetVarReal(L"VIEWSIZE"), 20.0, 1e-9);
}

TEST_F(BlockAndViewCommands, NamedViewsAreSavedReplacedOnlyWithYesRestoredAndDeleted) {
    auto viewCentreX = [] {
        double ctr[3] = {0, 0, 0};
        hostGetVarPoint(L"VIEWCTR", ctr);
        return ctr[0];
    };
    // The search returns a list for the caller to free, or null when the table has no such view.
    auto hasView = [](const wchar_t* name) {
        resbuf* record = acdbTblSearch(L"VIEW", name, 0);
        acutRelRb(record);
        return record != nullptr;
    };
    // The windows are told apart by their centres: a to b has x = 5, c to d has x = 120.
    const double a[2] = {0, 0}, b[2] = {10, 20}, c[2] = {100, 0}, d[2] = {140, 20};
    acedCommandS(RTSTR, L"zoom", RTSTR, L"w", RTPOINT, a, RTPOINT, b, RTNONE);
    EXPECT_EQ(acedCommandS(RTSTR, L"-view", RTSTR, L"s", RTSTR, L"keep", RTNONE), RTNORM);
    // Saved as "keep" and found as "KEEP": view names ignore case.
    EXPECT_TRUE(hasView(L"KEEP"));

    // A second save of the name asks; only "Y" replaces the stored view.
    acedCommandS(RTSTR, L"zoom", RTSTR, L"w", RTPOINT, c, RTPOINT, d, RTNONE);
    EXPECT_EQ(acedCommandS(RTSTR, L"-view", RTSTR, L"s", RTSTR, L"keep", RTSTR, L"N", RTNONE), RTNORM);
    acedCommandS(RTSTR, L"zoom", RTSTR, L"w", RTPOINT, a, RTPOINT, a, RTNONE);
    // Had "N" replaced the view, this would restore the second window, centred at 120, instead of
    // the first.
    EXPECT_EQ(acedCommandS(RTSTR, L"-view", RTSTR, L"r", RTSTR, L"keep", RTNONE), RTNORM);
    EXPECT_NEAR(viewCentreX(), 5.0, 1e-9) << "N kept the first view";
    EXPECT_NEAR(hostGetVarReal(L"VIEWSIZE"), 20.0, 1e-9);
    acedCommandS(RTSTR, L"zoom", RTSTR, L"w", RTPOINT, c, RTPOINT, d, RTNONE);
    EXPECT_EQ(acedCommandS(RTSTR, L"-view", RTSTR, L"s", RTSTR, L"keep", RTSTR, L"Y", RTNONE), RTNORM);
    // Moves the view away from c to d, so the 120 checked below can come only from the stored
    // view.
    acedCommandS(RTSTR, L"zoom", RTSTR, L"w", RTPOINT, a, RTPOINT, b, RTNONE);

    // Restore and delete in one command call, as programs send them.
    EXPECT_EQ(acedCommandS(RTSTR, L"-view", RTSTR, L"r", RTSTR, L"keep", RTSTR, L"-view", RTSTR, L"d", RTSTR,
                           L"keep", RTNONE),
              RTNORM);
    EXPECT_NEAR(viewCentreX(), 120.0, 1e-9);
    EXPECT_FALSE(hasView(L"keep"));
    EXPECT_NE(acedCommandS(RTSTR, L"-view", RTSTR, L"r", RTSTR, L"keep", RTNONE), RTNORM)
        << "a deleted view cannot be restored";
}

TEST_F(BlockAndViewCommands, MenuAndToolbarRunsAreRecorded) {
    EXPECT_EQ(acedCommandS(RTSTR, L"_menu", RTSTR, L"C:\\Suite\\support\\zrv.mnu", RTNONE), RTNORM);
    // The menu's name is kept with its folder but without the .mnu extension.
    EXPECT_EQ(hostGetVarString(L"MENUNAME"), L"C:\\Suite\\support\\zrv");
    EXPECT_EQ(acedCommandS(RTSTR, L"-toolbar", RTSTR, L"_all", RTSTR, L"hide", RTSTR, L"-toolbar", RTSTR, L"修改",
                           RTSTR, L"s", RTSTR, L"-toolbar", RTSTR, L"标准", RTSTR, L"s", RTNONE),
              RTNORM);
    // One call makes one recorded run, even with three commands in it: the text keeps the words as
    // sent, each in quotes, while the command list has an upper-case name for each command
    // started.
    EXPECT_EQ(lastRun().text(), L"\"-toolbar\" \"_all\" \"hide\" \"-toolbar\" \"修改\" \"s\" \"-toolbar\" \"标准\" \"s\"");
    EXPECT_EQ(lastRun().commands, (std::vector<std::wstring>{L"-TOOLBAR", L"-TOOLBAR", L"-TOOLBAR"}));
}

}  // namespace
