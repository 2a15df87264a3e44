// DXF files made to break the reader, kept as the fuzzing regression inputs
// (fuzz/regressions/dxf): each is read, drawn and measured, and what the reader made of
// it is checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "db/db.h"
#include "db/db_stub.h"
#include "db/entities/entities.h"
#include "db/files/drawing_file.h"
#include "db/files/drawing_file_io.h"
#include "db/files/dxf_file.h"
#include "db/resident_records.h"
#include "db/testing/regression_inputs.h"
#include "gi/render_database.h"
#include "rx/rx_class.h"
#include "win/code_pages.h"

namespace {

std::string regressionInput(const std::string& name) { return fuzzRegressionInput("dxf", name); }

class DxfHostileInput : public ::testing::Test {
protected:
    void SetUp() override { db = new AcDbDatabase(false); }
    void TearDown() override { delete db; }

    Acad::ErrorStatus read(const std::string& name) { return hostReadDxfText(db, regressionInput(name)); }

    // The model space's entities by class name, in order.
    std::vector<std::wstring> modelSpaceClasses() const {
        std::vector<std::wstring> names;
        const auto* ms = AcDbBlockTableRecord::cast(db->modelSpaceId().stub()->object());
        for (const AcDbObjectId& id : ms->hostEntityIds()) {
            if (!id.isErased()) names.push_back(id.stub()->object()->isA()->name());
        }
        return names;
    }

    template <class T>
    T* first() const {
        const auto* ms = AcDbBlockTableRecord::cast(db->modelSpaceId().stub()->object());
        for (const AcDbObjectId& id : ms->hostEntityIds()) {
            if (auto* t = T::cast(id.stub()->object()); t && !id.isErased()) return t;
        }
        return nullptr;
    }

    AcDbDatabase* db = nullptr;
};

// A VERTEX of the other dimension than its POLYLINE is converted; the polyline keeps it.
TEST_F(DxfHostileInput, AVertexOfTheOtherDimensionJoinsItsPolyline) {
    ASSERT_EQ(read("polyline-3d-with-2d-vertex.dxf"), Acad::eOk);
    auto* p3 = first<AcDb3dPolyline>();
    ASSERT_NE(p3, nullptr);
    ASSERT_EQ(p3->points().size(), 1u);
    EXPECT_TRUE(p3->points().front().isEqualTo(AcGePoint3d(1, 2, 3)));

    ASSERT_EQ(read("polyline-2d-with-3d-vertex.dxf"), Acad::eOk);
    auto* p2 = first<AcDb2dPolyline>();
    ASSERT_NE(p2, nullptr);
    AcDbObjectIterator* it = p2->vertexIterator();
    it->start();
    ASSERT_FALSE(it->done());
    AcDb2dVertex* vertex = nullptr;
    ASSERT_EQ(acdbOpenObject(vertex, it->objectId(), AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(vertex->position().isEqualTo(AcGePoint3d(1, 2, 0)));
    vertex->close();
    delete it;
}

// Blocks that hold themselves are drawn and measured in bounded time.
TEST_F(DxfHostileInput, SelfHoldingBlocksAndDimensionsAreDrawnOnce) {
    struct Case {
        const char* file;
        const wchar_t* entityClass;
        size_t primitives;  // what one draw of the model space gives
    } cases[] = {
        {"block-inserts-itself-twice.dxf", L"AcDbBlockReference", 1},
        {"dimension-block-holds-dimension.dxf", L"AcDbRotatedDimension", 1},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(read(c.file), Acad::eOk) << c.file;
        EXPECT_EQ(modelSpaceClasses(), std::vector<std::wstring>{c.entityClass}) << c.file;
        EXPECT_EQ(gi::recordModelSpace(db).size(), c.primitives) << c.file;
        AcDbExtents ext;
        auto* entity = first<AcDbEntity>();
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->getGeomExtents(ext), Acad::eOk) << c.file;
    }
}

// An INSERT of the grid subclass reads as a grid of references and draws every cell.
TEST_F(DxfHostileInput, AGridInsertIsReadWithItsRowsColumnsAndSpacing) {
    ASSERT_EQ(read("minsert-grid.dxf"), Acad::eOk);
    auto* grid = first<AcDbMInsertBlock>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columns(), 3);
    EXPECT_EQ(grid->rows(), 2);
    EXPECT_DOUBLE_EQ(grid->columnSpacing(), 12.0);
    EXPECT_DOUBLE_EQ(grid->rowSpacing(), 10.0);
    EXPECT_EQ(gi::recordModelSpace(db).size(), 6u);
    AcDbExtents ext;
    ASSERT_EQ(grid->getGeomExtents(ext), Acad::eOk);
    EXPECT_TRUE(ext.maxPoint().isEqualTo(AcGePoint3d(28, 10, 0)));  // the last cell's line ends at 24 + 4

    // Written and read back, it stays a grid.
    AcDbDatabase copy(false);
    ASSERT_EQ(hostReadDxfText(&copy, hostDxfText(db)), Acad::eOk);
    const auto* ms = AcDbBlockTableRecord::cast(copy.modelSpaceId().stub()->object());
    ASSERT_EQ(ms->hostEntityIds().size(), 1u);
    auto* back = AcDbMInsertBlock::cast(ms->hostEntityIds().front().stub()->object());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->columns(), 3);
    EXPECT_EQ(back->rows(), 2);
}

