// Dimensions in DXF files: a drawing with every dimension kind, a leader and a tolerance
// frame loads in a DXF reader no
// one here wrote (python3-ezdxf) without audit errors, and comes back into the host.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "db/db.h"
#include "db/testing/python_check.h"
#include "db/db_stub.h"
#include "db/dims/dims.h"
#include "db/tables/other_table_records.h"
#include "db/tables/symbol_tables.h"
#include "db/entities/entity_test_support.h"
#include "rx/rx_class.h"

using namespace entitytest;

namespace {

// Puts dimensions of six kinds, a tolerance frame and a leader into a drawing, writes it as DXF
// and checks the file from two sides. fillDrawing makes the entities and sends each through add,
// which appends it to model space and closes it. One test hands the file to a Python script; the
// other loads it into a second database and looks at the entities by their position in model
// space. The order of the add calls in fillDrawing is therefore part of what the second test
// expects. Both tests put the process id into the name of their temporary directory, so that runs
// side by side do not meet.
class DimensionFiles : public Drawing {
protected:
    // Model space is opened for write on each call, so it has to be closed again before the next
    // add. The entity belongs to the database once appended; the returned id is what later code
    // uses to reach it.
    AcDbObjectId add(AcDbEntity* dim) {
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        AcDbObjectId id;
        EXPECT_EQ(space->appendAcDbEntity(id, dim), Acad::eOk);
        dim->close();
        space->close();
        return id;
    }
    void fillDrawing() {
        // A second style with text variables of its own, used by the aligned dimension.
        DimVars vars = defaultDimVars();
        // The variables are keyed by their DXF group codes: 3 is DIMPOST, 342 DIMBLK and 41
        // DIMASZ.
        vars.setText(3, L"<> mm");
        vars.setText(342, L"_OBLIQUE");
        vars.setNumber(41, 3.5);
        AcDbDimStyleTable* styles = nullptr;
        ASSERT_EQ(db->getDimStyleTable(styles, AcDb::kForWrite), Acad::eOk);
        auto* style = new AcDbDimStyleTableRecord();
        style->setName(L"GB");
        ASSERT_EQ(styles->add(m_gb, style), Acad::eOk);
        writeDimVarsToStyle(vars, style);
        style->close();
        styles->close();
        add(new AcDbRotatedDimension(0.0, AcGePoint3d(0, 0, 0), AcGePoint3d(25, 0, 0), AcGePoint3d(10, 10, 0)));
        // The origins lie 50 apart (a 30-40-50 triangle). The style's "<> mm" makes "50 mm" of
        // that, and the user text "%%c<>" then makes "%%c50 mm", so both templates have to survive
        // the file.
        add(new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(30, 40, 0), AcGePoint3d(40, 10, 0), L"%%c<>", m_gb));
        auto* radial = new AcDbRadialDimension(AcGePoint3d(100, 0, 0), AcGePoint3d(110, 0, 0), 5.0);
        add(radial);
        // Overrides of the dimension's own travel as its "ACAD" extended data.
        AcDbRadialDimension* open = nullptr;
        ASSERT_EQ(acdbOpenObject(open, radial->objectId(), AcDb::kForWrite), Acad::eOk);
        // Three overrides, one number and two texts; the round trip counts exactly these.
        open->setDimVar(L"DIMTXT", 5.0);
        open->setDimVarText(L"DIMBLK", L"_OBLIQUE");
        open->setDimVarText(L"DIMTXSTY", L"Standard");
        open->close();
        add(new AcDbDiametricDimension(AcGePoint3d(110, 50, 0), AcGePoint3d(90, 50, 0), 5.0));
        add(new AcDb3PointAngularDimension(AcGePoint3d(0, 100, 0), AcGePoint3d(10, 100, 0), AcGePoint3d(0, 110, 0),
                                           AcGePoint3d(5, 105, 0)));
        // The first line runs along y = 100 from x = 52, the second along x = 50 from y = 102, so
        // neither reaches the vertex (50, 100); it follows only from extending both.
        add(new AcDb2LineAngularDimension(AcGePoint3d(52, 100, 0), AcGePoint3d(60, 100, 0), AcGePoint3d(50, 102, 0),
                                          AcGePoint3d(50, 110, 0), AcGePoint3d(55, 105, 0)));
        // The frame goes in before the leader because attachAnnotation needs its id.
        const AcDbObjectId frame = add(new AcDbFcf(L"{\\Fgdt;j}%%v%%c0.05%%v%%vA", AcGePoint3d(220, 20, 0)));
        auto* leader = new AcDbLeader();
        leader->appendVertex(AcGePoint3d(200, 0, 0));
        leader->appendVertex(AcGePoint3d(210, 20, 0));
        leader->appendVertex(AcGePoint3d(220, 20, 0));
        leader->attachAnnotation(frame);
        add(leader);
    }
    AcDbObjectId m_gb;
};

