// The ENTITIES section written in batches on worker threads: the text must be byte for
// byte what one thread writes, whatever the batch size and thread count, for every entity
// kind the host writes, including those the main thread writes in their place (a module's
// entities with their graphics, proxies, solids, dimensions) and those kept from a file.
// The same for the objects of the own drawing file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>

#include "db/db.h"
#include "db/dims/dimension_kinds.h"
#include "db/entities/entities.h"
#include "db/files/drawing_file.h"
#include "db/files/drawing_file_io.h"
#include "db/files/dxf_file.h"
#include "db/test_marker_entity.h"
#include "db/testing/regression_inputs.h"
#include "win/code_pages.h"
#include "win/test_folder.h"

namespace {

constexpr DxfEntityBatching kOneThread{std::numeric_limits<size_t>::max(), 1024, 0};

// With HOST_TEST_DXF_BATCHES=<entities per batch> in the environment, every save of the
// test program takes the threaded path (for runs of the DXF tests under a thread
// checker).
class ThreadedSavesEverywhere : public ::testing::Environment {
public:
    void SetUp() override {
        if (const char* batch = std::getenv("HOST_TEST_DXF_BATCHES"))
            hostSetDxfEntityBatching({1, static_cast<size_t>(std::max(1, std::atoi(batch))), 3});
    }
};
[[maybe_unused]] ::testing::Environment* const threadedSaves =
    ::testing::AddGlobalTestEnvironment(new ThreadedSavesEverywhere);

// Where two texts first differ, for a readable failure.
std::string firstDifference(const std::string& a, const std::string& b) {
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    if (at == a.size() && at == b.size()) return "same";
    const size_t from = at > 80 ? at - 80 : 0;
    return "first difference at byte " + std::to_string(at) + " of " + std::to_string(a.size()) + " and " +
           std::to_string(b.size()) + ":\n---\n" + a.substr(from, 160) + "\n---\n" + b.substr(from, 160);
}

class DxfEntityBatches : public ::testing::Test {
protected:
    void SetUp() override {
        registerTestMarker();
        before = hostSetDxfEntityBatching(kOneThread);
    }
    void TearDown() override { hostSetDxfEntityBatching(before); }

    static std::string textWith(AcDbDatabase* db, const DxfEntityBatching& batching) {
        hostSetDxfEntityBatching(batching);
        return hostDxfText(db);
    }

    static AcDbObjectId append(AcDbDatabase*, AcDbObjectId space, AcDbEntity* entity) {
        AcDbBlockTableRecord* btr = nullptr;
        AcDbObjectId id;
        EXPECT_EQ(acdbOpenObject(btr, space, AcDb::kForWrite), Acad::eOk);
        EXPECT_EQ(btr->appendAcDbEntity(id, entity), Acad::eOk);
        btr->close();
        entity->close();
        return id;
    }

    static AcDbObjectId addRecord(AcDbDatabase* db, AcDbObjectId tableId, AcDbSymbolTableRecord* record) {
        AcDbSymbolTable* table = nullptr;
        AcDbObjectId id;
        EXPECT_EQ(acdbOpenObject(table, tableId, AcDb::kForWrite), Acad::eOk);
        EXPECT_EQ(table->add(id, record), Acad::eOk);
        table->close();
        return id;
    }

    // A block with a circle and an attribute definition.
    static AcDbObjectId addMarkBlock(AcDbDatabase* db) {
        auto* block = new AcDbBlockTableRecord();
        block->setName(L"MARK");
        const AcDbObjectId id = addRecord(db, db->blockTableId(), block);
        auto* circle = new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2.0);
        block->appendAcDbEntity(circle);
        circle->close();
        auto* definition = new AcDbAttributeDefinition(AcGePoint3d(-1, -0.5, 0), L"1", L"NO", L"Item number");
        block->appendAcDbEntity(definition);
        definition->close();
        block->close();
        return id;
    }