// Bytes of a code point beyond Unicode read as U+FFFD and go out as valid UTF-8.
TEST_F(DxfHostileInput, TextBeyondUnicodeIsReadAsTheReplacementCharacter) {
    ASSERT_EQ(read("text-beyond-unicode.dxf"), Acad::eOk);
    auto* text = first<AcDbText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::wstring(text->textStringConst()), L"A\xFFFD" L"B");
    const std::string written = hostDxfText(db);
    EXPECT_EQ(written.find("\xF4\x90"), std::string::npos);
    EXPECT_NE(written.find("A\xEF\xBF\xBD" "B"), std::string::npos);
}

// Numbers that are not finite, and colours, lineweights and visibilities outside their
// sets, make their records bad; a setting that is not finite keeps its default.
TEST_F(DxfHostileInput, ValuesNoEntityHoldsMakeTheirRecordsBad) {
    ASSERT_EQ(read("values-no-entity-holds.dxf"), Acad::eDxfPartiallyRead);
    EXPECT_EQ(modelSpaceClasses(), std::vector<std::wstring>{L"AcDbLine"});
    EXPECT_EQ(first<AcDbLine>()->colorIndex(), 3);
    EXPECT_DOUBLE_EQ(db->ltscale(), 1.0);
    const std::string problem = winWideToUtf8(hostDrawingFileProblem());
    for (const char* refused : {"line 15: the LINE", "line 31: the CIRCLE", "line 43: the LINE", "line 61: the LINE",
                                "line 79: the LINE"}) {
        EXPECT_NE(problem.find(refused), std::string::npos) << refused << " in " << problem;
    }
    const std::string written = hostDxfText(db);
    for (const char* word : {"nan", "inf"}) EXPECT_EQ(written.find(word), std::string::npos) << word;
}

// A polyline whose bulge is inf, -inf or nan is refused and named, not read without the
// vertex after it; the polyline with a finite bulge is read whole.
TEST_F(DxfHostileInput, PolylineBulgesThatAreNotFiniteMakeTheirRecordsBad) {
    ASSERT_EQ(read("lwpolyline-bulges-not-finite.dxf"), Acad::eDxfPartiallyRead);
    EXPECT_EQ(modelSpaceClasses(), std::vector<std::wstring>{L"AcDbPolyline"});
    EXPECT_EQ(first<AcDbPolyline>()->numVerts(), 3u);
    const std::string problem = winWideToUtf8(hostDrawingFileProblem());
    for (const char* refused : {"line 5: the LWPOLYLINE", "line 27: the LWPOLYLINE", "line 49: the LWPOLYLINE"})
        EXPECT_NE(problem.find(refused), std::string::npos) << refused << " in " << problem;
}

