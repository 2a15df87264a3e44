// C:TH2ZRV through cadhost on a DXF fixture made here: "TH_TOLERANCEENT" proxies (a class
// entry, one and three rows, two leader vertices) become host leaders and feature
// control frames that python3-ezdxf reads with their GD&T codes and "%%v" separators; a
// proxy whose data lacks its marker stays; U takes the whole conversion back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "annocore/frame/annocore_module_fixture.h"
#include "db/db.h"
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

class THConversionCadhost : public InstallCopyTest {};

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
