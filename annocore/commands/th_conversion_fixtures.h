// Fixtures of another add-on's annotations for the conversion checks through cadhost: a
// DXF drawing of its tolerance frame proxies and a drawing in the stand-in's own format of
// its balloon proxies and row blocks. Header only, for tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <tuple>

#include "app/install_copy_fixture.h"
#include "db/db.h"
#include "db/files/dxf_file.h"
#include "db/testing/python_check.h"

namespace thfixture {

inline std::string Group(int code, const std::string& value) {
    char codeText[16];
    std::snprintf(codeText, sizeof codeText, "%3d\n", code);
    return codeText + value + "\n";
}

inline std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// One proxy: its handle, leader from (x, 0) to (x + 10, 10), frame direction, rows of
// (characteristic, value, datum); without the marker when marked is false.
inline std::string ToleranceProxy(const char* handle, double x, double dx, double dy,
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

inline std::string ForeignFixture() {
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

// The add-on's drawing in the stand-in's own format: its row blocks as python3-ezdxf
// writes them, with the balloon proxies of the fixture text added by the fixture writer.
// Empty with the reason when python3-ezdxf is missing.
inline std::string MakeForeignDrawing(const std::string& folder, std::string& missing) {
    const std::string rows = folder + "/th_rows.dxf";
    const std::string drawing = folder + "/foreign.dwg";
    const PythonCheckRun made = runPythonCheck(SourceFile("annocore/commands/th_row_blocks.py"), {rows});
    if (made.ezdxfMissing()) {
        missing = made.output;
        return "";
    }
    EXPECT_EQ(made.code, 0) << made.output;
    const std::string command = std::string("'") + LEGACY_FIXTURES_PATH + "' write --onto '" + rows + "' '" +
                                SourceFile("annocore/commands/testdata/th_balloons.fixture") + "' '" + drawing + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return drawing;
}

}  // namespace thfixture
