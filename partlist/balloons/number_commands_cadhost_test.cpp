// The balloon number commands through cadhost on the fixture frame with their dialogs
// answered by the script: a number edited with the numbers between closing up, two
// balloons swapped with their rows, a merged balloon refused (the saved drawing read back
// by python3-ezdxf); a new balloon class made in the class dialog; and the standard
// class given a second table definition.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "annocore/frame/annocore_module_fixture.h"
#include "app/undo_step_cases.h"
#include "annocore/frame/cadhost_transcript.h"
#include "partlist/balloons/balloon_check_settings.h"
#include "db/testing/python_check.h"
#include "win/code_pages.h"

namespace {

namespace fs = std::filesystem;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

struct Row {
    int number = 0;
    double y = 0;
};

// Rows by part name ("P3") from the reader's ROW lines: the number, and the y of the
// first point (its base corner).
std::map<std::string, Row> RowsByPart(const std::string& output) {
    std::map<std::string, Row> rows;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("ROW|", 0) != 0) continue;
        const size_t name = line.find("{[名称]|");
        if (name == std::string::npos) continue;
        const size_t start = name + std::string("{[名称]|").size();
        const std::string part = line.substr(start, line.find('|', start) - start);
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '|');) fields.push_back(field);
        Row row;
        row.number = std::stoi(fields[4]);
        const size_t point = line.find("|(");
        const size_t comma = line.find(',', point);
        row.y = std::stod(line.substr(comma + 1));
        rows[part] = row;
    }
    return rows;
}

TEST(NumberCommandsCadhost, EditCloseUpSwapAndMergedRefusal) {
    const fs::path install = copyInstallFolder();
    const std::string parts = (install / "parts.dxf").string();
    const PythonCheckRun made = runPythonCheck(SourceFile("partlist/model/testdata/make_fixture_drawing.py"), {parts});
    if (made.ezdxfMissing()) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(made.code, 0) << made.output;
    const std::string saved = (install / "numbers.dxf").string();
    const std::string script =
        Replaced(SourceText("partlist/balloons/testdata/number_commands.scr"), "@FOLDER@", install.string());
    const CadhostOutcome run = runCadhostWith(install, script, {"--open", parts, "--save", saved});
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* picture : {"dialog276.png", "dialog326.png"})
        EXPECT_GT(fs::exists(install / picture) ? fs::file_size(install / picture) : 0u, 1000u) << picture;
    const PythonCheckRun read = runPythonCheck(SourceFile("partlist/balloons/balloon_commands_dxf_check.py"), {saved});
    fs::remove_all(install);
    ASSERT_EQ(read.code, 0) << read.output;
    const std::string& out = run.output;

    // Balloon P3 took 9, P4..P9 closed up to 3..8; then P1 and P2 exchanged 1 and 2, each
    // keeping its part. Every row shows its balloon's number and the list is in order.
    const std::map<std::string, int> expected = {{"P1", 2}, {"P2", 1}, {"P3", 9}, {"P4", 3}, {"P5", 4},
                                                 {"P6", 5}, {"P7", 6}, {"P8", 7}, {"P9", 8}};
    for (const auto& [part, number] : expected) {
        const std::string item = "{" + std::to_string(number) + "|0|||[名称]=" + part + "|}";
        EXPECT_NE(read.output.find("|" + item + "|"), std::string::npos) << part << "\n" << read.output;
    }
    const std::map<std::string, Row> rows = RowsByPart(read.output);
    ASSERT_EQ(rows.size(), 9u) << read.output;
    std::map<int, double> heightOf;
    for (const auto& [part, row] : rows) {
        EXPECT_EQ(row.number, expected.at(part)) << part;
        heightOf[row.number] = row.y;
    }
    for (int k = 1; k < 9; ++k) EXPECT_LT(heightOf[k], heightOf[k + 1]) << k << "\n" << read.output;

    EXPECT_NE(out.find("合并的序号不能互换，请拆分后栽进行互换。"), std::string::npos) << out;
    EXPECT_NE(out.find("<upkeep on>"), std::string::npos) << out;
    EXPECT_EQ(out.find("Unknown command"), std::string::npos) << out;
}

// Three balloons spread in x renumbered from 5 counting up: 5, 6, 7 from left to right,
// and each row shows its balloon's new number.
TEST(NumberCommandsCadhost, RenumberingPickedBalloonsFollowsTheirSpread) {
    const fs::path install = copyInstallFolder();
    const std::string parts = (install / "parts.dxf").string();
    const PythonCheckRun made = runPythonCheck(SourceFile("partlist/model/testdata/make_fixture_drawing.py"), {parts});
    if (made.ezdxfMissing()) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(made.code, 0) << made.output;
    const std::string saved = (install / "renumbered.dxf").string();
    const std::string script =
        Replaced(SourceText("partlist/balloons/testdata/renumber_picked.scr"), "@FOLDER@", install.string());
    const CadhostOutcome run = runCadhostWith(install, script, {"--open", parts, "--save", saved});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_GT(fs::exists(install / "dialog266.png") ? fs::file_size(install / "dialog266.png") : 0u, 1000u);
    const PythonCheckRun read = runPythonCheck(SourceFile("partlist/balloons/balloon_commands_dxf_check.py"), {saved});
    fs::remove_all(install);
    ASSERT_EQ(read.code, 0) << read.output;
    const std::map<std::string, int> expected = {{"P2", 5}, {"P3", 6}, {"P1", 7}};
    for (const auto& [part, number] : expected) {
        const std::string item = "{" + std::to_string(number) + "|0|||[名称]=" + part + "|}";
        EXPECT_NE(read.output.find("|" + item + "|"), std::string::npos) << part << "\n" << read.output;
    }
    const std::map<std::string, Row> rows = RowsByPart(read.output);
    ASSERT_EQ(rows.size(), 3u) << read.output;
    for (const auto& [part, row] : rows) EXPECT_EQ(row.number, expected.at(part)) << part;
    EXPECT_EQ(run.output.find("Unknown command"), std::string::npos) << run.output;
}

