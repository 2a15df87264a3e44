// C:TH2ZRV through cadhost on fixtures made here: the add-on's balloons and row blocks in a
// drawing of the stand-in's own format (balloons merged, an orphan box and an unknown
// shape left, U restoring everything), and a DXF fixture of "TH_TOLERANCEENT" proxies (a class
// entry, one and three rows, two leader vertices) become host leaders and feature
// control frames that python3-ezdxf reads with their GD&T codes and "%%v" separators; a
// proxy whose data lacks its marker stays; U takes the whole conversion back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "annocore/commands/th_balloon_proxy_fixture.h"
#include "annocore/frame/annocore_module_fixture.h"
#include "db/db.h"
#include "db/entities/entities.h"
#include "db/entities/proxy_entity.h"
#include "db/files/dxf_file.h"
#include "db/testing/python_check.h"

namespace {

std::string Group(int code, const std::string& value) {
    char codeText[16];
    std::snprintf(codeText, sizeof codeText, "%3d\n", code);
    return codeText + value + "\n";
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// One proxy: its handle, leader from (x, 0) to (x + 10, 10), frame direction, rows of
// (characteristic, value, datum); without the marker when marked is false.
std::string ToleranceProxy(const char* handle, double x, double dx, double dy,
                           std::initializer_list<std::tuple<int, const char*, const char*>> rows, bool marked = true) {
    std::string e = "  0\nTH_TOLERANCEENT\n" + Group(5, handle) + Group(100, "AcDbEntity") + Group(8, "0") +
                    Group(76, "2");
    for (double px : {x, x + 10}) e += Group(10, Number(px)) + Group(20, Number(px - x)) + Group(30, "0.0");
    if (marked) e += Group(100, "TH_ToleranceEnt");
    e += Group(12, Number(dx)) + Group(22, Number(dy)) + Group(32, "0.0") + Group(94, std::to_string(rows.size())) +
         Group(99, "0");
    for (const auto& [characteristic, value, datum] : rows)
        e += Group(95, "1") + Group(306, value) + Group(303, datum) + Group(99, std::to_string(characteristic));
    return e;
}

std::string ForeignFixture() {
    AcDbDatabase source(true);
    std::string text = hostDxfText(&source);
    text.insert(text.find("CLASSES\n") + 8, "  0\nCLASS\n" + Group(1, "TH_TOLERANCEENT") + Group(2, "TH_ToleranceEnt") +
                                                Group(3, "TH add-on") + Group(90, "0") + Group(91, "3") +
                                                Group(280, "0") + Group(281, "1"));
    const std::string proxies = ToleranceProxy("F01", 0, 1, 0, {{9, "0.02", "A"}}) +
                                ToleranceProxy("F02", 100, 0, 1, {{1, "0.1", ""}}) +
                                ToleranceProxy("F03", 200, 1, 0, {{9, "0.02", "A"}, {14, "0.05", "B"}, {0, "0.1", ""}}) +
                                ToleranceProxy("F04", 300, 1, 0, {{9, "0.02", "A"}}, false);
    text.insert(text.find("  0\nENDSEC\n", text.find("ENTITIES\n")), proxies);
    return text;
}

// A drawing in the stand-in's own format with the add-on's balloon proxies (a balloon, a
// box stacked under it, an orphan box and a shape of two vertices) and two row blocks.
void AddTo(AcDbDatabase& db, AcDbEntity* entity) {
    AcDbBlockTableRecord* space = nullptr;
    acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
    space->appendAcDbEntity(entity);
    entity->close();
    space->close();
}

void AddBalloonProxy(AcDbDatabase& db, std::initializer_list<AcGePoint2d> points, bool head, const wchar_t* number,
                     AcGePoint3d textAt) {
    AddTo(db, NewTHBalloonProxy(points, head, number, textAt));
}

void AddRowBlocks(AcDbDatabase& db) {
    AcDbBlockTable* table = nullptr;
    db.getBlockTable(table, AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord();
    block->setName(L"PC_MXB_BLOCK");
    AcDbObjectId blockId;
    table->add(blockId, block);
    table->close();
    for (double x : {-100.0, -80.0, -40.0}) {
        auto* line = new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 8, 0));
        block->appendAcDbEntity(line);
        line->close();
    }
    auto* bottom = new AcDbLine(AcGePoint3d(-100, 0, 0), AcGePoint3d(0, 0, 0));
    block->appendAcDbEntity(bottom);
    bottom->close();
    block->close();
    for (const auto& [y, number, name] : {std::tuple{0.0, L"3", L"轴"}, std::tuple{8.0, L"4", L"套"}}) {
        auto* reference = new AcDbBlockReference(AcGePoint3d(0, y, 0), blockId);
        AcDbBlockTableRecord* space = nullptr;
        acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
        space->appendAcDbEntity(reference);
        space->close();
        for (const auto& [tag, text, x] : {std::tuple{L"序号", number, -90.0}, std::tuple{L"名称", name, -60.0}}) {
            auto* attribute = new AcDbAttribute(AcGePoint3d(x, y + 2, 0), text, tag);
            reference->appendAttribute(attribute);
            attribute->close();
        }
        reference->close();
    }
}

class THConversionCadhost : public InstallCopyTest {};

TEST_F(THConversionCadhost, BalloonProxiesAndRowBlocksAndTheirUndo) {
    const std::string fixture = File("foreign.dwg");
    {
        AcDbDatabase db(true);
        AddBalloonProxy(db, {{0, 50}, {10, 60}, {20, 60}}, true, L"3", {15, 62, 0});
        AddBalloonProxy(db, {{20, 60}, {20, 50}, {10, 50}}, false, L"4", {15, 52, 0});
        AddBalloonProxy(db, {{100, 50}, {110, 50}, {110, 40}}, false, L"9", {105, 45, 0});
        AddBalloonProxy(db, {{200, 50}, {210, 50}}, true, L"8", {205, 50, 0});
        AddRowBlocks(db);
        std::wstring path(fixture.begin(), fixture.end());
        ASSERT_EQ(db.saveAs(path.c_str()), Acad::eOk);
    }
    const std::string script =
        "(princ (list \"before\" (sslength (ssget \"X\"))))\n"
        "TH2ZRV\n"
        "(setq b (entlast))\n"
        "(princ (list \"after\" (sslength (ssget \"X\"))))\n"
        "U\n"
        "(princ (list \"undone\" (sslength (ssget \"X\"))))\n";
    const std::string converted = File("converted.dxf");
    const CadhostOutcome run = runCadhostWith(install, script, {"--open", fixture});
    ASSERT_EQ(run.status, 0) << run.output;
    // 4 proxies and 2 row blocks; then 2 rows, 1 balloon, the orphan box, the two-vertex
    // shape and the balloon-class and table-definition points; then all as before.
    EXPECT_NE(run.output.find("(before 6)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(after 7)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(undone 6)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Line[0]=(200 50)"), std::string::npos) << run.output;

    const CadhostOutcome saved = runCadhostWith(install, "TH2ZRV\n", {"--open", fixture, "--save", converted});
    ASSERT_EQ(saved.status, 0) << saved.output;
    const PythonCheckRun read = runPythonCheck(SourceFile("annocore/commands/th_conversion_dxf_check.py"), {converted});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    ASSERT_EQ(read.code, 0) << read.output;
    EXPECT_EQ(read.output,
              "ACAD_PROXY_ENTITY\nACAD_PROXY_ENTITY\nPOINT\nCZRVDimEntity\nCZRVDimEntity\nPOINT\nCZRVDimEntity\n");
}

TEST_F(THConversionCadhost, ToleranceProxiesBecomeLeadersAndFrames) {
    const std::string fixture = File("foreign.dxf");
    std::ofstream(fixture, std::ios::binary) << ForeignFixture();
    const std::string converted = File("converted.dxf");
    CadhostOutcome run = runCadhostWith(install, "TH2ZRV\n", {"--open", fixture, "--save", converted});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string undone = File("undone.dxf");
    run = runCadhostWith(install, "TH2ZRV\nU\n", {"--open", fixture, "--save", undone});
    ASSERT_EQ(run.status, 0) << run.output;

    const std::string check = SourceFile("annocore/commands/th_conversion_dxf_check.py");
    const PythonCheckRun read = runPythonCheck(check, {converted});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    ASSERT_EQ(read.code, 0) << read.output;
    // The frames' own layout (2.5 text, 5 a row) puts the rows of a three-row frame 5
    // apart, centred on the leader end; the quarter-turned one keeps its place.
    EXPECT_EQ(read.output,
              "TH_TOLERANCEENT\n"
              "POINT\n"
              "LEADER|vertices=(0,0);(10,10)\n"
              "TOLERANCE|at=(10,10)|dir=(1,0)|{\\Fgdt;j}%%v%%c0.02%%v%%vA%%v%%v\n"
              "LEADER|vertices=(100,0);(110,10)\n"
              "TOLERANCE|at=(110,10)|dir=(0,1)|{\\Fgdt;c}%%v%%c0.1%%v%%v%%v%%v\n"
              "LEADER|vertices=(200,0);(210,10)\n"
              "TOLERANCE|at=(210,15)|dir=(1,0)|{\\Fgdt;j}%%v%%c0.02%%v%%vA%%v%%v\n"
              "TOLERANCE|at=(210,10)|dir=(1,0)|%%v%%c0.05%%v%%vB%%v%%v\n"
              "TOLERANCE|at=(210,5)|dir=(1,0)|{\\Fgdt;u}%%v%%c0.1%%v%%v%%v%%v\n")
        << "the proxy without its marker stays; the others are erased";

    const PythonCheckRun back = runPythonCheck(check, {undone});
    ASSERT_EQ(back.code, 0) << back.output;
    EXPECT_EQ(back.output, "TH_TOLERANCEENT\nTH_TOLERANCEENT\nTH_TOLERANCEENT\nTH_TOLERANCEENT\n");
}

}  // namespace
