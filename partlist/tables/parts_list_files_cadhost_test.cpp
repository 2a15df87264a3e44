// The editors' exports through cadhost on a copy of the install folder, the modules
// loaded as the host loads them: the editor's parts-list file of an empty list read back
// through iconv from GBK, and the general dialog's workbook with a name holding a quote
// read by python3-openpyxl.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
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

// What the command prints, its exit status kept apart.
std::string Output(const std::string& command, int& status) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    status = pclose(pipe);
    return output;
}

TEST(PartsListFilesCadhost, AnEmptyListExportsTheTagAndTheTitlesInGbk) {
    if (!fs::exists("/usr/bin/iconv")) GTEST_SKIP() << "iconv is missing";
    const fs::path install = copyInstallFolder();
    const std::string script =
        Replaced(SourceText("partlist/tables/testdata/files_empty_list.scr"), "@FOLDER@", install.string());
    const CadhostOutcome run = runCadhostWith(install, script);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[保存明细表文件] 完成。"), std::string::npos) << run.output;
    int status = -1;
    const std::string text = Output("/usr/bin/iconv -f GBK -t UTF-8 '" + (install / "empty.mxb").string() + "'", status);
    fs::remove_all(install);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(text, "zervanomxb20051\r\n序号\t代号\t名称\t数量\t材料\t单重\t总重\t备注\r\n");
}

TEST(PartsListFilesCadhost, TheGeneralDialogsWorkbookKeepsAQuotedName) {
    const fs::path install = copyInstallFolder();
    const std::string script =
        Replaced(SourceText("partlist/tables/testdata/files_general_workbook.scr"), "@FOLDER@", install.string());
    const CadhostOutcome run = runCadhostWith(install, script);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[保存为Excel文档] 完成。"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(install / "general.xls"));
    const PythonCheckRun read =
        runPythonCheck(SourceFile("shared/spreadsheet/testdata/read_xlsx.py"), {(install / "general.xlsx").string()});
    fs::remove_all(install);
    if (read.code == 77) GTEST_SKIP() << "openpyxl is missing";
    ASSERT_EQ(read.code, 0) << read.output;
    EXPECT_EQ(read.output,
              "SHEET|zrvmxb\nCELL|1|1|str|序号\nCELL|1|2|str|代号\nCELL|1|3|str|名称\nCELL|1|4|str|数量\n"
              "CELL|1|5|str|材料\nCELL|1|6|str|单重\nCELL|1|7|str|总重\nCELL|1|8|str|备注\n"
              "CELL|2|1|str|1\nCELL|2|3|str|O'Neil\nCELL|2|4|str|2\n");
}

}  // namespace
