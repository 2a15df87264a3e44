// Damaged drawing files, kept as the fuzzing regression inputs (fuzz/regressions/drawing):
// the reader refuses them with the reason, and the writers never follow an id whose
// object is missing.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "db/db.h"
#include "db/db_stub.h"
#include "db/dictionary.h"
#include "db/dims/dims.h"
#include "db/entities/entities.h"
#include "db/entities/proxy_entity.h"
#include "db/files/drawing_file.h"
#include "db/files/drawing_file_io.h"
#include "db/files/dxf_file.h"
#include "db/files/proxy_graphics.h"
#include "db/filers/dwg_tape_filer.h"
#include "db/proxy_object.h"
#include "db/tables/symbol_table.h"
#include "db/testing/regression_inputs.h"
#include "rx/rx_class.h"
#include "win/code_pages.h"

namespace {

std::string regressionInput(const std::string& name) { return fuzzRegressionInput("drawing", name); }

TEST(DrawingFileHostileInput, ATableListingARecordTheFileLacksIsRefused) {
    const std::string bytes = regressionInput("table-lists-a-record-that-is-not-there.dwg");
    ASSERT_FALSE(bytes.empty());
    AcDbDatabase db(false);
    EXPECT_EQ(hostReadDrawing(&db, bytes), Acad::eDwgObjectImproperlyRead);
    EXPECT_EQ(winWideToUtf8(hostDrawingFileProblem()), "its LAYER table lists a record that is not in the file");
}

// Counts, sizes, codes and kept text that the file does not back up, a block record no
// table lists, a reference to a block the file lacks, an attribute or SEQEND of a
// reference that is some other object, a vertex that a block lists and kept header text
// that is not whole DXF groups make it damaged: nothing is allocated for a declared size
// and nothing is kept.
TEST(DrawingFileHostileInput, DeclaredValuesTheFileDoesNotHoldAreRefused) {
    for (const char* name : {"polyline-declares-huge-vertex-count.dwg", "proxy-declares-huge-size.dwg",
                             "proxy-kept-text-ends-the-file.dwg", "dimstyle-setting-code-0.dwg",
                             "block-record-no-table-lists.dwg", "reference-to-a-block-not-in-the-file.dwg",
                             "number-not-finite.dwg", "integer-beyond-its-width.dwg", "block-holds-a-block-record.dwg",
                             "block-record-without-a-name.dwg", "sequence-end-that-is-a-table.dwg",
                             "attribute-that-is-a-table.dwg", "vertex-listed-by-a-block.dwg",
                             "kept-header-text-that-is-not-groups.dwg"}) {
        const std::string bytes = regressionInput(name);
        ASSERT_FALSE(bytes.empty()) << name;
        AcDbDatabase db(false);
        EXPECT_EQ(hostReadDrawing(&db, bytes), Acad::eDwgObjectImproperlyRead) << name;
    }
}

// Whether a read runs to its end in a child process whose address space is limited to
// 2 GB: room made for a count the file declares but does not hold ends the child.
bool ReadsWithinTwoGigabytes(const std::function<bool()>& read) {
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{2ull << 30, 2ull << 30};
        ::setrlimit(RLIMIT_AS, &limit);
        bool refused = false;
        try {
            refused = read();
        } catch (...) {
        }
        ::_exit(refused ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A record whose count of items (entities of a block, loops and points of a shape) is
// more than the values left is refused before any room is made for the items.
TEST(DrawingFileHostileInput, CountsBeyondTheValuesLeftAreRefusedBeforeAnyRoomIsMade) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "an address-space limit and the address sanitizer do not go together";
#endif
    AcDbBlockTableRecord written;
    written.setName(L"PART");
    DwgTapeFiler tape(AcDb::kFileFiler);
    ASSERT_EQ(written.dwgOutFields(&tape), Acad::eOk);
    auto& values = tape.values();
    auto count = std::find_if(values.rbegin(), values.rend(), [](const TapeValue& v) { return v.type == TapeValueType::Int32; });
    ASSERT_NE(count, values.rend());
    count->integer = 1'900'000'000;  // 15 GB of ids; the tape holds one value more
    EXPECT_TRUE(ReadsWithinTwoGigabytes([&] {
        tape.rewind();
        AcDbBlockTableRecord read;
        return read.dwgInFields(&tape) == Acad::eFilerError;
    }));
}

// Group 70 of a dimension, a polyline or a vertex that names another kind (with bits no
// kind uses) is settled to the kind of the object's class, so the DXF written from the
// drawing reads back with the same classes.
TEST(DrawingFileHostileInput, FlagsNamingAnotherKindAreSettledToTheObjectsOwn) {
    auto classesOf = [](AcDbDatabase& db) {
        std::vector<std::wstring> names;
        const auto* ms = AcDbBlockTableRecord::cast(db.modelSpaceId().stub()->object());
        for (const AcDbObjectId& id : ms->hostEntityIds()) {
            const auto* entity = AcDbEntity::cast(id.stub()->object());
            names.push_back(entity->isA()->name());
            AcDbObjectIdArray subs;
            entity->hostGetSubentityIds(subs);
            for (int i = 0; i < subs.length(); ++i) names.push_back(subs[i].stub()->object()->isA()->name());
        }
        return names;
    };
    for (const char* name : {"dimension-flags-name-another-kind.dwg", "polyline-and-vertex-flags-name-other-kinds.dwg"}) {
        SCOPED_TRACE(name);
        AcDbDatabase db(false);
        ASSERT_EQ(hostReadDrawing(&db, regressionInput(name)), Acad::eOk);
        AcDbDatabase back(false);
        ASSERT_EQ(hostReadDxfText(&back, hostDxfText(&db)), Acad::eOk) << winWideToUtf8(hostDrawingFileProblem());
        EXPECT_EQ(classesOf(back), classesOf(db));
    }
}

// Characters of a drawing file's text beyond Unicode are read as U+FFFD, so the DXF
// written from it is valid UTF-8.
TEST(DrawingFileHostileInput, TextBeyondUnicodeIsReadAsTheReplacementCharacter) {
    AcDbDatabase db(false);
    ASSERT_EQ(hostReadDrawing(&db, regressionInput("text-beyond-unicode.dwg")), Acad::eOk);
    const std::string dxf = hostDxfText(&db);
    EXPECT_NE(dxf.find("\xEF\xBF\xBD"), std::string::npos);
    EXPECT_EQ(winWideToUtf8(winUtf8ToWide(dxf)), dxf);  // decodes and encodes back unchanged
}

// Kept DXF text of a proxy that is not the groups of one record is not written as it is:
// the file keeps one end.
TEST(DrawingFileHostileInput, KeptTextThatWouldEndTheFileIsNotWritten) {
    AcDbDatabase db(true);
    auto* proxy = new AcDbProxyEntity();
    proxy->hostSetOriginal(L"FOOBAR", L"FOOBAR", L"", 0);
    proxy->hostSetOriginalDxf("  8\n0\n  0\nENDSEC\n  0\nEOF\n");
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(ms->appendAcDbEntity(proxy), Acad::eOk);
    proxy->close();
    ms->close();
    const std::string dxf = hostDxfText(&db);
    EXPECT_EQ(dxf.find("EOF"), dxf.rfind("EOF"));
    EXPECT_EQ(dxf.find("ENDSEC\n  0\nEOF"), dxf.rfind("ENDSEC\n  0\nEOF"));
    AcDbDatabase back(false);
    EXPECT_EQ(hostReadDxfText(&back, dxf), Acad::eOk);
}

// The DXF text a proxy keeps goes back into every DXF file saved from the drawing as it
// stands: in a drawing file, kept text the DXF reader would refuse (a record's start, a
// number that is none, for an object of an unknown class a value beyond its group's
// range) makes the file damaged, as do kept header variables of such text; what a DXF
// file gave reads back and saves as DXF again.
TEST(DrawingFileHostileInput, KeptDxfTextTheDxfReaderRefusesMakesTheFileDamaged) {
    const struct {
        bool entity;
        const char* kept;
        bool read;
    } cases[] = {
        {true, "100\nAcDbEntity\n  8\n0\n100\nAcDbFoo\n 40\n2.5\n 70\n7\n", true},
        {true, "100\nAcDbEntity\n  8\n0\n100\nAcDbFoo\n 40\n2.5x\n", false},
        {true, "100\nAcDbEntity\n  8\n0\n 40\n0\n  0\nEOF\n", false},
        {false, "330\nC\n 40\n2.5\n 70\n7\n", true},
        {false, "330\nC\n 40\n4E400.0\n", false},
        {false, "330\nC\n 40\n1e999\n", false},
        {false, "330\nC\n 70\n99999\n", false},
        {false, "330\nC\n 40\n0\n  0\nEOF\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        AcDbDatabase db(true);
        if (c.entity) {
            auto* proxy = new AcDbProxyEntity();
            proxy->hostSetOriginal(L"FooBar", L"FOOBAR", L"", 0);
            proxy->hostSetOriginalDxf(c.kept);
            AcDbBlockTableRecord* ms = nullptr;
            ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
            ASSERT_EQ(ms->appendAcDbEntity(proxy), Acad::eOk);
            proxy->close();
            ms->close();
        } else {
            auto* proxy = new AcDbProxyObject();
            proxy->hostSetOriginal(L"FOOBAR", c.kept);
            AcDbDictionary* nod = nullptr;
            ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
            AcDbObjectId id;
            ASSERT_EQ(nod->setAt(L"KEPT", proxy, id), Acad::eOk);
            proxy->close();
            nod->close();
        }
        std::string drawing;
        ASSERT_EQ(hostWriteDrawing(&db, drawing), Acad::eOk);
        AcDbDatabase back(false);
        const Acad::ErrorStatus read = hostReadDrawing(&back, drawing);
        if (!c.read) {
            EXPECT_NE(read, Acad::eOk);
            continue;
        }
        ASSERT_EQ(read, Acad::eOk) << winWideToUtf8(hostDrawingFileProblem());
        const std::string dxf = hostDxfText(&back);
        EXPECT_NE(dxf.find("FOOBAR"), std::string::npos);
        AcDbDatabase dxfBack(false);
        EXPECT_EQ(hostReadDxfText(&dxfBack, dxf), Acad::eOk) << winWideToUtf8(hostDrawingFileProblem());
    }
    // So do kept header variables whose numbers are none.
    AcDbDatabase db(true);
    db.hostSetKeptHeaderDxf("  9\n$FOOSETTING\n 40\n2.5x\n");
    std::string drawing;
    ASSERT_EQ(hostWriteDrawing(&db, drawing), Acad::eOk);
    AcDbDatabase back(false);
    EXPECT_EQ(hostReadDrawing(&back, drawing), Acad::eDwgObjectImproperlyRead);
}

// The writer writes no number its reader takes for damage. The graphics kept for a module
// entity whose numbers overflowed (a circle of infinite radius) are left out of its
// trailer; any other object holding a number that is not finite fails the write, with
// the object named, before anything is written.
TEST(DrawingFileHostileInput, NumbersTheReaderRefusesAreNeverWritten) {
    gi::RecordedPrimitive huge;
    huge.kind = gi::PrimitiveKind::Arc;
    huge.xAxis = AcGeVector3d(1e200, 1e200, 0);
    huge.yAxis = AcGeVector3d(-1e200, 1e200, 0);
    huge.sweep = 2 * 3.141592653589793;
    gi::RecordedPrimitive line;
    line.kind = gi::PrimitiveKind::Polyline;
    line.points = {{0, 0, 0}, {4, 0, 0}};
    AcDbLine owner(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    DwgTapeFiler tape(AcDb::kFileFiler);
    hostAppendProxyTrailer(&owner, {huge, line}, tape);
    EXPECT_TRUE(hostTapeRealsAreFinite(tape.values()));
    const std::optional<ProxyTrailer> trailer = hostFindProxyTrailer(tape);
    ASSERT_TRUE(trailer.has_value());
    EXPECT_EQ(tape.values()[trailer->graphicsAt].integer, 1) << "only the line is kept";

    AcDbDatabase db(true);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto* bad = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(nan, 0, 0));
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(ms->appendAcDbEntity(bad), Acad::eOk);
    bad->close();
    ms->close();
    std::string drawing;
    EXPECT_EQ(hostWriteDrawing(&db, drawing), Acad::eFilerError);
    EXPECT_TRUE(drawing.empty());
    EXPECT_NE(winWideToUtf8(hostDrawingFileProblem()).find("AcDbLine object"), std::string::npos)
        << winWideToUtf8(hostDrawingFileProblem());
}

// Adds the record under name to the table; its id, null when the table refused it.
AcDbObjectId addRecord(const AcDbObjectId& tableId, AcDbSymbolTableRecord* record, const wchar_t* name) {
    record->setName(name);
    AcDbObjectId id;
    AcDbSymbolTable* table = nullptr;
    if (acdbOpenObject(table, tableId, AcDb::kForWrite) != Acad::eOk) {
        delete record;
        return id;
    }
    if (table->add(id, record) == Acad::eOk)
        record->close();
    else
        delete record;
    table->close();
    return id;
}

// A proxy's values that name a handle of no object keep no handle there: an object made
// later at that handle (a record a reader makes for what a file lacks) is not named by
// them, so they still read back (here a linetype slot that would name a layer).
TEST(DrawingFileHostileInput, AProxyNamingNoObjectDoesNotNameWhatLaterTakesTheHandle) {
    AcDbDatabase source(true);
    const AcDbObjectId dashedId = addRecord(source.linetypeTableId(), new AcDbLinetypeTableRecord, L"DASHED");
    ASSERT_FALSE(dashedId.isNull());
    AcDbLine owner(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    owner.setDatabaseDefaults(&source);
    ASSERT_EQ(owner.setLinetype(dashedId), Acad::eOk);
    DwgTapeFiler tape(AcDb::kFileFiler, &source);
    ASSERT_EQ(owner.dwgOutFields(&tape), Acad::eOk);
    hostAppendProxyTrailer(&owner, {}, tape);

    AcDbDatabase db(true);
    ASSERT_EQ(db.hostStubAt(dashedId.handle().value()), nullptr);
    tape.setFilerType(AcDb::kFileFiler);
    tape.setDatabase(&db);
    tape.setIdTranslator([&db](const TapeValue& v) {
        AcDbStub* stub = v.integer ? db.hostStubAt(static_cast<uint64_t>(v.integer)) : nullptr;
        return AcDbObjectId(stub);
    });
    tape.rewind();
    AcDbProxyEntity proxy;
    ASSERT_EQ(proxy.hostReadOriginal(L"FOOBAR", tape), Acad::eOk);

    const AcDbObjectId laterId = addRecord(db.layerTableId(), new AcDbLayerTableRecord, L"LATER");
    ASSERT_EQ(laterId.handle().value(), dashedId.handle().value()) << "the layer takes the linetype's handle";
    EXPECT_TRUE(hostProxyValuesReadBack(&db, L"FOOBAR", proxy.hostOriginalValues(), proxy.hostOriginalValueCount(), true));
}

// A table entry whose object is gone is passed over by both writers.
TEST(DrawingFileHostileInput, WritersPassOverATableEntryWithoutItsObject) {
    AcDbDatabase db(true);
    AcDbSymbolTable* layers = nullptr;
    ASSERT_EQ(acdbOpenObject(layers, db.layerTableId(), AcDb::kForWrite), Acad::eOk);
    layers->hostAppendRecordId(AcDbObjectId(db.hostNewStub()));
    layers->close();

    const std::string dxf = hostDxfText(&db);
    EXPECT_NE(dxf.find("ENDTAB"), std::string::npos);
    AcDbDatabase back(false);
    EXPECT_EQ(hostReadDxfText(&back, dxf), Acad::eOk);
    std::string drawing;
    EXPECT_EQ(hostWriteDrawing(&db, drawing), Acad::eOk);
}

}  // namespace