// The same for a spline's knot and a leader's vertex: their records are refused and named,
// not read with the rest of their lists dropped.
TEST_F(DxfHostileInput, SplineKnotsAndLeaderVerticesThatAreNotFiniteMakeTheirRecordsBad) {
    ASSERT_EQ(read("spline-and-leader-values-not-finite.dxf"), Acad::eDxfPartiallyRead);
    EXPECT_EQ(modelSpaceClasses(), std::vector<std::wstring>{L"AcDbSpline"});
    const std::string problem = winWideToUtf8(hostDrawingFileProblem());
    for (const char* refused : {"line 5: the SPLINE", "line 61: the LEADER"})
        EXPECT_NE(problem.find(refused), std::string::npos) << refused << " in " << problem;
}

// A linetype whose dashes are all 0 is read, and what is drawn with it prints in every
// format (a continuous line).
TEST_F(DxfHostileInput, ALinetypeOfZeroDashesIsReadAndPrinted) {
    ASSERT_EQ(read("linetype-whose-dashes-are-all-zero.dxf"), Acad::eOk) << winWideToUtf8(hostDrawingFileProblem());
    EXPECT_EQ(modelSpaceClasses(), (std::vector<std::wstring>{L"AcDbLine", L"AcDbCircle"}));
    const std::string folder = ::testing::TempDir();
    for (const auto& [format, name] : {std::pair{gi::RenderFormat::Png, "zero-dashes.png"},
                                       std::pair{gi::RenderFormat::Svg, "zero-dashes.svg"},
                                       std::pair{gi::RenderFormat::Pdf, "zero-dashes.pdf"}})
        EXPECT_EQ(gi::renderDatabase(db, folder + "/" + name, format), Acad::eOk) << name;
}

// A record in a table of another kind, and a second table of a kind with its records,
// are left out and named.
TEST_F(DxfHostileInput, RecordsOutsideTheirOwnTableAreLeftOut) {
    ASSERT_EQ(read("records-in-the-wrong-table.dxf"), Acad::eDxfPartiallyRead);
    const std::string problem = winWideToUtf8(hostDrawingFileProblem());
    EXPECT_NE(problem.find("line 11: the BLOCK_RECORD record is left out: it is in the LAYER table"), std::string::npos)
        << problem;
    EXPECT_NE(problem.find("line 29: the TABLE record is left out: the file has a LAYER table before it"),
              std::string::npos)
        << problem;
    auto* line = first<AcDbLine>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(std::wstring(hostRecordName(line->layerId(), L"")), L"EDGES");
    EXPECT_TRUE(hostFindRecordId(db->layerTableId(), L"SECOND").isNull());
}

// Table records among entities, entities among objects and a record that names a class of
// the host under another DXF name are left out; a file without a LAYER table gets one with
// layer 0, and the layers its entities name.
TEST_F(DxfHostileInput, RecordsOutsideTheirSectionAreLeftOutAndMissingTablesAreMade) {
    ASSERT_EQ(read("records-outside-their-section.dxf"), Acad::eDxfPartiallyRead);
    EXPECT_EQ(modelSpaceClasses(), std::vector<std::wstring>{L"AcDbLine"});
    const std::string problem = winWideToUtf8(hostDrawingFileProblem());
    for (const char* named : {"line 5: the LAYER record is left out: it is not an entity",
                              "line 31: the AcDbAlignedDimension record is left out",
                              "line 53: the LINE record is left out: it does not belong in the OBJECTS section"}) {
        EXPECT_NE(problem.find(named), std::string::npos) << named << " in " << problem;
    }
    EXPECT_TRUE(hostFindRecordId(db->layerTableId(), L"STRAY").isNull());

    ASSERT_EQ(read("tables-without-a-layer-table.dxf"), Acad::eOk);
    EXPECT_FALSE(db->layerZero().isNull());
    EXPECT_FALSE(hostFindRecordId(db->layerTableId(), L"EDGES").isNull());
    EXPECT_FALSE(db->continuousLinetype().isNull());
    EXPECT_EQ(modelSpaceClasses(), (std::vector<std::wstring>{L"AcDbLine", L"AcDbLine"}));
    AcDbDatabase back(false);
    EXPECT_EQ(hostReadDxfText(&back, hostDxfText(db)), Acad::eOk);
}

