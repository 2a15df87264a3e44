// The balloon settings the parts-list cadhost checks run with (standard class and table,
// balloons with their rows, class 甲 with its table) and a second table definition,
// written into an install copy in GBK as the suite keeps its settings. Header only, for
// tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "win/code_pages.h"

inline void WriteBalloonCheckSettings(const std::filesystem::path& install) {
    const std::wstring text =
        L"[DimDoRev]\r\nClassName=<标准>\r\nTableName=<标准>\r\niDoRevStyle=1\r\nShowXH=1\r\nCreateTable=1\r\n"
        L"CreateDetail=0\r\nXHNums=1\r\nCalWeightBit=2\r\n[DoRevTableSet]\r\nBorderStyle=1\r\n"
        L"[DoRevClassDefine]\r\nClass0=甲|甲表\r\n";
    std::filesystem::create_directories(install / "UserDef" / "UserData");
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary) << winWideToAnsi(text);
}

// The table definition 两列 beside the standard one: the columns 序号 and 备注.
inline void WriteTwoColumnTable(const std::filesystem::path& install) {
    const std::filesystem::path tables = install / "UserDef" / "UserData" / "MingXiBiao";
    std::filesystem::create_directories(tables);
    std::ofstream(tables / "两列.tbl", std::ios::binary)
        << winWideToAnsi(L"[TableDefine]\r\nTableName=两列\r\nRowHeight=5.5\r\nTextHeight=3.5\r\nColumnNums=2\r\n"
                         L"[ColumnDefine]\r\nColDef1=序号|10|1|序号|1\r\nColDef2=备注|30|0|备注|1\r\n");
}
