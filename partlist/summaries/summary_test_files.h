// The assembly folder the summary checks run on, written into an install copy: the folder
// "Pump" with its authored summary file as the summary program's active path, the page
// layouts and the drawing catalogue's table definition, in GBK as the suite keeps its
// settings. Header only, for tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "app/install_copy_fixture.h"
#include "win/code_pages.h"
#include "win/file_system.h"

inline void WriteSummaryFolder(const std::filesystem::path& install) {
    namespace fs = std::filesystem;
    auto writeAnsi = [](const fs::path& file, const std::wstring& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << winWideToAnsi(text);
    };
    const std::wstring folder = winPathFromNative((install / "Pump").string());
    fs::create_directories(install / "Pump");
    std::ofstream(install / "Pump" / "Pump.xml", std::ios::binary) << SourceText("partlist/summaries/testdata/Pump.xml");
    writeAnsi(install / "support" / "HuiZongBiao" / "Summator.ini", L"[Summator]\r\nActivePath=" + folder + L"\r\n");
    const fs::path userData = install / "UserDef" / "UserData";
    writeAnsi(userData / "HuiZongBiao.ini", L"[零件汇总]\r\nFileTitleMain=A3.dwg\r\nFileTitleOther=A3.dwg\r\n");
    writeAnsi(userData / "ZRVKavel.ini",
              L"[TableLayout]\r\nFileTitleMain_out=A3\r\nFileTitleOther_out=A3\r\nFirstRow=3\r\nOtherRow=3\r\n");
    writeAnsi(userData / "MingXiBiao" / "图样目录.tbl",
              L"[TableDefine]\r\nTableName=图样目录\r\nRowHeight=7\r\nTextHeight=3.5\r\nColumnNums=5\r\n"
              L"[ColumnDefine]\r\nColDef1=序号|8|1|序号|1\r\nColDef2=图号|40|0||1\r\nColDef3=名称|50|0||1\r\n"
              L"ColDef4=幅面|10|1||1\r\nColDef5=自然张数|12|1||1\r\n");
}
