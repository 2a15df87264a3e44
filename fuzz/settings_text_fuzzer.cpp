// Fuzzing harness of the readers of settings text: the input is read as a profile (.ini)
// file, a .cfg settings file, a linetype (.lin) file and a tolerance table, and each
// reader's answers are used as their callers use them (lookups, a rewrite of a section,
// pattern lengths, deviations of every grade for a few sizes).
#include <string>
#include <vector>

#include "ads/commands/linetype_file.h"
#include "draftlib/cfg_text.h"
#include "fuzz_support.h"
#include "lispkit/tolerance_tables_kit.h"
#include "win/profile_document.h"
#include "win/text_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::prepareHost();
    const std::string bytes = fuzz::bytesOf(data, size);
    const std::wstring text = winDecodeText(bytes);

    ProfileDocument profile = ProfileDocument::parse(text);
    const std::vector<std::wstring> sections = profile.sectionNames();
    for (const std::wstring& section : sections) {
        if (auto keys = profile.keyNames(section)) {
            for (const std::wstring& key : *keys) profileUnquote(profile.rawValue(section, key).value_or(L""));
        }
        profile.setValue(section, L"Key", L"value");
    }
    if (!sections.empty()) profile.removeSection(sections.front());
    ProfileDocument::parse(profile.text());

    for (const std::wstring& section : sections) {
        if (auto entries = readCfgSection(bytes, section)) {
            cfgIndexedValues(*entries, L"Item");
            rewriteCfgSection(bytes, section, [](CfgEntries entries) {
                entries.push_back({L"Item1", L"value"});
                return entries;
            });
        }
    }

    for (const LinetypeDefinition& linetype : parseLinetypeFile(text)) linetype.patternLength();

    const std::vector<std::wstring> lines = winSplitLines(text);
    for (double nominal : {0.5, 3.0, 10.0, 250.0, 3150.0}) {
        for (int column = 1; column <= 20; ++column) {
            double upper = 0, lower = 0;
            FindDeviations(lines, nominal, column, upper, lower);
        }
    }
    return 0;
}
