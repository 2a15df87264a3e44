// The data model through cadhost with an install copy and both modules: a balloon's row
// made through ZRV_CreateDoRevTableRow, the captions of a missing table, the erase upkeep,
// MKZRVDIM and TestPickGB on a nut of a DXF fixture made by python3-ezdxf; the saved DXF
// read back by python3-ezdxf.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/frame/cadhost_transcript.h"
#include "db/testing/python_check.h"

namespace {

namespace fs = std::filesystem;

TEST(PartlistRowsCadhost, ABalloonsRowTheUpkeepAndTheTestEntries) {
    // Works on a copy of the install folder, which also takes the fixture drawing and the saved
    // DXF, and checks twice: first what the cadhost run printed, then what the saved drawing
    // holds.
    const fs::path install = copyInstallFolder();
    const std::string parts = (install / "parts.dxf").string();
    const PythonCheckRun made = runPythonCheck(SourceFile("partlist/model/testdata/make_fixture_drawing.py"), {parts});
    if (made.ezdxfMissing()) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(made.code, 0) << made.output;
    const std::string dxf = (install / "rows.dxf").string();
    // The script runs on the opened fixture and the result is saved to dxf, which the second
    // Python script reads further down.
    const CadhostOutcome run = runCadhostWith(install, SourceText("partlist/model/testdata/rows_of_a_balloon.scr"),
                                              {"--open", parts, "--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;

    // Only the text between the two markers is searched, so cells printed elsewhere in the run
    // can't satisfy the checks. A cell reads title, value, width, alignment and show flag; the
    // last three match the standard columns, as 序号|8|1|序号|1 gives 8.0000|1|1, and a cell without a
    // value shows NULL.
    const std::string row = transcriptBetween(run.output, "<row>", "<end row>");
    for (const char* cell : {"{[序号]|3|8.0000|1|1}", "{[代号]|A1|40.0000|0|1}", "{[名称]|轴|44.0000|0|1}",
                             "{[数量]|2|8.0000|0|1}", "{[材料]|NULL|38.0000|0|1}", "{[备注]|NULL|20.0000|0|1}"})
        EXPECT_NE(row.find(cell), std::string::npos) << cell << "\n" << row;
    EXPECT_NE(row.find("(1 . \"_ZRV_REG_TABLEROW\")"), std::string::npos) << row;
    EXPECT_NE(run.output.find("<captions nil>"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("<row after erase gone>"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Handle="), std::string::npos) << run.output;
    // The same nut is picked twice between these markers: the first pick prints its data, the
    // second NONE.
    const std::string picks = transcriptBetween(run.output, "<mk done>", "<end>");
    EXPECT_NE(picks.find("名称:螺母M10  代号:GB/T 6170  单重:0.011  数量:4"), std::string::npos) << picks;
    EXPECT_NE(picks.find(" NONE"), std::string::npos) << "the same nut a second time\n" << picks;

    // The DXF lies inside the install copy, so it has to be read before the folder is removed. The
    // removal comes before the assertion because a failed ASSERT leaves the test at once.
    const PythonCheckRun read = runPythonCheck(SourceFile("partlist/model/rows_dxf_check.py"), {dxf});
    fs::remove_all(install);
    ASSERT_EQ(read.code, 0) << read.output;
    EXPECT_EQ(read.output.find("[代号]=A1"), std::string::npos) << "the first balloon and its row are gone\n"
                                                               << read.output;
    EXPECT_NE(read.output.find("DOREV|{4|0|||[名称]=套|}"), std::string::npos) << read.output;
    EXPECT_NE(read.output.find("ROW|4|{[序号]|4|8.0000|1|1}{[代号]|NULL|40.0000|0|1}{[名称]|套|44.0000|0|1}"),
              std::string::npos)
        << read.output;
    EXPECT_NE(read.output.find("DOREV|{1|0|||[代号]=a@@[名称]=b@@[材料]=c@@[数量]=1@@[单重]=10@@[总重]=10@@[备注]=d|}"),
              std::string::npos)
        << read.output;

    // The flat bar's weights are those of the rule database, as sqlite3 reads it.
    const std::string database = std::string(std::getenv("SUITE_INSTALL_DIR")) + "/support/MatWeight.mdb";
    // The expected weight is queried with the sqlite3 program, apart from the code under test.
    // Thickness 5 and width 40 belong to the bar named 扁钢5x40.
    const std::string query = "sqlite3 '" + database + "' 'select Weight from BianGang where T=5 and B=40'";
    std::string weight;
    if (FILE* pipe = popen(query.c_str(), "r")) {
        char line[64] = {};
        if (fgets(line, sizeof line, pipe)) weight = line;
        pclose(pipe);
    }
    // This must stop the test, since std::stod below throws on an empty string. The newline that
    // fgets keeps does no harm, as stod stops at it.
    ASSERT_FALSE(weight.empty()) << "sqlite3 reads the rule database";
    char unit[64], total[64];
    // Three decimals, as FillItemWeights writes them; the factor 2 in the total is the 数量 of the
    // expected text.
    snprintf(unit, sizeof unit, "[单重]=%.3f@@", std::stod(weight));
    snprintf(total, sizeof total, "[总重]=%.3f@@", std::stod(weight) * 2);
    EXPECT_NE(read.output.find(std::string("DOREV|{7|0|||[名称]=扁钢5x40@@[数量]=2@@") + unit + total + "[备注]=|}"),
              std::string::npos)
        << read.output;
    EXPECT_NE(read.output.find("ROW|7|"), std::string::npos) << read.output;
    EXPECT_NE(read.output.find("ROW|1|"), std::string::npos) << "MKZRVDIM's balloon gets its row too\n" << read.output;
    EXPECT_NE(run.output.find("请点取一个起点(明细表右下角点):150,0"), std::string::npos) << run.output;
}

}  // namespace