// A record type with NUL bytes reads as the text before them; a view whose width overflows
// (height times ratio) makes its record bad.
TEST_F(DxfHostileInput, NulBytesEndTextAndOverflowingViewsAreRefused) {
    ASSERT_EQ(read("nul-bytes-and-an-overflowing-view-ratio.dxf"), Acad::eDxfPartiallyRead);
    EXPECT_EQ(modelSpaceClasses(), std::vector<std::wstring>{L"AcDbLine"});
    const std::string problem = winWideToUtf8(hostDrawingFileProblem());
    EXPECT_NE(problem.find("line 11: the VPORT record could not be read (eOutOfRange)"), std::string::npos) << problem;
    AcDbDatabase back(false);
    EXPECT_EQ(hostReadDxfText(&back, hostDxfText(db)), Acad::eOk);
}

// A type line whose NUL bytes follow a tab reads as the trimmed text before them, as it is
// written back: a layer record so named among entities is left out on the first read,
// not kept as an unknown entity whose written type reads back as a layer.
TEST_F(DxfHostileInput, TypeLineWithBlanksBeforeNulBytesReadsAsWrittenBack) {
    using namespace std::string_literals;
    const std::string text = "0\nSECTION\n2\nENTITIES\n0\nLAYER\t\0\0 \n2\nSTRAY\n70\n0\n"s +
                             "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n5\n21\n5\n31\n0\n0\nENDSEC\n0\nEOF\n";
    ASSERT_EQ(hostReadDxfText(db, text), Acad::eDxfPartiallyRead);
    EXPECT_EQ(modelSpaceClasses(), std::vector<std::wstring>{L"AcDbLine"});
    const std::string problem = winWideToUtf8(hostDrawingFileProblem());
    EXPECT_NE(problem.find("line 5: the LAYER record is left out: it is not an entity"), std::string::npos) << problem;
    AcDbDatabase back(false);
    EXPECT_EQ(hostReadDxfText(&back, hostDxfText(db)), Acad::eOk);
}

// The section and file ends are told as record types are, up to a NUL: an "EOF" with a NUL
// after it inside a section ends the file there (refused as cut short), and is no record
// of type "EOF" written back as the file's end; an "ENDSEC" with NULs closes its section.
TEST_F(DxfHostileInput, SectionAndFileEndsWithNulBytesReadAsTheWordsBefore) {
    using namespace std::string_literals;
    EXPECT_EQ(hostReadDxfText(db, "0\nSECTION\n2\nENTITIES\n0\nEOF\0\n1\nd\n0\nENDSEC\n0\nEOF\n"s),
              Acad::eDxfReadAborted);
    const std::string problem = winWideToUtf8(hostDrawingFileProblem());
    EXPECT_NE(problem.find("the section ENTITIES is not closed by ENDSEC"), std::string::npos) << problem;

    delete db;
    db = new AcDbDatabase(false);
    const std::string line = "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n5\n21\n5\n31\n0\n";
    ASSERT_EQ(hostReadDxfText(db, "0\nSECTION\n2\nENTITIES\n"s + line + "0\nENDSEC\0\0\n0\nEOF\n"s), Acad::eOk)
        << winWideToUtf8(hostDrawingFileProblem());
    EXPECT_EQ(modelSpaceClasses(), std::vector<std::wstring>{L"AcDbLine"});
}

