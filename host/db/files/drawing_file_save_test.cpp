// Saving the own drawing file to disk: the file is written in parts as it is made, with
// the number of values put in its place at the head last; it holds exactly the bytes of
// the drawing made whole. The file it replaces becomes the backup; a save that fails
// leaves the target, and its backup, as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "db/db.h"
#include "db/entities/entities.h"
#include "db/files/drawing_file.h"
#include "win/test_folder.h"

namespace {

void append(AcDbDatabase& db, AcDbEntity* entity) {
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(ms->appendAcDbEntity(entity), Acad::eOk);
    entity->close();
    ms->close();
}

size_t modelSpaceCount(AcDbDatabase& db) {
    AcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    const size_t n = ms ? ms->hostEntityIds().size() : 0;
    if (ms) ms->close();
    return n;
}

// Enough entities for a file of several parts, texts among them.
TEST(DrawingFileSave, AFileOfManyPartsHoldsTheBytesOfTheWholeDrawing) {
    AcDbDatabase db(true);
    for (int i = 0; i < 30000; ++i) {
        const double x = i % 300, y = i / 300;
        if (i % 3 == 2) append(db, new AcDbText(AcGePoint3d(x, y, 0), (L"零件 " + std::to_wstring(i)).c_str()));
        else append(db, new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 0.5, y + 0.25, 0)));
    }
    std::string whole;
    ASSERT_EQ(hostWriteDrawing(&db, whole), Acad::eOk);
    ASSERT_GT(whole.size(), size_t(3) << 20);

    TestFolder dir;
    ASSERT_EQ(db.saveAs(dir.path(L"many.dwg").c_str(), false), Acad::eOk);
    EXPECT_TRUE(bytesOf(dir.native() + "/many.dwg") == whole);
    EXPECT_EQ(entriesIn(dir.native()), 1u);

    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dir.path(L"many.dwg").c_str()), Acad::eOk);
    EXPECT_EQ(modelSpaceCount(back), 30000u);
}

// A save with a backup keeps the file it replaces, whole, as the backup (here a file of
// several parts, copied in parts), and replaces an older backup.
TEST(DrawingFileSave, TheFileReplacedBecomesTheBackup) {
    TestFolder dir;
    std::string old;
    for (int i = 0; old.size() < (size_t(5) << 19); ++i) old += "old drawing " + std::to_string(i) + "\n";
    std::ofstream(dir.native() + "/drawing.dwg", std::ios::binary) << old;
    std::ofstream(dir.native() + "/drawing.bak") << "older backup";
    AcDbDatabase db(true);
    append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    ASSERT_EQ(db.saveAs(dir.path(L"drawing.dwg").c_str(), true), Acad::eOk);
    EXPECT_TRUE(bytesOf(dir.native() + "/drawing.bak") == old);
    std::string whole;
    ASSERT_EQ(hostWriteDrawing(&db, whole), Acad::eOk);
    EXPECT_TRUE(bytesOf(dir.native() + "/drawing.dwg") == whole);
    EXPECT_EQ(entriesIn(dir.native()), 2u);
}

// An object holding a number the reader would refuse fails the save: the file on disk
// and its backup stay as they were, and no new file is left beside them.
TEST(DrawingFileSave, AFailedSaveLeavesTheTargetAndItsBackup) {
    TestFolder dir;
    const std::string target = dir.native() + "/drawing.dwg";
    std::ofstream(target) << "old drawing";
    std::ofstream(dir.native() + "/drawing.bak") << "old backup";
    AcDbDatabase db(true);
    for (int i = 0; i < 20000; ++i) append(db, new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0)));
    append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(std::numeric_limits<double>::infinity(), 0, 0)));
    EXPECT_EQ(db.saveAs(dir.path(L"drawing.dwg").c_str(), true), Acad::eFilerError);
    EXPECT_EQ(bytesOf(target), "old drawing");
    EXPECT_EQ(bytesOf(dir.native() + "/drawing.bak"), "old backup");
    EXPECT_EQ(entriesIn(dir.native()), 2u);
}

}  // namespace
