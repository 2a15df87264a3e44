// InsertAttributedBlockFromFile: a drawing with two attribute definitions inserted as a
// scaled block whose attributes take their values from a settings section (a tag without
// a key stays empty); a missing drawing file is reported and inserts nothing; a value wider
// than its table cell is narrowed to keep 1 clear of the cell's walls.
#include "cogsheet/frame/attributed_block_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <map>
#include <memory>

#include "db/db.h"
#include "db/entities/attribute.h"
#include "db/entities/attribute_definition.h"
#include "db/entities/block_reference.h"
#include "db/entities/entities.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "win/file_system.h"

namespace {

// Runs the insertion functions against real drawing files written to a temporary folder. Each test
// gets a fresh document, whose database receives the block, and builds its source drawing through
// WriteDrawing, which saves a separate database to disk. The tests then open the returned
// reference, walk its attributes and compare text, place, width factor and extents by tag, so the
// order of the attributes does not matter.
class AttributedBlockFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The insertion works on the working database, so a document must exist before any test
        // body runs.
        acDocManager->createDocument(L"Drawing1.dwg");
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() / ("cogsheet_attblock_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        acDocManager->destroyAllDocuments();
        std::filesystem::remove_all(folder);
    }
    CString Path(const char* name) const { return winPathFromNative((folder / name).string()).c_str(); }

    // A drawing file of the entities that add() puts in its model space.
    template <typename Fill>
    CString WriteDrawing(const char* name, Fill fill) const {
        // The first argument builds a default drawing, so the model space opened below exists.
        auto drawing = std::make_unique<AcDbDatabase>(true, true);
        AcDbBlockTable* table = nullptr;
        drawing->getBlockTable(table, AcDb::kForRead);
        AcDbBlockTableRecord* space = nullptr;
        table->getAt(L"*Model_Space", space, AcDb::kForWrite);
        table->close();
        // fill hands each new entity to this callback, which appends it to the database and closes
        // it; the callers must not use or delete it afterwards.
        fill([&](AcDbEntity* entity) {
            space->appendAcDbEntity(entity);
            entity->close();
        });
        // Closed before saving, so that the file is written with no record still open for write.
        space->close();
        const CString path = Path(name);
        drawing->saveAs(path);
        return path;
    }

    // A drawing holding a line and the attribute definitions MODULE and TEETH.
    CString WriteTableDrawing() const {
        return WriteDrawing("齿轮表.dwg", [](auto add) {
            add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(40, 0, 0)));
            // The arguments are position, default text, tag and prompt; the values are looked up
            // by the third.
            add(new AcDbAttributeDefinition(AcGePoint3d(1, 1, 0), L"", L"MODULE", L"m"));
            add(new AcDbAttributeDefinition(AcGePoint3d(1, 6, 0), L"", L"TEETH", L"z"));
        });
    }

    // A table drawing of one row 7 high: cells 0..40 (a closed polyline's sides) and
    // 40..60 (a line), the definitions CODE and VALUE middle-centred in them, NOTE beside
    // the table.
    CString WriteCellDrawing() const {
        return WriteDrawing("cells.dwg", [](auto add) {
            auto* outline = new AcDbPolyline();
            for (const auto& [x, y] : {std::pair{0.0, 0.0}, {60.0, 0.0}, {60.0, 7.0}, {0.0, 7.0}})
                outline->addVertexAt(outline->numVerts(), AcGePoint2d(x, y));
            // Closing adds the side from (0, 7) back to (0, 0), which is the left wall of the CODE
            // cell; the four vertices alone give only three sides.
            outline->setClosed(true);
            add(outline);
            // This line is both the right wall of the first cell and the left wall of the second.
            add(new AcDbLine(AcGePoint3d(40, 0, 0), AcGePoint3d(40, 7, 0)));
            auto centred = [&](const wchar_t* tag, double x, double y) {
                auto* definition = new AcDbAttributeDefinition(AcGePoint3d(x, y, 0), L"", tag, tag);
                definition->setHeight(3.5);
                // The modes come before the alignment point, which applies only to text that is
                // not left-aligned on the baseline.
                definition->setHorizontalMode(AcDb::kTextCenter);
                definition->setVerticalMode(AcDb::kTextVertMid);
                definition->setAlignmentPoint(AcGePoint3d(x, y, 0));
                add(definition);
            };
            // The centres are the middles of the cells: (0 + 40) / 2 = 20 and (40 + 60) / 2 = 50,
            // at half the height of 7. NOTE at 90 lies beyond the last wall at 60.
            centred(L"CODE", 20, 3.5);
            centred(L"VALUE", 50, 3.5);
            centred(L"NOTE", 90, 3.5);
        });
    }

    std::filesystem::path folder;
};

