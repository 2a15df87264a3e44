// The summaries through cadhost on a copy of the install folder: an assembly folder with
// the authored summary file; its parts table laid out on pages by C:ZRVVHSCHZB and
// exploded, its drawing catalogue drawn on pages by C:TZML; the picture of dialog 359.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/frame/cadhost_transcript.h"
#include "win/code_pages.h"
#include "win/file_system.h"

namespace {

namespace fs = std::filesystem;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

void WriteAnsi(const fs::path& file, const std::wstring& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << winWideToAnsi(text);
}

TEST(SummariesCadhost, ASummaryTableAndTheDrawingCatalogueGoOnPages) {
    const fs::path install = copyInstallFolder();
    const std::wstring folder = winPathFromNative((install / "Pump").string());
    fs::create_directories(install / "Pump");
    std::ofstream(install / "Pump" / "Pump.xml", std::ios::binary) << SourceText("partlist/summaries/testdata/Pump.xml");
    WriteAnsi(install / "support" / "HuiZongBiao" / "Summator.ini", L"[Summator]\r\nActivePath=" + folder + L"\r\n");
    const fs::path userData = install / "UserDef" / "UserData";
    WriteAnsi(userData / "HuiZongBiao.ini", L"[零件汇总]\r\nFileTitleMain=A3.dwg\r\nFileTitleOther=A3.dwg\r\n");
    WriteAnsi(userData / "ZRVKavel.ini",
              L"[TableLayout]\r\nFileTitleMain_out=A3\r\nFileTitleOther_out=A3\r\nFirstRow=3\r\nOtherRow=3\r\n");
    WriteAnsi(userData / "MingXiBiao" / "图样目录.tbl",
              L"[TableDefine]\r\nTableName=图样目录\r\nRowHeight=7\r\nTextHeight=3.5\r\nColumnNums=5\r\n"
              L"[ColumnDefine]\r\nColDef1=序号|8|1|序号|1\r\nColDef2=图号|40|0||1\r\nColDef3=名称|50|0||1\r\n"
              L"ColDef4=幅面|10|1||1\r\nColDef5=自然张数|12|1||1\r\n");
    const std::string script =
        Replaced(Replaced(SourceText("partlist/summaries/testdata/summary_on_pages.scr"), "@FOLDER@",
                          winWideToUtf8(winPathFromNative(install.string()))),
                 "@NATIVE@", install.string());
    const std::string saved = (install / "summaries.dxf").string();
    const CadhostOutcome run = runCadhostWith(install, script, {"--save", saved});
    const bool picture = fs::exists(install / "dialog359.png") && fs::file_size(install / "dialog359.png") > 1000;
    if (picture)
        fs::copy_file(install / "dialog359.png", fs::path(std::getenv("SUITE_BINARY_DIR")) / "summary_table_dialog.png",
                      fs::copy_options::overwrite_existing);
    fs::remove_all(install);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(picture);
    // Three data rows and one empty row, two a page: two pages, every row exploded into one
    // block reference beside the two page borders.
    EXPECT_NE(run.output.find("<summary pages 2>"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("<summary rows 0>"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("<summary pieces 6>"), std::string::npos) << run.output;
    // The catalogue sheet and the three drawings, three a page: two more pages.
    EXPECT_NE(run.output.find("<catalogue rows 4>"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("<catalogue pages 4>"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("<page symbol nil>"), std::string::npos) << run.output;
}

}  // namespace