// A proxy's graphics whose numbers overflow when they become entities (an axis of 1e300
// and more) leave those graphics out, so that the drawing file, which holds no number that
// is not finite, is written and reads back.
TEST_F(DxfHostileInput, ProxyGraphicsThatOverflowAreLeftOutSoTheDrawingFileIsWritten) {
    const Acad::ErrorStatus es = read("proxy-graphics-overflowing-to-infinity.dxf");
    ASSERT_TRUE(es == Acad::eOk || es == Acad::eDxfPartiallyRead) << winWideToUtf8(hostDrawingFileProblem());
    std::string drawing;
    ASSERT_EQ(hostWriteDrawing(db, drawing), Acad::eOk) << winWideToUtf8(hostDrawingFileProblem());
    AcDbDatabase back(false);
    EXPECT_EQ(hostReadDrawing(&back, drawing), Acad::eOk) << winWideToUtf8(hostDrawingFileProblem());
}

// A table record without a name (group 1 where the name belongs) is left out and named,
// not kept for a drawing file that no reader would take back; the standard linetype it
// stood for is made.
TEST_F(DxfHostileInput, ATableRecordWithoutANameIsLeftOut) {
    ASSERT_EQ(read("table-record-without-a-name.dxf"), Acad::eDxfPartiallyRead);
    const std::string problem = winWideToUtf8(hostDrawingFileProblem());
    EXPECT_NE(problem.find("line 9: the LTYPE record is left out: it has no name"), std::string::npos) << problem;
    EXPECT_FALSE(db->byLayerLinetype().isNull());
    const auto* linetypes = AcDbSymbolTable::cast(db->linetypeTableId().stub()->object());
    ASSERT_NE(linetypes, nullptr);
    for (const AcDbObjectId& id : linetypes->hostRecordIds())
        EXPECT_NE(std::wstring(hostRecordName(id, L"")), L"") << "a record without a name is listed";
    std::string drawing;
    ASSERT_EQ(hostWriteDrawing(db, drawing), Acad::eOk);
    AcDbDatabase back(false);
    EXPECT_EQ(hostReadDrawing(&back, drawing), Acad::eOk) << winWideToUtf8(hostDrawingFileProblem());
}

// A record start inside the header section is no variable's value, and a group code of
// more than four digits no writer gives back: the variables kept for writing back are
// whole groups, which a drawing file keeps and reads back. A variable none of whose values
// is kept is left out with its name (other readers refuse a name without a value).
TEST_F(DxfHostileInput, HeaderGroupsNoWriterGivesBackAreNotKept) {
    const struct {
        std::string dxf;
        std::string kept;
    } cases[] = {
        {"  0\nSECTION\n  2\nHEADER\n  9\n$DIMTOFL\n 70\n1\n  0\nENDTAB\n 71\n2\n  0\nENDSEC\n  0\nEOF\n",
         "  9\n$DIMTOFL\n 70\n1\n"},
        {regressionInput("header-group-code-beyond-four-digits.dxf"), "  9\n$KEPT\n 70\n1\n"},
        {"  0\nSECTION\n  2\nHEADER\n  9\n$EXTMIN\n 10\nnan\n 20\n0\n 30\n0\n  9\n$ANGBASE\n 50\n1e999\n"
         "  9\n$PDSIZE\n 40\ninf\n 40\n2.5\n  0\nENDSEC\n  0\nEOF\n",
         "  9\n$PDSIZE\n 40\n2.5\n"},
    };
    for (const auto& c : cases) {
        AcDbDatabase source(false);
        ASSERT_EQ(hostReadDxfText(&source, c.dxf), Acad::eOk) << winWideToUtf8(hostDrawingFileProblem());
        EXPECT_EQ(source.hostKeptHeaderDxf(), c.kept);
        std::string drawing;
        ASSERT_EQ(hostWriteDrawing(&source, drawing), Acad::eOk);
        AcDbDatabase back(false);
        EXPECT_EQ(hostReadDrawing(&back, drawing), Acad::eOk) << winWideToUtf8(hostDrawingFileProblem());
    }
}

TEST_F(DxfHostileInput, ABlockInsertsABlockDefinedLaterInTheFile) {
    ASSERT_EQ(read("r12-block-inserts-later-block.dxf"), Acad::eOk) << winWideToUtf8(hostDrawingFileProblem());
    EXPECT_EQ(gi::recordModelSpace(db).size(), 1u);  // OUTER's reference to INNER draws INNER's circle
}

