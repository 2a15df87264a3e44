// Test support for lists longer than their frame, read through cadhost: the balloons of
// a long list as the parts-list bench places them, a script run on the layout fixture's
// A3 frame with the saved drawing's rows read back, the rows by number
// (editor_dxf_check.py's ROW lines) and the balloons and rows LIST prints.
#pragma once

#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "annocore/frame/annocore_module_fixture.h"
#include "db/testing/python_check.h"

namespace long_list_test {

// Balloon i of r as the parts-list bench places them: lines of 100 across the frame above
// the title block, each leader 40 long, named and counted.
inline double BalloonX(int i) { return 30.0 + 3.8 * ((i - 1) % 100); }

inline std::string BalloonLines(int r) {
    std::ostringstream out;
    const int lines = (r + 99) / 100;
    for (int i = 1; i <= r; ++i) {
        const double x = BalloonX(i), y = 120.0 + 60.0 * ((i - 1) / 100) / lines;
        out << "(zrv_CreateDoRev '(" << x << " " << y << ") '(" << x << " " << y + 40 << ") \"序号=" << i
            << "|名称=零件" << i << "|数量=1\")\n";
    }
    return out.str();
}

inline std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A balloon or row as LIST prints it: its handle, number, detail (a balloon's entries, a
// row's cells), the part it names and the handles it links to.
struct Listed {
    std::string handle, detail, part;
    int number = 0;
    std::set<std::string> links;
};

// The part a balloon's entry ("[名称]=甲件7@@") or a row's cell ("{[名称]|甲件7|") names.
inline std::string PartName(const std::string& detail) {
    for (const char* key : {"[名称]=", "[名称]|"}) {
        size_t at = detail.find(key);
        if (at == std::string::npos) continue;
        at += std::string(key).size();
        const size_t end = detail.find_first_of("|@}", at);
        return detail.substr(at, end == std::string::npos ? std::string::npos : end - at);
    }
    return "";
}

// The balloons and rows LIST printed, by kind: each entity's fields (its links as
// Handle[i]), then the host's lines with its handle.
inline std::map<std::string, std::vector<Listed>> ListedEntities(const std::string& listing) {
    std::map<std::string, std::vector<Listed>> found;
    const std::regex handle(R"(\n\s*Handle = (\w+))"), link(R"(Handle\[\d+\] = (\w+))");
    const std::regex rowNumber(R"(Entity\(iDoRev\)=(\d+))");
    const std::regex detail(R"(Entity\((?:sDoRevDetail|sColumnDetail)\)='([^']*)')");
    size_t at = listing.find("EntityName=");
    while (at != std::string::npos) {
        const size_t next = listing.find("\nEntityName=", at + 1);
        const std::string chunk = listing.substr(at, next == std::string::npos ? std::string::npos : next - at);
        at = next == std::string::npos ? next : next + 1;
        const std::string kind = chunk.substr(11, chunk.find('\n') - 11);
        Listed entity;
        std::smatch m;
        if (std::regex_search(chunk, m, handle)) entity.handle = Upper(m[1]);
        for (auto it = std::sregex_iterator(chunk.begin(), chunk.end(), link); it != std::sregex_iterator(); ++it)
            entity.links.insert(Upper((*it)[1]));
        if (std::regex_search(chunk, m, rowNumber)) entity.number = std::stoi(m[1]);
        if (std::regex_search(chunk, m, detail)) {
            entity.detail = m[1];
            entity.part = PartName(entity.detail);
            if (kind == "_ZRV_REG_DOREV") entity.number = std::atoi(entity.detail.c_str() + 1);
        }
        found[kind].push_back(entity);
    }
    return found;
}

struct RowPlace {
    double x = 0, y = 0;
};

// The ROW lines of the editor check by number; a number twice is kept twice.
inline std::multimap<int, RowPlace> SavedRows(const std::string& output) {
    std::multimap<int, RowPlace> rows;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("ROW|", 0) != 0) continue;
        std::istringstream fields(line.substr(4));
        std::string number, x, y;
        std::getline(fields, number, '|');
        std::getline(fields, x, '|');
        std::getline(fields, y, '|');
        rows.insert({std::stoi(number), {std::stod(x), std::stod(y)}});
    }
    return rows;
}

// A script run by cadhost on the layout fixture's A3 frame, then every balloon and row
// LISTed between "<list>" and "<listed>"; the saved drawing's rows as editor_dxf_check.py
// prints them. `failure` tells the first step that failed (empty: all went well).
struct LayoutFrameRun {
    bool ezdxfMissing = false;
    std::string failure, output, rows;
};

inline LayoutFrameRun RunOnLayoutFrame(const std::string& script) {
    namespace fs = std::filesystem;
    LayoutFrameRun result;
    const fs::path install = copyInstallFolder();
    const std::string frame = (install / "frame.dxf").string(), saved = (install / "after.dxf").string();
    const PythonCheckRun made = runPythonCheck(SourceFile("partlist/layout/testdata/make_layout_frame.py"), {frame});
    result.ezdxfMissing = made.ezdxfMissing();
    if (made.code != 0) {
        result.failure = "the frame: " + made.output;
        fs::remove_all(install);
        return result;
    }
    const std::string listing =
        "(setq all (ssget \"X\" '((-4 . \"<OR\") (1 . \"_ZRV_REG_DOREV\") (1 . \"_ZRV_REG_TABLEROW\") (-4 . \"OR>\"))))\n"
        "(princ \"\\n<list>\")\n(command \"_.LIST\" all \"\")\n(princ \"\\n<listed>\")\n";
    const CadhostOutcome run = runCadhostWith(install, script + listing, {"--open", frame, "--save", saved});
    result.output = run.output;
    if (run.status != 0 || run.output.find("<listed>") == std::string::npos) {
        result.failure = "cadhost status " + std::to_string(run.status) + ": " + run.output;
    } else {
        const PythonCheckRun read = runPythonCheck(SourceFile("partlist/tables/testdata/editor_dxf_check.py"), {saved});
        result.rows = read.output;
        if (read.code != 0) result.failure = "the saved drawing: " + read.output;
    }
    fs::remove_all(install);
    return result;
}

}  // namespace long_list_test
