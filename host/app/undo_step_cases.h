// Test helpers for "one U takes back one command": each case's command runs in cadhost
// between saves of the drawing, then U; the drawing saved before the command must equal
// the one saved after the U, record for record and in the same order (entities are
// saved in their draw order), and must differ from the one saved
// right after the command (else the case's answers did not drive it), which must leave
// no anonymous block that nothing refers to. Then REDO must give back the drawing saved
// right after the command, in the same way, and a second U the one before it. All cases
// of a list run in one cadhost run, in order, each on what the ones before left. Header
// only.
//
// The comparison leaves out what a save makes anew: the handle seed, the $TD* times,
// the handles of BLOCK and ENDBLK records and the dimension blocks (*D...) with the
// names DIMENSION records give them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/install_copy_fixture.h"

struct UndoStepCase {
    std::string name;     // what the test table calls it
    std::string command;  // the script text of the command with its answers ('>' lines before it)
    std::string setup;    // script text run before the command (not compared)
    // False for a command run without answers, cancelled at its first question: it may
    // fail and change nothing, and what it changed before is still taken back by one U.
    bool answered = true;
};

// Rows first..last of a module's LISP table without answers: a command row ("C:NAME")
// typed, a function row as a LISP line without arguments; gaps are passed over.
template <class Row>
std::vector<UndoStepCase> UnansweredRows(const Row* rows, int first, int last) {
    std::vector<UndoStepCase> cases;
    for (int code = first; code <= last; ++code) {
        if (!rows[code].name || !*rows[code].name) continue;  // a gap in the table
        const std::string name = rows[code].name;
        const bool command = name.size() > 2 && (name[0] == 'C' || name[0] == 'c') && name[1] == ':';
        UndoStepCase c{name, command ? name.substr(2) + "\n" : "(" + name + ")\n"};
        c.answered = false;
        cases.push_back(c);
    }
    return cases;
}

// Run `run` of `runs` about equal runs of rows 1..count, so that CTest can take the runs
// of a long table side by side.
template <class Row>
std::vector<UndoStepCase> UnansweredRowsOfRun(const Row* rows, int count, int run, int runs) {
    const int perRun = (count + runs - 1) / runs;
    const int first = 1 + run * perRun;
    return UnansweredRows(rows, first, std::min(first + perRun - 1, count));
}

// A row of a module's LISP table that runs only without answers, and why it is not run
// with them (it changes no drawing, or needs what the stand-in does not have).
struct RowNotDriven {
    const char* name;
    const char* why;
};

// Each listed row names a row of the table (a renamed or removed row leaves the list).
template <class Row>
void ExpectListedRowsInTable(const Row* rows, int first, int last, const std::vector<RowNotDriven>& listed) {
    for (const RowNotDriven& row : listed) {
        bool found = false;
        for (int code = first; code <= last && !found; ++code)
            found = rows[code].name && std::string(rows[code].name) == row.name;
        EXPECT_TRUE(found) << row.name << " (" << row.why << ") is no row of the table";
    }
}