// A record the reader cannot take is left out and named with its line; the rest is read.
TEST_F(DxfHostileInput, ARefusedRecordIsNamedAndTheRestIsRead) {
    ASSERT_EQ(read("record-refused-among-good-ones.dxf"), Acad::eDxfPartiallyRead);
    EXPECT_EQ(modelSpaceClasses(), (std::vector<std::wstring>{L"AcDbLine", L"AcDbCircle"}));
    const std::string problem = winWideToUtf8(hostDrawingFileProblem());
    EXPECT_NE(problem.find("line 21: the INSERT record could not be read"), std::string::npos) << problem;
    EXPECT_NE(problem.find("line 33: the VERTEX record is left out"), std::string::npos) << problem;
}

// A proxy whose entity data is of this host's form but damaged is left out with its line:
// kept, it would make the drawing file saved from it unreadable as a whole.
TEST_F(DxfHostileInput, AProxyWhoseDataCannotBeKeptIsLeftOut) {
    ASSERT_EQ(read("proxy-entity-data-damaged.dxf"), Acad::eDxfPartiallyRead);
    const std::string problem = winWideToUtf8(hostDrawingFileProblem());
    EXPECT_NE(problem.find("line 605: the ACAD_PROXY_ENTITY record is left out: its entity data is damaged"),
              std::string::npos)
        << problem;
    const std::vector<std::wstring> classes = modelSpaceClasses();
    EXPECT_EQ(std::count(classes.begin(), classes.end(), L"AcDbProxyEntity"), 2);
    std::string drawing;
    ASSERT_EQ(hostWriteDrawing(db, drawing), Acad::eOk);
    AcDbDatabase back(false);
    EXPECT_EQ(hostReadDrawing(&back, drawing), Acad::eOk) << winWideToUtf8(hostDrawingFileProblem());
}

// An ACAD_PROXY_ENTITY without its AcDbProxyEntity subclass is left out with its line:
// kept, it would go back into the file under its class's DXF name, where its groups are
// no record of that class.
TEST_F(DxfHostileInput, AProxyRecordWithoutItsSubclassIsLeftOut) {
    const std::string dxf =
        "  0\nSECTION\n  2\nCLASSES\n  0\nCLASS\n  1\nFOOBAR\n  2\nFooBar\n  3\nApp\n 90\n0\n 91\n1\n280\n0\n281\n1\n"
        "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nACAD_PROXY_ENTITY\n  5\n2A\n100\nAcDbEntity\n  8\n0\n"
        "100\nAcDb-1e400ntity\n 90\n498\n 91\n500\n 70\n0\n  0\nLINE\n  5\n2B\n100\nAcDbEntity\n  8\n0\n"
        "100\nAcDbLine\n 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n0\n 31\n0\n  0\nENDSEC\n  0\nEOF\n";
    ASSERT_EQ(hostReadDxfText(db, dxf), Acad::eDxfPartiallyRead);
    const std::string problem = winWideToUtf8(hostDrawingFileProblem());
    EXPECT_NE(problem.find("the ACAD_PROXY_ENTITY record is left out: it has no AcDbProxyEntity subclass"),
              std::string::npos)
        << problem;
    EXPECT_EQ(modelSpaceClasses(), (std::vector<std::wstring>{L"AcDbLine"}));
}

// Records whose type line is empty, in every section (the first records of a file, before
// any type was met), are records of a type the reader does not know: entities among them
// are kept as proxies, the rest is read.
TEST_F(DxfHostileInput, RecordsOfNoTypeAreReadAsUnknownOnes) {
    const Acad::ErrorStatus es = read("records-of-no-type-in-every-section.dxf");
    ASSERT_TRUE(es == Acad::eOk || es == Acad::eDxfPartiallyRead) << es;
    EXPECT_EQ(modelSpaceClasses(), (std::vector<std::wstring>{L"AcDbProxyEntity", L"AcDbLine", L"AcDbProxyEntity"}));
}

