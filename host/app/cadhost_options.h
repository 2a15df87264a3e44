// The command line of cadhost:
//   cadhost [--install DIR] [--open FILE] [--script FILE] [--save FILE.dxf]
//           [--png FILE] [--svg FILE] [--pdf FILE] [--keep-going]
//   cadhost --help | -h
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
    bool help = false;  // --help or -h: print the usage and do nothing else
    bool keepGoing = false;  // --keep-going: run the whole script and write the files despite failures
};

// The options, or nullopt with *error set for an unknown option or a missing value.
std::optional<CadhostOptions> parseCadhostOptions(int argc, const char* const* argv, std::wstring* error);
// The one-line synopsis (printed after a bad command line) and the whole help text
// (options, where the program is built, exit statuses).
extern const char* const kCadhostUsage;
extern const char* const kCadhostHelp;
