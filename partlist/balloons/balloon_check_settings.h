// The balloon settings the parts-list cadhost checks run with (standard class and table,
// balloons with their rows, class 甲 with its table), written into an install copy in
// GBK as the suite keeps its settings. Header only, for tests.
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
