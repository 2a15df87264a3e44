// Test support for parts lists on a drawing of several frames, read through cadhost: a
// drawing of frames made by make_frames.py, balloons placed in them, a script run on it,
// then every balloon and row LISTed and the saved drawing's rows read back.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/frame/cadhost_transcript.h"
#include "db/testing/python_check.h"
#include "partlist/model/long_list_test_support.h"

namespace frames_test {

using long_list_test::Upper;

using long_list_test::Listed;
using long_list_test::ListedEntities;
using long_list_test::PartName;

// `count` standard balloons in a line from x, their leaders from y to y + 40, numbered
// from 1 and named `name` and their number; balloon n is bound to the LISP symbol
// "<prefix>n" as well.
inline std::string BalloonRow(int count, double x, double step, double y, const std::string& name,
                              const std::string& prefix) {
    std::ostringstream out;
    for (int i = 1; i <= count; ++i) {
        const double at = x + step * (i - 1);
        out << "(setq " << prefix << i << " (zrv_CreateDoRev '(" << at << " " << y << ") '(" << at << " " << y + 40
            << ") \"序号=" << i << "|名称=" << name << i << "|数量=1\"))\n";
    }
    return out.str();
}

inline const char* kListing =
    "(setq all (ssget \"X\" '((-4 . \"<OR\") (1 . \"_ZRV_REG_DOREV\") (1 . \"_ZRV_REG_TABLEROW\") (-4 . \"OR>\"))))\n"
    "(princ \"\\n<list>\")\n(command \"_.LIST\" all \"\")\n(princ \"\\n<listed>\")\n";

struct FramesRun {
    bool ezdxfMissing = false;
    std::string failure, output;
    std::map<std::string, std::vector<Listed>> listed;  // by kind
    std::map<std::string, std::string> files;           // the files the script wrote, by name
};

// Runs the script on a drawing of the frames ("A2@-700,0" ...), then LISTs every balloon
// and row. "@/" in the script names the run's folder: `inputs` are written there first
// (name, bytes), and each of `files` is read back from it after the run.
inline FramesRun RunOnFrames(const std::vector<std::string>& frames, std::string script,
                             const std::vector<std::string>& files = {},
                             const std::map<std::string, std::string>& inputs = {},
                             const std::vector<std::string>& more = {}) {
    namespace fs = std::filesystem;
    FramesRun result;
    const fs::path install = copyInstallFolder();
    const std::string drawing = (install / "frames.dxf").string();
    std::vector<std::string> arguments{drawing};
    arguments.insert(arguments.end(), frames.begin(), frames.end());
    const PythonCheckRun made = runPythonCheck(SourceFile("partlist/layout/testdata/make_frames.py"), arguments);
    result.ezdxfMissing = made.ezdxfMissing();
    if (made.code != 0) {
        result.failure = "the frames: " + made.output;
        fs::remove_all(install);
        return result;
    }
    for (const auto& [name, bytes] : inputs) std::ofstream(install / name, std::ios::binary) << bytes;
    for (size_t at = script.find("@/"); at != std::string::npos; at = script.find("@/", at))
        script.replace(at, 2, install.string() + "/");
    std::vector<std::string> options{"--open", drawing};
    options.insert(options.end(), more.begin(), more.end());
    const CadhostOutcome run = runCadhostWith(install, script + kListing, options);
    result.output = run.output;
    if (run.status != 0 || run.output.find("<listed>") == std::string::npos)
        result.failure = "cadhost status " + std::to_string(run.status) + ": " + run.output;
    result.listed = ListedEntities(transcriptBetween(run.output, "<list>", "<listed>"));
    for (const std::string& name : files) result.files[name] = FileBytes(install / name);
    fs::remove_all(install);
    return result;
}

// The rows of the drawing whose part name starts with the prefix ("甲件"), by number.
inline std::multimap<int, Listed> RowsNaming(const FramesRun& run, const std::string& prefix) {
    std::multimap<int, Listed> rows;
    if (const auto found = run.listed.find("_ZRV_REG_TABLEROW"); found != run.listed.end())
        for (const Listed& row : found->second)
            if (row.part.rfind(prefix, 0) == 0) rows.insert({row.number, row});
    return rows;
}

// Whether the row is linked both ways with a balloon naming the same part.
inline bool LinkedWithItsBalloon(const FramesRun& run, const Listed& row) {
    const auto balloons = run.listed.find("_ZRV_REG_DOREV");
    if (balloons == run.listed.end()) return false;
    for (const Listed& b : balloons->second)
        if (row.links.count(b.handle) && b.links.count(row.handle) && b.part == row.part) return true;
    return false;
}

// The lines of a text file the editor exported that are not blank (its title line among them).
inline int TextLines(const std::string& text) {
    int lines = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find_first_not_of(" \t\r") != std::string::npos) ++lines;
    return lines;
}

}  // namespace frames_test
