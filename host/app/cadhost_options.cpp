// Reading cadhost's command line.
#include "app/cadhost_options.h"

#include <cstring>
#include <utility>

#include "win/code_pages.h"

const char* const kCadhostUsage =
    "usage: cadhost [--install DIR] [--open FILE] [--script FILE] [--save FILE.dxf] [--png FILE] [--svg FILE] "
    "[--pdf FILE]\n";

std::optional<CadhostOptions> parseCadhostOptions(int argc, const char* const* argv, std::wstring* error) {
    CadhostOptions options;
    const std::pair<const char*, std::wstring CadhostOptions::*> valueOptions[] = {
        {"--install", &CadhostOptions::installFolder}, {"--open", &CadhostOptions::openFile},
        {"--script", &CadhostOptions::scriptFile},     {"--save", &CadhostOptions::saveFile},
        {"--png", &CadhostOptions::pngFile},           {"--svg", &CadhostOptions::svgFile},
        {"--pdf", &CadhostOptions::pdfFile},
    };
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        bool known = false;
        for (const auto& [name, member] : valueOptions) {
            if (std::strcmp(arg, name) != 0) continue;
            known = true;
            if (i + 1 >= argc) {
                if (error) *error = winUtf8ToWide(std::string(name)) + L" needs a value";
                return std::nullopt;
            }
            options.*member = winUtf8ToWide(argv[++i]);
        }
        if (!known) {
            if (error) *error = L"unknown option " + winUtf8ToWide(arg);
            return std::nullopt;
        }
    }
    return options;
}