// An object of a class the host does not know is kept as its record's text, so one whose
// record the reader refuses, or whose groups a drawing file could not keep (a group code
// of five digits), is left out: kept, every file saved from the drawing would hold them
// again. Its neighbours of unknown classes are kept.
TEST_F(DxfHostileInput, AnObjectOfAnUnknownClassThatIsRefusedIsLeftOut) {
    const struct {
        const char* refusedGroups;
        const char* problem;
    } cases[] = {
        {" 11\n20.0\n 21\n60.0\n 31\n4E400\n", "line 29: the REFUSEDKIND record could not be read (eOutOfRange)"},
        {"31000\n1\n", "line 29: the REFUSEDKIND record is left out: its groups cannot be kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusedGroups);
        AcDbDatabase read(false);
        const std::string dxf =
            "  0\nSECTION\n  2\nOBJECTS\n  0\nDICTIONARY\n  5\nC\n330\n0\n100\nAcDbDictionary\n  3\nKEPT\n350\n2A\n"
            "  3\nREFUSED\n350\n2B\n  0\nKEPTKIND\n  5\n2A\n330\nC\n 40\n2.5\n"
            "  0\nREFUSEDKIND\n  5\n2B\n330\nC\n" +
            std::string(c.refusedGroups) + "  0\nENDSEC\n  0\nEOF\n";
        ASSERT_EQ(hostReadDxfText(&read, dxf), Acad::eDxfPartiallyRead);
        const std::string problem = winWideToUtf8(hostDrawingFileProblem());
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        const std::string written = hostDxfText(&read);
        EXPECT_NE(written.find("KEPTKIND"), std::string::npos);
        EXPECT_EQ(written.find("REFUSEDKIND"), std::string::npos);
        AcDbDatabase back(false);
        EXPECT_EQ(hostReadDxfText(&back, written), Acad::eOk) << winWideToUtf8(hostDrawingFileProblem());
        std::string drawing;
        ASSERT_EQ(hostWriteDrawing(&read, drawing), Acad::eOk);
        AcDbDatabase drawingBack(false);
        EXPECT_EQ(hostReadDrawing(&drawingBack, drawing), Acad::eOk) << winWideToUtf8(hostDrawingFileProblem());
    }
}

// A handle among an entity's common groups is passed over as at the record's start, where
// the writer puts it: what the groups after it hold is read either way (a proxy's linetype
// the file does not have refuses it, as it does when saved and read again).
TEST_F(DxfHostileInput, AHandleAmongAnEntitysCommonGroupsReadsAsAtItsStart) {
    const std::string proxy = "  0\nSECTION\n  2\nENTITIES\n  0\nFOOENT\n310\n003F\n  5\n33\n  6\nNOSUCHTYPE\n"
                              "  0\nENDSEC\n  0\nEOF\n";
    ASSERT_EQ(hostReadDxfText(db, proxy), Acad::eDxfPartiallyRead);
    const std::string problem = winWideToUtf8(hostDrawingFileProblem());
    EXPECT_NE(problem.find("the FOOENT record could not be read (eUndefinedLineType)"), std::string::npos) << problem;
    EXPECT_TRUE(modelSpaceClasses().empty());

    AcDbDatabase lines(false);
    const std::string line = "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n100\nAcDbEntity\n  8\nEDGES\n  5\n2A\n 62\n3\n"
                             "100\nAcDbLine\n 10\n0\n 20\n0\n 30\n0\n 11\n4\n 21\n0\n 31\n0\n  0\nENDSEC\n  0\nEOF\n";
    ASSERT_EQ(hostReadDxfText(&lines, line), Acad::eOk) << winWideToUtf8(hostDrawingFileProblem());
    const auto* ms = AcDbBlockTableRecord::cast(lines.modelSpaceId().stub()->object());
    ASSERT_EQ(ms->hostEntityIds().size(), 1u);
    const auto* read = AcDbLine::cast(ms->hostEntityIds().front().stub()->object());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->colorIndex(), 3);
    EXPECT_EQ(std::wstring(hostRecordName(read->layerId(), L"")), L"EDGES");
    EXPECT_EQ(read->handle().value(), 0x2Au);
    EXPECT_DOUBLE_EQ(read->endPoint().x, 4.0);
}

