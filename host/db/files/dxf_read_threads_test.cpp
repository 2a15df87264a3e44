// A DXF text read on several threads (split in parts, its entities' records split and
// read ahead) makes the drawing one thread makes: the same DXF text and drawing file
// written back, the same problems named, for drawings of every entity kind, files of
// other writers, damaged files and records whose reading depends on the records before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "db/db.h"
#include "db/entities/entities.h"
#include "db/files/drawing_file.h"
#include "db/files/drawing_file_io.h"
#include "db/files/dxf_file.h"
#include "db/testing/regression_inputs.h"

namespace {

constexpr size_t kNever = std::numeric_limits<size_t>::max();

struct Read {
    Acad::ErrorStatus status = Acad::eOk;
    std::wstring problem;
    std::string text;  // written back
    std::string drawing;  // the own drawing file's bytes (every value of every object)
};

Read readWith(const std::string& dxf, const DxfReadThreads& threads) {
    const DxfReadThreads before = hostSetDxfReadThreads(threads);
    AcDbDatabase db(false);
    Read read;
    read.status = hostReadDxfText(&db, dxf);
    read.problem = hostDrawingFileProblem();
    hostSetDxfReadThreads(before);
    if (read.status == Acad::eOk || read.status == Acad::eDxfPartiallyRead) {
        read.text = hostDxfText(&db);
        hostWriteDrawing(&db, read.drawing);
    }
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

// Entity records that the reader's thread and the workers could read differently: names
// of layers, linetypes and styles the file lacks (a layer is made by the first entity
// that names it, in the file's order), a complex entity closed by the entity after it, a
// text whose alignment point is left out, values no object holds, extended data of a
// registered and of an unknown application, handles that name nothing or twice the same,
// paper space. Round k varies the names, so that some are new and some made before.
std::string awkwardRecords(int k) {
    const std::string n = std::to_string(k % 5), h = std::to_string(1000 + k);
    std::string records =
        "  0\nLINE\n  8\nNEW_" + n + "\n 10\n1\n 20\n2\n 30\n0\n 11\n3\n 21\n4\n 31\n0\n"
        "  0\nTEXT\n  8\nTXT_" + n + "\n  7\nNO_STYLE\n 10\n5\n 20\n6\n 30\n0\n 40\n2.5\n  1\nT" + n + "\n 72\n1\n"
        "  0\nTEXT\n 10\n5\n 20\n6\n 30\n0\n 40\n2.5\n  1\nAB\n 72\n2\n 11\n9\n 21\n9\n 31\n0\n"
        "  0\nTEXT\n 10\n7\n 20\n" + n + "\n 30\n0\n 40\n2.5\n  1\nCD\n 72\n1\n"
        "  0\nPOLYLINE\n 66\n1\n 70\n0\n  0\nVERTEX\n 10\n0\n 20\n0\n  0\nVERTEX\n 10\n1\n 20\n" + n + "\n"
        "  0\nLWPOLYLINE\n  8\nNEW_" + n + "\n 90\n2\n 70\n1\n 10\n0\n 20\n0\n 10\n" + n + "\n 20\n1\n 42\n0.5\n"
        "  0\nLINE\n  5\nABC" + h + "\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n"
        "1001\nACAD\n1000\nkept " + n + "\n1001\nNO_APP\n1070\n3\n"
        "  0\nCIRCLE\n  5\nABC" + h + "\n330\nFFFFF\n 67\n1\n 10\n0\n 20\n0\n 40\n" + n + "\n"
        "  0\nPOINT\n330\n1F\n 10\n1\n 20\n1\n 30\n1\n"
        "  0\nELLIPSE\n 10\n0\n 20\n0\n 30\n0\n 11\n2\n 21\n0\n 31\n0\n 40\n0.5\n 41\n0\n 42\n6.28\n"
        "  0\nSPLINE\n 70\n8\n 71\n3\n 72\n8\n 73\n4\n 40\n0\n 40\n0\n 40\n0\n 40\n0\n 40\n1\n 40\n1\n"
        " 40\n1\n 40\n1\n 10\n0\n 20\n0\n 10\n1\n 20\n1\n 10\n2\n 20\n0\n 10\n3\n 20\n1\n"
        "  0\nSOLID\n 10\n0\n 20\n0\n 11\n1\n 21\n0\n 12\n0\n 22\n1\n 13\n1\n 23\n1\n";
    if (k % 25 == 0) {
        records += "  0\nCIRCLE\n  6\nNO_LINETYPE\n 10\n0\n 20\n0\n 40\n1\n"
                   "  0\nARC\n 10\n0\n 20\n0\n 40\n1e999\n 50\n0\n 51\n90\n"
                   "  0\nLINE\n  8\n*bad\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n";
    }
    return records;
}

// A made drawing with rounds of those records before its own entities.
std::string drawingWithAwkwardRecords(int rounds) {
    std::string dxf = madeDrawing(100);
    const size_t entities = dxf.find("ENTITIES\n");
    std::string records;
    for (int k = 0; k < rounds; ++k) records += awkwardRecords(k);
    dxf.insert(entities + std::string("ENTITIES\n").size(), records);
    return dxf;
}

// Lines each with a long extended data: records of about 2 kB, which the records split
// ahead take in batches of fewer records than those of short records.
std::string longRecords(int count) {
    AcDbDatabase db(true);
    for (int i = 0; i < count; ++i) {
        auto* line = new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0));
        resbuf* data = acutBuildList(1001, L"ACAD", 0);
        resbuf* tail = data;
        for (int k = 0; k < 60; ++k, tail = tail->rbnext)
            tail->rbnext = acutBuildList(1000, (L"第" + std::to_wstring(i) + L"行的说明 " + std::to_wstring(k)).c_str(), 0);
        line->setXData(data);
        acutRelRb(data);
        append(&db, line);
    }
    return hostDxfText(&db);
}

TEST(DxfReadThreads, TheDrawingIsTheOneThreadsRead) {
    std::vector<std::pair<std::string, std::string>> files = {{"made", madeDrawing(700)},
                                                              {"awkward", drawingWithAwkwardRecords(120)},
                                                              {"long records", longRecords(300)}};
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
        if (name == "awkward") {
            // Read, but for the records no object holds.
            EXPECT_EQ(expected.status, Acad::eDxfPartiallyRead);
        }
        for (const DxfReadThreads& threads : threaded) {
            SCOPED_TRACE(std::to_string(threads.threads) + " threads");
            const Read read = readWith(dxf, threads);
            EXPECT_EQ(read.status, expected.status);
            EXPECT_EQ(read.problem, expected.problem);
            EXPECT_TRUE(read.text == expected.text) << firstDifference(read.text, expected.text);
            EXPECT_TRUE(read.drawing == expected.drawing) << firstDifference(read.drawing, expected.drawing);
        }
    }
}

}  // namespace
