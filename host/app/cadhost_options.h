// The command line of cadhost:
//   cadhost [--install DIR] [--open FILE] [--script FILE] [--save FILE.dxf]
//           [--png FILE] [--svg FILE] [--pdf FILE]
#pragma once

#include <optional>
#include <string>

struct CadhostOptions {
    std::wstring installFolder;  // "" when not given
    std::wstring openFile;
    std::wstring scriptFile;
    std::wstring saveFile;
    std::wstring pngFile;
    std::wstring svgFile;
    std::wstring pdfFile;
};

// The options, or nullopt with *error set for an unknown option or a missing value.
std::optional<CadhostOptions> parseCadhostOptions(int argc, const char* const* argv, std::wstring* error);
extern const char* const kCadhostUsage;