// A proxy whose filed values name an object of another kind (here its text graphic's layer
// is another proxy) is left out once the file is read, on a locked layer too: kept, the
// drawing file saved from it would not read back.
TEST_F(DxfHostileInput, AProxyOnALockedLayerWhoseDataNamesAnotherKindIsLeftOut) {
    const std::string dxf = fuzzRegressionInput("module_dxf", "proxy-on-a-locked-layer-data-naming-a-proxy-as-its-layer.dxf");
    ASSERT_EQ(hostReadDxfText(db, dxf), Acad::eDxfPartiallyRead);
    const std::string problem = winWideToUtf8(hostDrawingFileProblem());
    EXPECT_NE(problem.find("line 101: the ACAD_PROXY_ENTITY record is left out: its entity data names objects of another kind"),
              std::string::npos)
        << problem;
    std::string drawing;
    ASSERT_EQ(hostWriteDrawing(db, drawing), Acad::eOk);
    AcDbDatabase back(false);
    EXPECT_EQ(hostReadDrawing(&back, drawing), Acad::eOk) << winWideToUtf8(hostDrawingFileProblem());
}

// Multiline text whose numbers are finite but whose size is not (a height near the largest
// real over a long line or several lines, a huge line spacing over two lines) is left out
// and named, so that the drawing read can be saved as a drawing file; its neighbours are
// read.
TEST_F(DxfHostileInput, MultilineTextWhoseSizeOverflowsIsLeftOut) {
    const struct {
        const char* groups;  // height, line spacing, contents
    } cases[] = {
        {" 40\n1e308\n  1\nABCDEF\n"},
        {" 40\n6e307\n  1\nA\\PB\\PC\n"},
        {" 40\n1.0\n 44\n1e308\n  1\nA\\PB\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.groups);
        AcDbDatabase read(false);
        const std::string dxf = "  0\nSECTION\n  2\nENTITIES\n  0\nMTEXT\n  5\n2A\n100\nAcDbEntity\n  8\n0\n100\nAcDbMText\n"
                                " 10\n0\n 20\n0\n 30\n0\n" +
                                std::string(c.groups) +
                                "  0\nLINE\n  5\n2B\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n 10\n0\n 20\n0\n 30\n0\n"
                                " 11\n1\n 21\n0\n 31\n0\n  0\nENDSEC\n  0\nEOF\n";
        ASSERT_EQ(hostReadDxfText(&read, dxf), Acad::eDxfPartiallyRead);
        const std::string problem = winWideToUtf8(hostDrawingFileProblem());
        EXPECT_NE(problem.find("line 5: the MTEXT record could not be read (eOutOfRange)"), std::string::npos) << problem;
        const auto* ms = AcDbBlockTableRecord::cast(read.modelSpaceId().stub()->object());
        ASSERT_EQ(ms->hostEntityIds().size(), 1u);
        EXPECT_TRUE(AcDbLine::cast(ms->hostEntityIds().front().stub()->object()));
        std::string drawing;
        ASSERT_EQ(hostWriteDrawing(&read, drawing), Acad::eOk) << winWideToUtf8(hostDrawingFileProblem());
    }
    // The same numbers in text whose size stays finite are read.
    AcDbDatabase fits(false);
    const std::string dxf = "  0\nSECTION\n  2\nENTITIES\n  0\nMTEXT\n  5\n2A\n100\nAcDbEntity\n  8\n0\n100\nAcDbMText\n"
                            " 10\n0\n 20\n0\n 30\n0\n 40\n1e308\n 44\n1e308\n  1\nA\n  0\nENDSEC\n  0\nEOF\n";
    ASSERT_EQ(hostReadDxfText(&fits, dxf), Acad::eOk) << winWideToUtf8(hostDrawingFileProblem());
    std::string drawing;
    EXPECT_EQ(hostWriteDrawing(&fits, drawing), Acad::eOk) << winWideToUtf8(hostDrawingFileProblem());
}

}  // namespace