// The cases of a and then those of b.
inline std::vector<UndoStepCase> operator+(std::vector<UndoStepCase> a, const std::vector<UndoStepCase>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A command of a module ("C:" function) typed and as a LISP line, with the same answers.
inline std::vector<UndoStepCase> TypedAndAsLispLine(const std::string& name, const std::string& answers,
                                                    const std::string& setup = "") {
    return {{name + " typed", answers + name + "\n", setup},
            {"(C:" + name + ")", answers + "(C:" + name + ")\n", setup}};
}

namespace undo_step_cases {

using Record = std::vector<std::pair<std::string, std::string>>;

inline std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.pop_back();
    size_t start = 0;
    while (start < text.size() && text[start] == ' ') ++start;
    return text.substr(start);
}

inline bool StartsWith(const std::string& text, const char* start) { return text.rfind(start, 0) == 0; }

// The records of a DXF file (header variables and objects), with what a save makes anew
// left out.
inline std::vector<Record> DxfRecords(const std::filesystem::path& file) {
    std::istringstream in(FileBytes(file));
    std::vector<std::pair<std::string, std::string>> pairs;
    for (std::string code, value; std::getline(in, code) && std::getline(in, value);)
        pairs.emplace_back(Trimmed(code), Trimmed(value));
    std::vector<Record> records;
    for (const auto& pair : pairs) {
        if (pair.first == "0" || pair.first == "9" || records.empty()) records.emplace_back();
        records.back().push_back(pair);
    }
    std::vector<Record> kept;
    bool inDimensionBlock = false;
    for (Record& record : records) {
        const std::string& kind = record.front().second;
        auto value = [&](const char* code) {
            for (const auto& [c, v] : record)
                if (c == code) return v;
            return std::string();
        };
        if (record.front().first == "9" && (kind == "$HANDSEED" || StartsWith(kind, "$TD"))) continue;
        if (kind == "BLOCK") inDimensionBlock = StartsWith(value("2"), "*D");
        const bool dimensionBlock = inDimensionBlock || (kind == "BLOCK_RECORD" && StartsWith(value("2"), "*D"));
        if (kind == "ENDBLK") inDimensionBlock = false;
        if (dimensionBlock || (kind == "ENDBLK" && value("5").empty())) continue;
        if (kind == "BLOCK" || kind == "ENDBLK" || kind == "DIMENSION") {
            const char* madeAnew = kind == "DIMENSION" ? "2" : "5";
            record.erase(std::remove_if(record.begin(), record.end(), [&](const auto& p) { return p.first == madeAnew; }),
                         record.end());
        }
        kept.push_back(std::move(record));
    }
    return kept;
}

inline std::string RecordText(const Record& record) {
    std::string text;
    for (size_t i = 0; i < record.size() && i < 10; ++i)
        text += record[i].first + "=" + record[i].second.substr(0, 40) + " ";
    return text + (record.size() > 10 ? "..." : "");
}

// The records only one of the two files has (a few of each side); empty when they hold
// the same records.
inline std::string RecordDifference(const std::filesystem::path& before, const std::filesystem::path& after) {
    std::map<Record, int> count;
    for (const Record& r : DxfRecords(before)) ++count[r];
    for (const Record& r : DxfRecords(after)) --count[r];
    std::string onlyBefore, onlyAfter;
    int shownBefore = 0, shownAfter = 0;
    for (const auto& [record, n] : count) {
        if (n > 0 && shownBefore++ < 6) onlyBefore += "\n  - " + RecordText(record);
        if (n < 0 && shownAfter++ < 6) onlyAfter += "\n  + " + RecordText(record);
    }
    if (shownBefore == 0 && shownAfter == 0) return "";
    return std::to_string(shownBefore) + " records only before, " + std::to_string(shownAfter) + " only after:" +
           onlyBefore + onlyAfter;
}

// Whether the two files hold the same records in the same order (the order of entities
// is their draw order).
inline bool SameRecordsInOrder(const std::filesystem::path& one, const std::filesystem::path& other) {
    return DxfRecords(one) == DxfRecords(other);
}

// How many anonymous blocks (*U...) of the DXF file no block reference names.
inline size_t UnreferencedAnonymousBlocks(const std::filesystem::path& file) {
    std::vector<std::string> blocks, named;
    for (const Record& record : DxfRecords(file)) {
        const std::string& kind = record.front().second;
        for (const auto& [code, value] : record) {
            if (code != "2") continue;
            if (kind == "BLOCK" && StartsWith(value, "*U")) blocks.push_back(value);
            if (kind == "INSERT") named.push_back(value);
        }
    }
    return std::count_if(blocks.begin(), blocks.end(),
                         [&](const std::string& b) { return std::find(named.begin(), named.end(), b) == named.end(); });
}

}  // namespace undo_step_cases