    // Rounds of every entity kind in model space, a few in paper space, with extended
    // data, an erased entity and a long MTEXT among them.
    static void fill(AcDbDatabase* db, int rounds) {
        auto* layer = new AcDbLayerTableRecord();
        layer->setName(L"轮廓线");
        layer->setColorIndex(2);
        addRecord(db, db->layerTableId(), layer);
        layer->close();
        auto* app = new AcDbRegAppTableRecord();
        app->setName(L"_BATCH_TEST");
        addRecord(db, db->regAppTableId(), app);
        app->close();
        const AcDbObjectId mark = addMarkBlock(db);
        const AcDbObjectId ms = db->modelSpaceId(), ps = db->paperSpaceId();
        for (int round = 0; round < rounds; ++round) {
            const double x = 200.0 * round, y = std::sin(round) * 1e3;
            auto* line = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 10.125, y + 5.0 / 3.0, 0));
            line->setLayer(L"轮廓线");
            resbuf* data = acutBuildList(1001, L"_BATCH_TEST", 1000, L"零件", 1040, 0.1 * round, 1070, round, 0);
            if (round % 3 == 0) line->setXData(data);
            acutRelRb(data);
            append(db, ms, line);
            const AcDbObjectId erased = append(db, ms, new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 1, 0)));
            AcDbEntity* reopened = nullptr;
            ASSERT_EQ(acdbOpenObject(reopened, erased, AcDb::kForWrite), Acad::eOk);
            reopened->erase();
            reopened->close();
            append(db, ms, new AcDbCircle(AcGePoint3d(x + 5, y, 0), AcGeVector3d::kZAxis, 3.0 + round));
            append(db, ms, new AcDbArc(AcGePoint3d(x + 5, y, 0), 4.0, 0.25, 2.5 + round * 0.01));
            append(db, ms,
                   new AcDbEllipse(AcGePoint3d(x + 20, y, 0), AcGeVector3d::kZAxis, AcGeVector3d(4, 1, 0), 0.5, 0.2, 4.0));
            auto* lw = new AcDbPolyline();
            lw->addVertexAt(0, AcGePoint2d(x, 20), 0.4, 0.5, 0.5);
            lw->addVertexAt(1, AcGePoint2d(x + 10, 20), 0.0, 0.5, 1.0);
            lw->addVertexAt(2, AcGePoint2d(x + 10, 30));
            lw->setClosed(true);
            append(db, ms, lw);
            AcGePoint3dArray pts;
            for (double dx : {0.0, 4.0, 8.0}) pts.append(AcGePoint3d(x + dx, 40 + dx / 3, 0));
            append(db, ms, new AcDb2dPolyline(AcDb::k2dSimplePoly, pts, 0.0, Adesk::kTrue));
            append(db, ms, new AcDb3dPolyline(AcDb::k3dSimplePoly, pts));
            append(db, ms, new AcDbPoint(AcGePoint3d(x + 30, 30, 0)));
            append(db, ms,
                   new AcDbSolid(AcGePoint3d(x + 40, 0, 0), AcGePoint3d(x + 44, 0, 0), AcGePoint3d(x + 40, 3, 0),
                                 AcGePoint3d(x + 44, 3, 0)));
            append(db, ms,
                   new AcDbFace(AcGePoint3d(x + 50, 0, 0), AcGePoint3d(x + 54, 0, 1), AcGePoint3d(x + 54, 4, 2),
                                AcGePoint3d(x + 50, 4, 1)));
            append(db, ms, new AcDbText(AcGePoint3d(x, 60, 0), L"直径%%c20 AB", AcDbObjectId::kNull, 2.5, 0.1 * round));
            auto* mtext = new AcDbMText();
            mtext->setLocation(AcGePoint3d(x, 70, 0));
            mtext->setWidth(30.0);
            mtext->setContents(round == 0 ? std::wstring(600, L'要').c_str() : L"{\\H1.5x;技术要求}\\P1. 未注圆角R2");
            append(db, ms, mtext);
            auto* reference = new AcDbBlockReference(AcGePoint3d(x + 60, 60, 0), mark);
            reference->setRotation(0.3);
            AcDbBlockTableRecord* msRecord = nullptr;
            ASSERT_EQ(acdbOpenObject(msRecord, ms, AcDb::kForWrite), Acad::eOk);
            ASSERT_EQ(msRecord->appendAcDbEntity(reference), Acad::eOk);
            msRecord->close();
            reference->appendAttribute(new AcDbAttribute(AcGePoint3d(x + 58, 59, 0), L"12", L"NO"));
            reference->close();
            auto* hatch = new AcDbHatch();
            hatch->setPattern(AcDbHatch::kPreDefined, round % 2 ? L"SOLID" : L"ANSI31");
            AcGePoint2dArray corners;
            for (auto [cx, cy] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}})
                corners.append(AcGePoint2d(x + 90 + cx, cy));
            AcGeDoubleArray bulges;
            for (double b : {0.0, 0.3, 0.0, 0.0}) bulges.append(b);
            hatch->appendLoop(AcDbHatch::kExternal, corners, bulges);
            hatch->evaluateHatch();
            append(db, ms, hatch);
            AcGePoint3dArray fit;
            for (double dx : {0.0, 3.0, 6.0, 9.0, 12.0}) fit.append(AcGePoint3d(x + dx, 90 + std::sin(dx), 0));
            append(db, ms, new AcDbSpline(fit));
            auto* xline = new AcDbXline();
            xline->setBasePoint(AcGePoint3d(x + 120, 0, 0));
            xline->setUnitDir(AcGeVector3d(1, 1, 0).normal());
            append(db, ms, xline);
            auto* ray = new AcDbRay();
            ray->setBasePoint(AcGePoint3d(x + 130, 0, 0));
            ray->setUnitDir(AcGeVector3d(0, 1, 0));
            append(db, ms, ray);
            append(db, ms,
                   new AcDbRotatedDimension(0.0, AcGePoint3d(x, 100, 0), AcGePoint3d(x + 25 + round, 100, 0),
                                            AcGePoint3d(x, 110, 0)));
            append(db, ms,
                   new AcDbAlignedDimension(AcGePoint3d(x, 120, 0), AcGePoint3d(x + 20, 135, 0), AcGePoint3d(x, 140, 0)));
            auto* marker = new TestMarker();
            marker->setLabel(L"标记");
            marker->setNumber(round);
            marker->setPosition(AcGePoint3d(x + 150, 0, 0));
            append(db, ms, marker);
            auto* proxy = new AcDbProxyEntity();
            proxy->hostSetOriginal(L"AcDbForeign", L"FOREIGN", L"Some application", 1);
            AcDbVoidPtrArray graphics;
            graphics.append(new AcDbLine(AcGePoint3d(x + 110, 0, 0), AcGePoint3d(x + 115, 5, 0)));
            proxy->hostSetGraphics(graphics);
            append(db, ms, proxy);
            if (round % 4 == 0) {
                auto* box = new AcDb3dSolid();
                ASSERT_EQ(box->createBox(2, 4, 6), Acad::eOk);
                append(db, ms, box);
            }
            append(db, ps, new AcDbLine(AcGePoint3d(0, round, 0), AcGePoint3d(100, round, 0)));
            append(db, ps, new AcDbText(AcGePoint3d(10, round, 0), L"图纸", AcDbObjectId::kNull, 3.5, 0));
        }
    }

    DxfEntityBatching before;
};