TEST_F(DimensionFiles, EveryKindLoadsInAnotherReaderWithoutAuditErrors) {
    std::filesystem::path script = std::filesystem::path(SUITE_SOURCE_DIR_VALUE) / "host" / "db" / "entities" / "ezdxf_check.py";
    ASSERT_TRUE(std::filesystem::exists(script)) << script;
    fillDrawing();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("dims_ezdxf_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "dims.dxf";
    ASSERT_EQ(db->dxfOut(file.wstring().c_str()), Acad::eOk);
    // In DXF the dimension kinds all share the entity name DIMENSION, so three names cover the
    // eight entities.
    const PythonCheckRun run = runPythonCheck(script.string(), {file.string(), "DIMENSION", "LEADER", "TOLERANCE"});
    std::filesystem::remove_all(dir);
    // A machine without ezdxf skips the test instead of failing it. The directory is removed
    // before this, so the skip leaves no files behind.
    if (run.ezdxfMissing()) GTEST_SKIP() << run.output;
    EXPECT_EQ(run.code, 0) << run.output;
}

TEST_F(DimensionFiles, DimensionsComeBackFromTheHostsOwnFileWithTheirKinds) {
    fillDrawing();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("dims_dxf_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::wstring file = (dir / "dims.dxf").wstring();
    ASSERT_EQ(db->dxfOut(file.c_str()), Acad::eOk);
    // Built without the default drawing, since dxfIn fills an empty database.
    AcDbDatabase other(false, true);
    ASSERT_EQ(other.dxfIn(file.c_str()), Acad::eOk);
    std::filesystem::remove_all(dir);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, other.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    std::vector<std::wstring> kinds;
    // The class names come from the ids, without opening the entities; they are compared at the
    // end, as one list in file order.
    for (const AcDbObjectId& id : space->hostEntityIds()) kinds.push_back(id.objectClass()->name());
    const std::vector<AcDbObjectId> ids = space->hostEntityIds();
    space->close();
    // The indexes below rest on this count: 0 to 5 are the dimensions, 6 is the frame and 7 the
    // leader, as fillDrawing added them.
    ASSERT_EQ(ids.size(), 8u);
    // The leader's annotation is the frame again, and the labels came along with the blocks.
    AcDbLeader* leader = nullptr;
    ASSERT_EQ(acdbOpenObject(leader, ids[7], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(leader->annotationObjId(), ids[6]);
    leader->close();
    AcDbDimension* dim = nullptr;
    ASSERT_EQ(acdbOpenObject(dim, ids[1], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(dim->dimensionTextString(), L"%%c<>");
    EXPECT_EQ(dim->shownText(), L"%%c50 mm");  // the style came back with its DIMPOST
    EXPECT_DOUBLE_EQ(dim->dimVars().dimasz(), 3.5);
    EXPECT_FALSE(dim->dimBlockId().isNull());
    dim->close();
    ASSERT_EQ(acdbOpenObject(dim, ids[2], AcDb::kForRead), Acad::eOk);
    const DimVars overrides = dim->dimOverrides();
    EXPECT_DOUBLE_EQ(overrides.dimtxt(), 5.0);
    EXPECT_EQ(overrides.dimblk(), L"_OBLIQUE");
    EXPECT_EQ(overrides.dimtxsty(), L"Standard");
    // The count shows that only the dimension's own three overrides came back, with no value of
    // its style mixed in among them.
    EXPECT_EQ(overrides.numbers().size() + overrides.texts().size(), 3u);
    dim->close();
    EXPECT_EQ(kinds, (std::vector<std::wstring>{L"AcDbRotatedDimension", L"AcDbAlignedDimension",
                                                L"AcDbRadialDimension", L"AcDbDiametricDimension",
                                                L"AcDb3PointAngularDimension", L"AcDb2LineAngularDimension", L"AcDbFcf",
                                                L"AcDbLeader"}));
}

}  // namespace