// With the rows' layer locked the rows cannot follow: each command that would renumber
// the balloons and rows (the five balloon commands and the parts-list editor) and the
// erase of a balloon by entdel refuse with the layer's name, and the drawing stays as it
// was (balloon numbers closed up over rows left as they were linked balloon n to row
// n + 1). With the balloons' layer locked, the numbered insert refuses by that layer's
// name and leaves no new balloon.
TEST(NumberCommandsCadhost, ALockedRowsLayerStopsEveryRenumberingByName) {
    const fs::path install = copyInstallFolder();
    const std::string parts = (install / "parts.dxf").string();
    const PythonCheckRun made = runPythonCheck(SourceFile("partlist/model/testdata/make_fixture_drawing.py"), {parts});
    if (made.ezdxfMissing()) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(made.code, 0) << made.output;
    const std::string script =
        Replaced(SourceText("partlist/balloons/testdata/locked_rows_layer.scr"), "@FOLDER@", install.string());
    const CadhostOutcome run = runCadhostWith(install, script, {"--open", parts});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string& out = run.output;
    const size_t on = out.find("\n<rows on ");
    ASSERT_NE(on, std::string::npos) << out;
    const std::string layer = out.substr(on + 10, out.find('>', on) - on - 10);
    const std::string refusal = "图层\"" + layer + "\"已锁定,序号和明细表未作修改。";
    size_t refusals = 0;
    for (size_t at = out.find(refusal); at != std::string::npos; at = out.find(refusal, at + 1)) ++refusals;
    EXPECT_EQ(refusals, 7u) << out;
    EXPECT_NE(out.find("\n<entdel nil>"), std::string::npos) << out;
    const size_t balloons = out.find("\n<balloons on ");
    ASSERT_NE(balloons, std::string::npos) << out;
    const std::string balloonLayer = out.substr(balloons + 14, out.find('>', balloons) - balloons - 14);
    EXPECT_NE(out.find("图层\"" + balloonLayer + "\"已锁定,序号和明细表未作修改。", balloons), std::string::npos) << out;
    EXPECT_NE(out.find("<end>"), std::string::npos) << out;
    EXPECT_TRUE(undo_step_cases::SameRecordsInOrder(install / "before.dxf", install / "after.dxf"))
        << undo_step_cases::RecordDifference(install / "before.dxf", install / "after.dxf") << "\n" << out;
    fs::remove_all(install);
}

TEST(NumberCommandsCadhost, TheClassDialogWritesANewClassFile) {
    const fs::path install = copyInstallFolder();
    const std::string script =
        Replaced(SourceText("partlist/balloons/testdata/class_define.scr"), "@FOLDER@", install.string());
    const CadhostOutcome run = runCadhostWith(install, script, {});
    ASSERT_EQ(run.status, 0) << run.output;
    const fs::path file = install / "UserDef" / "UserData" / "MingXiBiao" / "外购件.cls";
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_GT(fs::exists(install / "dialog263.png") ? fs::file_size(install / "dialog263.png") : 0u, 1000u);
    fs::remove_all(install);
    EXPECT_NE(winAnsiToWide(text).find(L"ClassName=外购件"), std::wstring::npos) << run.output;
    EXPECT_NE(winAnsiToWide(text).find(L"DimUpHeadDefault=W"), std::wstring::npos) << run.output;
    EXPECT_NE(run.output.find("保存完毕。"), std::string::npos) << run.output;
}

// The standard class's rows take a two-column definition and keep its fields' values.
TEST(NumberCommandsCadhost, TheStandardClassTakesASecondTableDefinition) {
    const fs::path install = copyInstallFolder();
    WriteTwoColumnTable(install);
    const std::string parts = (install / "parts.dxf").string();
    const PythonCheckRun made = runPythonCheck(SourceFile("partlist/model/testdata/make_fixture_drawing.py"), {parts});
    if (made.ezdxfMissing()) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(made.code, 0) << made.output;
    const std::string saved = (install / "tables.dxf").string();
    const std::string script =
        Replaced(SourceText("partlist/balloons/testdata/table_reassignment.scr"), "@FOLDER@", install.string());
    const CadhostOutcome run = runCadhostWith(install, script, {"--open", parts, "--save", saved});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_GT(fs::exists(install / "dialog328.png") ? fs::file_size(install / "dialog328.png") : 0u, 1000u);
    const PythonCheckRun read = runPythonCheck(SourceFile("partlist/balloons/balloon_commands_dxf_check.py"), {saved});
    fs::remove_all(install);
    ASSERT_EQ(read.code, 0) << read.output;
    int rows = 0;
    std::istringstream lines(read.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("ROW|", 0) == 0) {
            ++rows;
            const std::string n = line.substr(line.find("|{[序号]|") + std::string("|{[序号]|").size(), 1);
            EXPECT_NE(line.find("|两列|"), std::string::npos) << line;
            EXPECT_NE(line.find("{[序号]|" + n + "|10.0000|1|1}{[备注]|R" + n + "|30.0000|0|1}|"), std::string::npos)
                << line;
        } else if (line.rfind("DOREV|", 0) == 0) {
            EXPECT_NE(line.find("|<标准>|两列|"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(rows, 3) << read.output;
}

}  // namespace
