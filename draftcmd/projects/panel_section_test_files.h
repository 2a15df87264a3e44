// The parameter files the panel-section commands read, as their outside dialogs leave
// them (thickness 3, fold length 25, inward folds; an empty section file), written into
// an install copy. Header only, for tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

inline void WritePanelSectionParameters(const std::filesystem::path& install) {
    auto write = [](const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    };
    write(install / "base" / "2017" / "DanBanCanShu" / "DanBanCanShu.prj",
          "[1#]\r\nZheBianFangXiang=\xc4\xda\r\nLvBanHouDu=3\r\nZheBianChangDu=25\r\nZhuangTai=1\r\n"
          "E1_A0=100\r\nE1_L0=200\r\n");
    write(install / "base" / "2017" / "DanBanJieMian" / "Dlg" / "shuju" / "test1.prj", "");
}
