// Damaged drawing files, kept as the fuzzing regression inputs (fuzz/regressions/drawing):
// the reader refuses them with the reason, and the writers never follow an id whose
// object is missing.
#include <gtest/gtest.h>

#include <string>

#include "db/db.h"
#include "db/db_stub.h"
#include "db/dims/dims.h"
#include "db/entities/entities.h"
#include "db/files/drawing_file.h"
#include "db/files/drawing_file_io.h"
#include "db/files/dxf_file.h"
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