TEST_F(AttributedBlockFileTest, AValueWiderThanItsCellIsNarrowedIntoIt) {
    const CString drawing = WriteCellDrawing();
    // 35 characters in the 38 units left between the margins allow about 1.09 each, far below the
    // text height of 3.5, so narrowing is needed.
    const std::wstring wide = L"GB/T 10095.1-2008 GB/T 10095.2-2008";
    CStringArray tags, values;
    for (const auto& [tag, value] : {std::pair{L"CODE", wide}, {L"VALUE", std::wstring(L"2")}, {L"NOTE", wide}}) {
        tags.Add(tag);
        values.Add(value.c_str());
    }
    const double scale = 2.0;
    const AcDbObjectId id = InsertBlockWithAttributes(drawing, tags, values, AcGePoint3d(100, 0, 0), scale);
    ASSERT_FALSE(id.isNull());
    AcDbBlockReference* reference = nullptr;
    ASSERT_EQ(acdbOpenObject(reference, id, AcDb::kForRead), Acad::eOk);
    std::map<std::wstring, std::pair<double, AcDbExtents>> shown;
    AcDbObjectIterator* it = reference->attributeIterator();
    for (; !it->done(); it->step()) {
        AcDbAttribute* attribute = nullptr;
        ASSERT_EQ(acdbOpenObject(attribute, it->objectId(), AcDb::kForRead), Acad::eOk);
        AcDbExtents extents;
        attribute->getGeomExtents(extents);
        // Tag, factor and extents are copied out while the attribute is still open.
        shown[attribute->tagConst()] = {attribute->widthFactor(), extents};
        attribute->close();
    }
    delete it;
    reference->close();
    ASSERT_EQ(shown.size(), 3u);
    const auto& [codeFactor, code] = shown[L"CODE"];
    EXPECT_LT(codeFactor, 1.0) << "narrowed";
    // In block units the cell runs from 0 to 40 and the text from 1 to 39. At x = 100 and scale 2
    // that becomes 102 to 178, so the margin scales with the block.
    EXPECT_NEAR(code.minPoint().x, 100 + scale * 1, 1e-6) << "1 clear of the left wall";
    EXPECT_NEAR(code.maxPoint().x, 100 + scale * 39, 1e-6) << "1 clear of the right wall";
    EXPECT_DOUBLE_EQ(shown[L"VALUE"].first, 1.0) << "a value that fits keeps its width";
    // The same long text as CODE, so only the missing cell explains the unchanged factor.
    EXPECT_DOUBLE_EQ(shown[L"NOTE"].first, 1.0) << "a value in no cell keeps its width";
}

TEST_F(AttributedBlockFileTest, ValuesComeFromTheSectionByTag) {
    const CString drawing = WriteTableDrawing();
    // TEETH is left out on purpose, to show that its attribute is still created, with empty text.
    std::ofstream(folder / "values.cfg") << "[Gear]\r\nMODULE=2.5\r\n";
    const AcDbObjectId id = InsertAttributedBlockFromFile(Path("values.cfg"), L"Gear", drawing, AcGePoint3d(10, 20, 0), 2.0);
    ASSERT_FALSE(id.isNull());
    AcDbBlockReference* reference = nullptr;
    ASSERT_EQ(acdbOpenObject(reference, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(reference->position(), AcGePoint3d(10, 20, 0));
    EXPECT_DOUBLE_EQ(reference->scaleFactors().sx, 2.0);
    AcDbBlockTableRecord* block = nullptr;
    ASSERT_EQ(acdbOpenObject(block, reference->blockTableRecord(), AcDb::kForRead), Acad::eOk);
    const ACHAR* name = nullptr;
    block->getName(name);
    // Compared before the block is closed, because this getName overload gives a pointer to the
    // record's own string.
    EXPECT_STREQ(name, L"齿轮表");
    block->close();
    std::map<std::wstring, std::wstring> values;
    std::map<std::wstring, AcGePoint3d> places;
    AcDbObjectIterator* it = reference->attributeIterator();
    for (; !it->done(); it->step()) {
        AcDbAttribute* attribute = nullptr;
        ASSERT_EQ(acdbOpenObject(attribute, it->objectId(), AcDb::kForRead), Acad::eOk);
        values[attribute->tagConst()] = attribute->textStringConst();
        places[attribute->tagConst()] = attribute->position();
        attribute->close();
    }
    delete it;
    reference->close();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[L"MODULE"], L"2.5");
    EXPECT_EQ(values[L"TEETH"], L"") << "a tag without a key stays empty";
    // The definition at (1, 6) goes to (10 + 2 * 1, 20 + 2 * 6) = (12, 32).
    EXPECT_EQ(places[L"TEETH"], AcGePoint3d(12, 32, 0)) << "placed with the block";
}

TEST_F(AttributedBlockFileTest, AMissingDrawingIsReported) {
    // values.cfg is not written here; the drawing file is looked for first, so no value is ever
    // read.
    const AcDbObjectId id = InsertAttributedBlockFromFile(Path("values.cfg"), L"Gear", Path("none.dwg"), AcGePoint3d(), 1.0);
    EXPECT_TRUE(id.isNull());
    EXPECT_NE(currentTranscript().text().find(L"\n无法找到文件...\n"), std::wstring::npos);
}

}  // namespace
