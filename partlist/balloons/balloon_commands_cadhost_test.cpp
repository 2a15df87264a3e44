// The balloon and parts-list commands through cadhost on a copy of the install folder
// with the check's settings and the fixture frame; the saved drawings read back by
// python3-ezdxf (rows hidden in the first, shown again in the second).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/frame/cadhost_transcript.h"
#include "partlist/balloons/balloon_check_settings.h"
#include "db/testing/python_check.h"
#include "win/code_pages.h"

namespace {

namespace fs = std::filesystem;

// Runs command scripts through cadhost on a private copy of the install folder and judges them by
// the transcript and the saved drawings. Two tests start from a generated fixture drawing and let
// a Python script print the saved result as lines beginning with DOREV, ROW or TEXT; the other two
// judge the transcript alone. Lines and Count then pick those texts apart. The folder copy holds
// settings, drawings and pictures, so it may be removed only after the last of them has been read
// into memory.
size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// Gives the lines that begin with the given text, whole and in their order; with no such line the
// result is empty, so a loop over it checks nothing by itself.
std::vector<std::string> Lines(const std::string& text, const std::string& start) {
    std::vector<std::string> found;
    std::istringstream in(text);
    // A search limited to position 0 is a prefix test: a line that has the text further on is not
    // taken.
    for (std::string line; std::getline(in, line);)
        if (line.rfind(start, 0) == 0) found.push_back(line);
    return found;
}

TEST(BalloonCommandsCadhost, PlacementCheckAlignmentDeletionClassScaleWeightAndVisibility) {
    const fs::path install = copyInstallFolder();
    // The settings go into the copy before the first run, as cadhost is started on that folder.
    WriteBalloonCheckSettings(install);
    const std::string parts = (install / "parts.dxf").string();
    const PythonCheckRun made = runPythonCheck(SourceFile("partlist/model/testdata/make_fixture_drawing.py"), {parts});
    // Asked before the exit code, so that a machine without ezdxf skips the test instead of
    // failing it.
    if (made.ezdxfMissing()) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(made.code, 0) << made.output;
    const std::string hidden = (install / "hidden.dxf").string(), shown = (install / "shown.dxf").string();
    const CadhostOutcome run = runCadhostWith(install, SourceText("partlist/balloons/testdata/balloon_commands.scr"),
                                              {"--open", parts, "--save", hidden});
    ASSERT_EQ(run.status, 0) << run.output;
    // The second run opens the drawing saved by the first, which is why the first run's status is
    // asserted before it.
    const CadhostOutcome again = runCadhostWith(install, SourceText("partlist/balloons/testdata/rows_shown.scr"),
                                                {"--open", hidden, "--save", shown});
    ASSERT_EQ(again.status, 0) << again.output;
    const PythonCheckRun before = runPythonCheck(SourceFile("partlist/balloons/balloon_commands_dxf_check.py"), {hidden});
    const PythonCheckRun after = runPythonCheck(SourceFile("partlist/balloons/balloon_commands_dxf_check.py"), {shown});
    // Both drawings have been printed to strings by now; everything below works on those strings.
    fs::remove_all(install);
    ASSERT_EQ(before.code, 0) << before.output;
    ASSERT_EQ(after.code, 0) << after.output;
    const std::string& out = run.output;

    // Placement: 3 typed beside 1 to 6 gives a second 3 and 4, nothing renumbered; the
    // corner asked once; the rows stand at it in number order, 4 above 3.
    EXPECT_NE(out.find("当前序号分类:<标准>,输入序号[设置序号(S)]<7>:3"), std::string::npos) << out;
    EXPECT_EQ(Count(out, "请点取序号明细表的右下角插入点"), 1u) << out;
    const std::vector<std::string> balloons = Lines(before.output, "DOREV|");
    const std::vector<std::string> rows = Lines(before.output, "ROW|");
    // The bars on both sides make this a match of the whole detail field: a balloon reading
    // {3|0||||}{4|0||||} counts for neither 3 nor 4 alone. Each line counts at most once.
    auto countDetail = [&](const std::string& detail) {
        size_t n = 0;
        for (const std::string& line : balloons) n += line.find("|" + detail + "|") != std::string::npos;
        return n;
    };
    EXPECT_EQ(countDetail("{3|0||||}"), 2u) << before.output;
    EXPECT_EQ(countDetail("{4|0||||}"), 2u) << before.output;
    EXPECT_EQ(countDetail("{6|0||||}"), 1u) << before.output;
    EXPECT_EQ(countDetail("{7|0||||}"), 0u) << "nothing renumbered\n" << before.output;
    // Only the stretch between the script's two markers is used, so the rows are seen as they
    // stood right after placement, before the later steps move, scale or delete them.
    const std::string placed = transcriptBetween(out, "<placed>", "<end placed>");
    for (const std::string& row : Lines(placed, "((-1")) {
        // The two group 11 points share one y: 20 for row 3 and 25.5 for row 4. One row step is
        // thus 5.5, and both rows run from x 220 to 400.
        if (row.find("{[序号]|3|") != std::string::npos) {
            EXPECT_NE(row.find("(11 220.0 20.0 0.0) (11 400.0 20.0 0.0)"), std::string::npos) << row;
        }
        if (row.find("{[序号]|4|") != std::string::npos) {
            EXPECT_NE(row.find("(11 220.0 25.5 0.0) (11 400.0 25.5 0.0)"), std::string::npos) << row;
        }
    }
    // The position checks apply only to rows that were printed, so this count keeps them from
    // passing on an empty stretch.
    EXPECT_EQ(Count(placed, "((-1"), 2u) << placed;

    // Check, alignment, deletion, class change.
    EXPECT_NE(out.find("检查完成，删除重复的明细表行1行。"), std::string::npos) << out;
    // The extracted text still starts with its opening marker, which is cut off here to leave the
    // handles, separated by blanks.
    const std::string aligned = transcriptBetween(out, "<aligned ", ">").substr(std::string("<aligned ").size());
    std::istringstream handles(aligned);
    for (std::string handle; handles >> handle;) {
        // Without this flag a handle that has no balloon line in the saved drawing would slip
        // through unchecked.
        bool found = false;
        for (const std::string& line : balloons)
            if (line.rfind("DOREV|" + handle + "|", 0) == 0) {
                found = true;
                EXPECT_NE(line.find(",165,0)"), std::string::npos) << "the head end on the pick's y\n" << line;
            }
        EXPECT_TRUE(found) << handle;
    }
    // The script prints the handle of the merged balloon, so its line is found by identity and not
    // by the number, which the deletion changes.
    const std::string merged = transcriptBetween(out, "<merged ", ">").substr(std::string("<merged ").size());
    bool mergedFound = false;
    for (const std::string& line : balloons)
        if (line.rfind("DOREV|" + merged + "|", 0) == 0) {
            mergedFound = true;
            EXPECT_NE(line.find("|{8|0||||}|"), std::string::npos) << "8 went, 9 closed up to 8\n" << line;
        }
    EXPECT_TRUE(mergedFound) << before.output;
    // Deleting 8 takes its row, and the row of 9 becomes the new 8. One row with 8 and none with 9
    // therefore shows both the removal and the closing up.
    size_t eights = 0, nines = 0;
    for (const std::string& row : rows) {
        eights += row.find("{[序号]|8|") != std::string::npos;
        nines += row.find("{[序号]|9|") != std::string::npos;
    }
    EXPECT_EQ(eights, 1u) << "only the picked number's row went\n" << before.output;
    EXPECT_EQ(nines, 0u);
    EXPECT_EQ(countDetail("{30|0||||}"), 0u);
    // Layer, class with table, and number have to stand on the same line; found on different
    // balloons they would prove nothing.
    bool moved = false;
    for (const std::string& line : balloons)
        moved = moved || (line.find("|旧层|") != std::string::npos && line.find("|甲|甲表|") != std::string::npos &&
                          line.find("|{201|0||||}|") != std::string::npos);
    EXPECT_TRUE(moved) << "the new class on the old layer\n" << before.output;

    // Weight, scale, visibility, upkeep switch.
    EXPECT_NE(out.find("填写标题栏 重量=3.75。"), std::string::npos) << out;
    EXPECT_NE(before.output.find("TEXT|border|3.75"), std::string::npos) << before.output;
    // Checks every balloon of the drawing, so one the scale command passed over fails here.
    for (const std::string& line : balloons)
        EXPECT_NE(line.find(")|2|"), std::string::npos) << "scale 2 after the last point\n" << line;
    for (const std::string& row : rows) {
        // The row height of 11 is twice the 5.5 step measured between the rows at placement, in
        // keeping with scale 2.
        EXPECT_NE(row.find(")|2|11|"), std::string::npos) << "scale 2, row height 11\n" << row;
        EXPECT_NE(row.find("|明细表|True|"), std::string::npos) << "hidden\n" << row;
    }
    for (const std::string& row : Lines(after.output, "ROW|"))
        EXPECT_NE(row.find("|明细表|False|"), std::string::npos) << "shown again\n" << row;
    // Equal counts show that no row was lost between hiding and showing, and keep the loop above
    // from passing with no rows when the first drawing has some.
    EXPECT_EQ(Lines(after.output, "ROW|").size(), rows.size());
    EXPECT_NE(out.find("<upkeep flag off>"), std::string::npos) << out;
    EXPECT_NE(again.output.find("[Dialog] 序号明细表 closed with 2"), std::string::npos) << "the editor opened\n"
                                                                                      << again.output;
    // A script line that cadhost does not know or accept is reported in the transcript only, so
    // both transcripts are searched for such reports.
    for (const std::string& said : {out, again.output}) {
        EXPECT_EQ(said.find("Unknown command"), std::string::npos) << said;
        EXPECT_EQ(said.find("Invalid"), std::string::npos) << said;
    }
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty: it would match everywhere
    // and the loop would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The placement dialog makes class A, takes quantity 3 and OK: one balloon of class A
// with the numbers 1 to 3 and their rows; the settings file (GBK) keeps the count and the
// class list as class|table entries. The RB dialog shows its fixed classes.
TEST(BalloonCommandsCadhost, ThePlacementDialogPlacesThreeNumbersOfANewClass) {
    const fs::path install = copyInstallFolder();
    WriteBalloonCheckSettings(install);
    const std::string parts = (install / "parts.dxf").string();
    const PythonCheckRun made = runPythonCheck(SourceFile("partlist/model/testdata/make_fixture_drawing.py"), {parts});
    if (made.ezdxfMissing()) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(made.code, 0) << made.output;
    const std::string saved = (install / "placed.dxf").string();
    // The script file holds a placeholder, because the folder copy's path is known only at run
    // time.
    const std::string script =
        Replaced(SourceText("partlist/balloons/testdata/placement_dialog.scr"), "@FOLDER@", install.string());
    const CadhostOutcome run = runCadhostWith(install, script, {"--open", parts, "--save", saved});
    ASSERT_EQ(run.status, 0) << run.output;
    // A missing picture counts as 0 bytes, so it fails the size check by name and file_size is not
    // called on a path that does not exist, where it would throw.
    for (const char* picture : {"dialog211.png", "dialog342.png", "dialog233.png"})
        EXPECT_GT(fs::exists(install / picture) ? fs::file_size(install / picture) : 0u, 1000u) << picture;
    // Read as raw bytes and converted afterwards, since the searches below compare wide text.
    std::ifstream in(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary);
    const std::wstring settings = winAnsiToWide(std::string(std::istreambuf_iterator<char>(in), {}));
    // The saved drawing lies in the folder too, so it has to be read before the folder goes.
    const PythonCheckRun read = runPythonCheck(SourceFile("partlist/balloons/balloon_commands_dxf_check.py"), {saved});
    fs::remove_all(install);
    ASSERT_EQ(read.code, 0) << read.output;
    const std::vector<std::string> balloons = Lines(read.output, "DOREV|");
    // Asserted rather than expected, because the next checks index the first element.
    ASSERT_EQ(balloons.size(), 1u) << read.output;
    EXPECT_NE(balloons[0].find("|A|"), std::string::npos) << balloons[0];
    EXPECT_NE(balloons[0].find("|{1|0||||}{2|0||||}{3|0||||}|"), std::string::npos) << balloons[0];
    // One balloon, but a row for each of its three numbers.
    EXPECT_EQ(Lines(read.output, "ROW|").size(), 3u) << read.output;
    EXPECT_NE(settings.find(L"XHNums=3"), std::wstring::npos) << winWideToUtf8(settings);
    // The new class joins behind the two others and gets the standard table, while 甲 keeps its
    // own.
    EXPECT_NE(settings.find(L"Class0=<标准>|<标准>"), std::wstring::npos) << winWideToUtf8(settings);
    EXPECT_NE(settings.find(L"Class1=甲|甲表"), std::wstring::npos) << winWideToUtf8(settings);
    EXPECT_NE(settings.find(L"Class2=A|<标准>"), std::wstring::npos) << winWideToUtf8(settings);
    EXPECT_NE(settings.find(L"ClassName=A"), std::wstring::npos) << winWideToUtf8(settings);
    EXPECT_EQ(run.output.find("Unknown command"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[Dialog] picture"), std::string::npos) << run.output;
}

// A script of partlist/balloons/testdata run on a fresh copy of the install folder as shipped.
CadhostOutcome RunOnShippedInstall(const std::string& script) {
    // No check settings are written here and no drawing is opened or saved, so the script depends
    // on the shipped files alone. The outcome keeps its text after the folder is removed; checking
    // the status is left to the caller.
    const fs::path install = copyInstallFolder();
    const CadhostOutcome run = runCadhostWith(install, SourceText("partlist/balloons/testdata/" + script), {});
    fs::remove_all(install);
    return run;
}

// With ZRVKavel.ini as shipped, the typed-number commands work in the standard class: the
// next number offered is the standard class's, and an inserted number moves the later
// standard numbers up, not those of another class.
TEST(BalloonCommandsCadhost, TheShippedSettingsPlaceNumbersInTheStandardClass) {
    const CadhostOutcome run = RunOnShippedInstall("shipped_class.scr");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string& out = run.output;
    EXPECT_NE(out.find("当前序号分类:<标准>,输入序号[设置序号(S)]<6>:"), std::string::npos) << out;
    const std::vector<std::string> balloons = Lines(out, "<balloon ");
    EXPECT_EQ(balloons.size(), 7u) << out;
    // One balloon may hold several numbers, so the lines are searched for each number instead of
    // being compared one to one.
    for (int number = 1; number <= 7; ++number) {
        // The opening brace and the bar fence the number in: {1|0| does not match an item numbered
        // 11. Stopping after the second field leaves the rest of the item open.
        const std::string item = "{" + std::to_string(number) + "|0|";
        size_t found = 0;
        // The && turns the count into 0 or 1, so a line adds at most one, and only when it belongs
        // to the standard class.
        for (const std::string& line : balloons) found += line.rfind("<balloon <标准> ", 0) == 0 && Count(line, item);
        EXPECT_EQ(found, 1u) << number << "\n" << out;
    }
    // The other class keeps its 9 although the standard numbers moved up.
    EXPECT_NE(out.find("<balloon 甲 {9|0||||}>"), std::string::npos) << out;
}

// ZRV_UnionDoRev refuses the same balloon twice and a row with nil, changing nothing.
TEST(BalloonCommandsCadhost, UnionRefusesARepeatedBalloonAndARow) {
    const CadhostOutcome run = RunOnShippedInstall("union_refusals.scr");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string& out = run.output;
    // Each refusal is recognised by the script's own label followed directly by nil.
    EXPECT_NE(out.find("重复nil>"), std::string::npos) << out;
    EXPECT_NE(out.find("不是序号nil>"), std::string::npos) << out;
    // Printed after both refusals: two separate balloons show that neither attempt joined
    // anything.
    EXPECT_NE(out.find("<after refusals {1|0||||} {2|0||||}>"), std::string::npos) << out;
    // The accepted union gives a list holding 5100, the value of RTNORM, and one balloon with both
    // items.
    EXPECT_NE(out.find("<merged (5100) {1|0||||}{2|0||||}>"), std::string::npos) << out;
}

}  // namespace
