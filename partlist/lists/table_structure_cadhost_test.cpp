// The table-structure and row-style commands through cadhost with an install copy and
// both modules: C:ZrvVHDYMXB saves the standard table with row height 7 and restacks a
// three-row stack at y 0, 7 and 14; its edited 标准.tbl, read through iconv from GBK,
// holds the new height and the number column's width measured in the drawing;
// C:ZrvVHXGMXBYS restyles two picked rows and leaves a picked balloon alone; both
// dialogs are pictured.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "annocore/frame/annocore_module_fixture.h"
#include "db/testing/python_check.h"

namespace {

namespace fs = std::filesystem;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool IsPng(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    return in && std::string(signature + 1, 3) == "PNG";
}

TEST(TableStructureCadhost, TheDefinitionRestacksTheRowsAndTheRowStyleChangesOnlyRows) {
    const fs::path install = copyInstallFolder();
    const std::string script =
        Replaced(SourceText("partlist/lists/testdata/table_structure.scr"), "@FOLDER@", install.string());
    const std::string dxf = (install / "structure.dxf").string();
    const CadhostOutcome run = runCadhostWith(install, script, {"--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[Dialog] 明细表设置 closed with 1"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[Dialog] 明细表样式 closed with 1"), std::string::npos) << run.output;
    EXPECT_TRUE(IsPng(install / "dialog227.png"));
    EXPECT_TRUE(IsPng(install / "dialog337.png"));

    const fs::path table = install / "UserDef" / "UserData" / "MingXiBiao" / "标准.tbl";
    const std::string command = "iconv -f GBK -t UTF-8 '" + table.string() + "'";
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
        EXPECT_EQ(pclose(pipe), 0) << "iconv reads every byte as GBK";
    }
    EXPECT_NE(text.find("RowHeight=7.000000\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("TableName=标准\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("ColDef1=序号|25.4|1|序号|1\r\n"), std::string::npos) << "the measured width\n" << text;

    const PythonCheckRun read = runPythonCheck(SourceFile("partlist/lists/table_structure_dxf_check.py"), {dxf});
    fs::remove_all(install);
    if (read.ezdxfMissing()) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(read.code, 0) << read.output;
    EXPECT_NE(read.output.find("ROW|1|0|7|1|窄体\nROW|2|7|7|1|窄体\nROW|3|14|7|7|standard\n"), std::string::npos)
        << read.output;
    EXPECT_NE(read.output.find("DOREV|0|standard\nDOREV|0|standard\nDOREV|0|standard\n"), std::string::npos)
        << "the picked balloon keeps its colour and style\n"
        << read.output;
}

}  // namespace