// Batches of one entity to many, on one to eight threads: the text is the one thread's,
// for a drawing made here and for the same drawing read back from its file (proxies and
// the module's entities then as a file keeps them).
TEST_F(DxfEntityBatches, TheTextIsTheSameAsOneThreadWrites) {
    AcDbDatabase made(true);
    fill(&made, 30);
    const std::string madeText = textWith(&made, kOneThread);
    AcDbDatabase readBack(false);
    ASSERT_EQ(hostReadDxfText(&readBack, madeText), Acad::eOk);
    const std::string readBackText = textWith(&readBack, kOneThread);
    ASSERT_NE(readBackText.find("ACAD_PROXY_ENTITY"), std::string::npos);
    ASSERT_NE(readBackText.find("DIMENSION"), std::string::npos);

    const struct {
        size_t batchEntities;
        unsigned threads;
    } cases[] = {{1, 1}, {1, 8}, {3, 2}, {7, 4}, {64, 3}, {100000, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE("batches of " + std::to_string(c.batchEntities) + " on " + std::to_string(c.threads) + " threads");
        for (AcDbDatabase* db : {&made, &readBack}) {
            const std::string& expected = db == &made ? madeText : readBackText;
            const std::string text = textWith(db, {1, c.batchEntities, c.threads});
            EXPECT_TRUE(text == expected) << firstDifference(text, expected);
        }
    }
}

// A save to a file takes the same path and writes the same bytes.
TEST_F(DxfEntityBatches, AFileSavedInBatchesHoldsTheSameText) {
    AcDbDatabase db(true);
    fill(&db, 40);
    const std::string expected = textWith(&db, kOneThread);
    TestFolder folder;
    const std::string path = folder.native() + "/batches.dxf";
    hostSetDxfEntityBatching({1, 5, 4});
    ASSERT_EQ(db.dxfOut(std::wstring(path.begin(), path.end()).c_str()), Acad::eOk);
    std::ifstream file(path, std::ios::binary);
    const std::string saved{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(saved == expected) << firstDifference(saved, expected);
}

// Below the threshold the drawing is written by one thread; the text is the same either
// way, and a drawing without entities writes an empty section.
TEST_F(DxfEntityBatches, SmallAndEmptyDrawings) {
    AcDbDatabase empty(true);
    const std::string emptyText = textWith(&empty, kOneThread);
    EXPECT_EQ(textWith(&empty, {1, 4, 2}), emptyText);
    EXPECT_NE(emptyText.find("ENTITIES\n  0\nENDSEC"), std::string::npos);
    AcDbDatabase small(true);
    fill(&small, 2);
    const std::string smallText = textWith(&small, kOneThread);
    EXPECT_EQ(textWith(&small, {1000000, 4, 2}), smallText);
    EXPECT_EQ(textWith(&small, {1, 4, 2}), smallText);
}

// The own drawing file's objects take batches of the same kinds: its bytes are one
// thread's for the drawing made here and for it read back from its own file (proxies and
// the module's entities with their graphics then as a file keeps them); an object holding
// a number that is not finite fails the write, named as one thread names it.
TEST_F(DxfEntityBatches, TheOwnDrawingFileIsTheSameAsOneThreadWrites) {
    const DrawingFileBatching oneThread{std::numeric_limits<size_t>::max(), 1024, 0};
    const DrawingFileBatching before = hostSetDrawingFileBatching(oneThread);
    auto drawingWith = [](AcDbDatabase* db, const DrawingFileBatching& batching) {
        hostSetDrawingFileBatching(batching);
        std::string bytes;
        EXPECT_EQ(hostWriteDrawing(db, bytes), Acad::eOk);
        return bytes;
    };
    AcDbDatabase made(true);
    fill(&made, 30);
    const std::string madeBytes = drawingWith(&made, oneThread);
    AcDbDatabase readBack(false);
    ASSERT_EQ(hostReadDrawing(&readBack, madeBytes), Acad::eOk);
    const std::string readBackBytes = drawingWith(&readBack, oneThread);

    const struct {
        size_t batchObjects;
        unsigned threads;
    } cases[] = {{1, 1}, {1, 8}, {3, 2}, {7, 4}, {64, 3}, {100000, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE("batches of " + std::to_string(c.batchObjects) + " on " + std::to_string(c.threads) + " threads");
        for (AcDbDatabase* db : {&made, &readBack}) {
            const std::string& expected = db == &made ? madeBytes : readBackBytes;
            const std::string bytes = drawingWith(db, {1, c.batchObjects, c.threads});
            EXPECT_TRUE(bytes == expected) << firstDifference(bytes, expected);
        }
    }

    const double nan = std::numeric_limits<double>::quiet_NaN();
    append(&made, made.modelSpaceId(), new AcDbLine(AcGePoint3d(nan, 0, 0), AcGePoint3d(1, 0, 0)));
    append(&made, made.modelSpaceId(), new AcDbPoint(AcGePoint3d(0, nan, 0)));
    std::wstring oneThreadProblem;
    for (const DrawingFileBatching& batching : {oneThread, DrawingFileBatching{1, 3, 4}}) {
        hostSetDrawingFileBatching(batching);
        std::string bytes;
        EXPECT_EQ(hostWriteDrawing(&made, bytes), Acad::eFilerError);
        EXPECT_TRUE(bytes.empty());
        if (oneThreadProblem.empty()) oneThreadProblem = hostDrawingFileProblem();
        EXPECT_EQ(hostDrawingFileProblem(), oneThreadProblem);
    }
    EXPECT_NE(winWideToUtf8(oneThreadProblem).find("AcDbLine object"), std::string::npos);
    hostSetDrawingFileBatching(before);
}

// Damaged drawings of the fuzzing regressions (entities that insert their own block,
// vertices of the wrong kind, refused records) read and written again.
TEST_F(DxfEntityBatches, DamagedDrawingsReadBackAreWrittenTheSame) {
    const char* source = std::getenv("SUITE_SOURCE_DIR");
    const std::filesystem::path folder = std::filesystem::path(source ? source : ".") / "fuzz/regressions/dxf";
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << folder << " is missing";
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        AcDbDatabase db(false);
        if (hostReadDxfText(&db, fuzzRegressionInput("dxf", name)) != Acad::eOk) continue;
        ++read;
        const std::string expected = textWith(&db, kOneThread);
        const std::string text = textWith(&db, {1, 1, 2});
        EXPECT_TRUE(text == expected) << firstDifference(text, expected);
    }
    EXPECT_GT(read, 5);
}

}  // namespace
