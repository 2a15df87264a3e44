// A DXF text read on several threads (split in parts, its entities' records split ahead)
// makes the drawing one thread makes: the same DXF text written back, the same problems
// named, for drawings of every entity kind, files of other writers and damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "db/db.h"
#include "db/entities/entities.h"
#include "db/files/drawing_file_io.h"
#include "db/files/dxf_file.h"
#include "db/testing/regression_inputs.h"

namespace {

constexpr size_t kNever = std::numeric_limits<size_t>::max();

struct Read {
    Acad::ErrorStatus status = Acad::eOk;
    std::wstring problem;
    std::string text;  // written back
};

Read readWith(const std::string& dxf, const DxfReadThreads& threads) {
    const DxfReadThreads before = hostSetDxfReadThreads(threads);
    AcDbDatabase db(false);
    Read read;
    read.status = hostReadDxfText(&db, dxf);
    read.problem = hostDrawingFileProblem();
    hostSetDxfReadThreads(before);
    if (read.status == Acad::eOk || read.status == Acad::eDxfPartiallyRead) read.text = hostDxfText(&db);
    return read;
}

// Where two texts first differ, for a readable failure.
std::string firstDifference(const std::string& a, const std::string& b) {
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    if (at == a.size() && at == b.size()) return "same";
    const size_t from = at > 80 ? at - 80 : 0;
    return "first difference at byte " + std::to_string(at) + ":\n---\n" + a.substr(from, 160) + "\n---\n" +
           b.substr(from, 160);
}

void append(AcDbDatabase* db, AcDbEntity* entity) {
    AcDbBlockTableRecord* btr = nullptr;
    ASSERT_EQ(acdbOpenObject(btr, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    btr->appendAcDbEntity(entity);
    btr->close();
    entity->close();
}

// Lines, circles, texts of several layers, polylines with bulges, extended data: many
// records, so that the records split ahead come in several batches.
std::string madeDrawing(int rounds) {
    AcDbDatabase db(true);
    for (int i = 0; i < rounds; ++i) {
        const double x = i * 1.25, y = -i / 3.0;
        auto* line = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 1, y + 2, 0.5));
        resbuf* data = acutBuildList(1001, L"ACAD", 1000, L"零件", 1040, 0.1 * i, 1070, i, 0);
        line->setXData(data);
        acutRelRb(data);
        append(&db, line);
        append(&db, new AcDbCircle(AcGePoint3d(x, y, 0), AcGeVector3d::kZAxis, 1.0 + i % 5));
        auto* text = new AcDbText(AcGePoint3d(x, y, 0), (L"T" + std::to_wstring(i) + L" 文字").c_str());
        append(&db, text);
        auto* polyline = new AcDbPolyline();
        for (unsigned k = 0; k < 4; ++k) polyline->addVertexAt(k, AcGePoint2d(x + k, y - k), k % 2 ? 0.5 : 0.0);
        polyline->setClosed(i % 2 == 0);
        append(&db, polyline);
    }
    return hostDxfText(&db);
}

TEST(DxfReadThreads, TheDrawingIsTheOneThreadsRead) {
    std::vector<std::pair<std::string, std::string>> files = {{"made", madeDrawing(700)}};
    const char* source = std::getenv("SUITE_SOURCE_DIR");
    for (const char* folder : {"host/db/files/foreign", "fuzz/regressions/dxf"}) {
        const std::filesystem::path path = std::filesystem::path(source ? source : ".") / folder;
        if (!std::filesystem::is_directory(path)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            std::ifstream in(entry.path(), std::ios::binary);
            files.emplace_back(entry.path().filename().string(),
                               std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
        }
    }
    ASSERT_GT(files.size(), 10u);
    const DxfReadThreads oneThread{kNever, kNever, 1};
    const DxfReadThreads threaded[] = {{0, 0, 1}, {0, 1, 3}, {1000, 100, 2}, {0, 0, 8}};
    for (const auto& [name, dxf] : files) {
        SCOPED_TRACE(name);
        const Read expected = readWith(dxf, oneThread);
        for (const DxfReadThreads& threads : threaded) {
            SCOPED_TRACE(std::to_string(threads.threads) + " threads");
            const Read read = readWith(dxf, threads);
            EXPECT_EQ(read.status, expected.status);
            EXPECT_EQ(read.problem, expected.problem);
            EXPECT_TRUE(read.text == expected.text) << firstDifference(read.text, expected.text);
        }
    }
}

}  // namespace
