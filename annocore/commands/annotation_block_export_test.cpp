// Exporting a drawing's annotations in their block form: the file saved afterwards holds
// block references in place of the annotations, and each step is logged.
#include "annocore/commands/annotation_block_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "ed/transcript.h"
#include "rx/rx_class.h"
#include "win/code_pages.h"
#include "win/full_disk_folder.h"

namespace {

using dimtest::DimEntityTest;

// The class names of the entities of a database's model space, in order.
std::wstring ModelSpaceClasses(AcDbDatabase* database) {
    AcDbBlockTable* table = nullptr;
    database->getBlockTable(table, AcDb::kForRead);
    AcDbBlockTableRecord* space = nullptr;
    table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead);
    table->close();
    std::wstring classes;
    AcDbBlockTableRecordIterator* it = nullptr;
    space->newIterator(it);
    for (; !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        classes += std::wstring(entity->isA()->name()) + L" ";
        entity->close();
    }
    delete it;
    space->close();
    return classes;
}

TEST_F(DimEntityTest, ExportSavesTheDrawingWithBlockFormsInPlaceOfAnnotations) {
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    Make(dimtest::kBalloonRecord);
    Make(dimtest::kRowRecord);
    std::wstring unlisted = dimtest::kBalloonRecord;
    unlisted.replace(unlisted.find(L"_ZRV_REG_DOREV"), 14, L"NULL");
    Make(unlisted);
    const std::filesystem::path file = installCopy / "exported.dwg";
    ASSERT_EQ(working->saveAs(file.wstring().c_str()), Acad::eOk);

    ExportAnnotationsAsBlocks(working);

    AcDbDatabase read(false, true);
    ASSERT_EQ(read.readDwgFile(file.wstring().c_str()), Acad::eOk);
    EXPECT_EQ(ModelSpaceClasses(&read), L"CZRVDimEntity AcDbBlockReference AcDbBlockReference ")
        << "an annotation without a block form is kept";
    const std::string log = readFile(support() / "Reactor.txt");
    EXPECT_EQ(log,
              "\nCreate Insert 0\nCreate Insert 0\nCreate Insert NULL"
              "\nerase 0\nerase 0\nSave database es=0");
}

TEST_F(DimEntityTest, ExportOfADrawingWithoutAFileLogsAndChangesNothing) {
    AcDbDatabase unnamed(true, true);
    ExportAnnotationsAsBlocks(&unnamed);
    EXPECT_EQ(readFile(support() / "Reactor.txt").rfind("\ngetFileNameFromDb Error ", 0), 0u);
}

// On a full disk the log keeps what it held, and the export says once that it could not
// write it (the log leads to a file on the full disk).
TEST_F(DimEntityTest, ExportOnAFullDiskLeavesTheLogAndSaysSoOnce) {
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    Make(dimtest::kBalloonRecord);
    Make(dimtest::kRowRecord);
    const std::filesystem::path file = installCopy / "exported.dwg";
    ASSERT_EQ(working->saveAs(file.wstring().c_str()), Acad::eOk);
    FullDiskFolder disk;
    // A whole page, so that each new line needs room the disk has not.
    const std::string old = "\n" + std::string(4095, 'e');
    std::ofstream(disk.native() + "/Reactor.txt", std::ios::binary) << old;
    std::filesystem::remove(support() / "Reactor.txt");
    std::filesystem::create_symlink(disk.native() + "/Reactor.txt", support() / "Reactor.txt");
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    SCOPED_TRACE(disk.way());
    currentTranscript().clear();

    ExportAnnotationsAsBlocks(working);

    EXPECT_EQ(readFile(disk.native() + "/Reactor.txt"), old);
    const std::wstring said = currentTranscript().text();
    const size_t first = said.find(L"无法写入文件");
    EXPECT_NE(first, std::wstring::npos) << winWideToUtf8(said);
    EXPECT_EQ(said.find(L"无法写入文件", first + 1), std::wstring::npos) << "once for the whole export";
    std::filesystem::remove(support() / "Reactor.txt");
}

}  // namespace
