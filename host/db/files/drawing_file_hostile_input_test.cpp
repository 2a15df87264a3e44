// Damaged drawing files, kept as the fuzzing regression inputs (fuzz/regressions/drawing):
// the reader refuses them with the reason, and the writers never follow an id whose
// object is missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "db/db.h"
#include "db/db_stub.h"
#include "db/files/drawing_file.h"
#include "db/files/drawing_file_io.h"
#include "db/files/dxf_file.h"
#include "db/tables/symbol_table.h"
#include "win/code_pages.h"

namespace {

std::string regressionInput(const std::string& name) {
    const char* source = std::getenv("SUITE_SOURCE_DIR");
    std::ifstream in(std::string(source ? source : ".") + "/fuzz/regressions/drawing/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(DrawingFileHostileInput, ATableListingARecordTheFileLacksIsRefused) {
    const std::string bytes = regressionInput("table-lists-a-record-that-is-not-there.dwg");
    ASSERT_FALSE(bytes.empty());
    AcDbDatabase db(false);
    EXPECT_EQ(hostReadDrawing(&db, bytes), Acad::eDwgObjectImproperlyRead);
    EXPECT_EQ(winWideToUtf8(hostDrawingFileProblem()), "its LAYER table lists a record that is not in the file");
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