// Runs the cases in one cadhost run on the install copy (more arguments: --open, say)
// and reports each case that fails: a script failure on its lines, a command that
// changed nothing, a drawing after U that is not the one before, or one after REDO that
// is not the one the command left.
inline void ExpectEachCaseTakenBackByOneU(const std::filesystem::path& install, const std::vector<UndoStepCase>& cases,
                                          const std::vector<std::string>& more = {}) {
    namespace fs = std::filesystem;
    const fs::path folder = install / "undo_steps";
    fs::create_directories(folder);
    auto file = [&](size_t i, const char* stage) { return folder / (std::to_string(i) + stage + ".dxf"); };
    std::vector<std::string> lines;
    auto add = [&](const std::string& text) {
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
    };
    std::vector<std::pair<size_t, size_t>> commandLines;  // the first and last line of each case's command, from 1
    for (size_t i = 0; i < cases.size(); ++i) {
        add(cases[i].setup);
        add("SAVEAS DXF " + file(i, "before").string());
        // A step of its own that changes nothing: one U after a command that changed
        // nothing (a LISP line of that kind leaves no step) takes back this one, not the
        // setup's last step.
        add("REDRAW");
        const size_t first = lines.size() + 1;
        add(cases[i].command);
        // A LISP line ends a command that still waits (the script counts it as failed).
        add("(princ \"\\n<case " + std::to_string(i) + " ran>\")");
        commandLines.emplace_back(first, lines.size());
        add("SAVEAS DXF " + file(i, "ran").string() + "\nU\nSAVEAS DXF " + file(i, "after").string() +
            "\nREDO\nSAVEAS DXF " + file(i, "redone").string() + "\nU");
    }
    std::string script;
    for (const std::string& l : lines) script += l + "\n";
    std::vector<std::string> arguments = more;
    arguments.push_back("--keep-going");
    const CadhostOutcome run = runCadhostWith(install, script, arguments);
    // UNDO_DEBUG=1 in the environment shows the script and the transcript of the run.
    if (std::getenv("UNDO_DEBUG")) std::cerr << script << run.output;
    for (size_t i = 0; i < cases.size(); ++i) {
        const UndoStepCase& c = cases[i];
        for (size_t l = commandLines[i].first; c.answered && l <= commandLines[i].second; ++l) {
            const std::string mark = "test_script.scr:" + std::to_string(l) + ":";
            const size_t at = run.output.find(mark);
            if (at != std::string::npos)
                ADD_FAILURE() << c.name << ": " << run.output.substr(at, run.output.find('\n', at) - at);
        }
        if (!fs::exists(file(i, "after"))) {
            ADD_FAILURE() << c.name << ": the run did not get this far\n" << run.output;
            return;
        }
        if (c.answered && undo_step_cases::SameRecordsInOrder(file(i, "before"), file(i, "ran")))
            ADD_FAILURE() << c.name << ": the command changed nothing (its answers do not drive it)";
        EXPECT_LE(undo_step_cases::UnreferencedAnonymousBlocks(file(i, "ran")),
                  undo_step_cases::UnreferencedAnonymousBlocks(file(i, "before")))
            << c.name << ": the command left an anonymous block nothing refers to";
        std::string difference = undo_step_cases::RecordDifference(file(i, "before"), file(i, "after"));
        if (difference.empty() && !undo_step_cases::SameRecordsInOrder(file(i, "before"), file(i, "after")))
            difference = "the same records in another order";
        EXPECT_EQ(difference, "") << c.name << ": one U does not give the drawing back";
        std::string redoDifference = undo_step_cases::RecordDifference(file(i, "ran"), file(i, "redone"));
        if (redoDifference.empty() && !undo_step_cases::SameRecordsInOrder(file(i, "ran"), file(i, "redone")))
            redoDifference = "the same records in another order";
        EXPECT_EQ(redoDifference, "") << c.name << ": REDO after the U does not give back the drawing the command left";
    }
}

// The fixture of a table of cases: an install copy of its own, and Expect running the
// cases on it.
class UndoStepCaseTest : public InstallCopyTest {
protected:
    void Expect(const std::vector<UndoStepCase>& cases) { ExpectEachCaseTakenBackByOneU(install, cases); }
};
