// CalcMaterialWeight: the pipe and plate formulas, the kind tables (the installed data
// and a small fixture of its own), SplitSpecTokens and the kind description reader.
#include "partlist/material/material_weight.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "draftlib/text_file_lines.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/test_folder.h"

namespace {

// Checks the weighing against two sources: the installed tables, found through the
// SUITE_INSTALL_DIR environment variable, which must be set, and small tables written to a
// temporary folder. Both kinds of test list their inputs and expected results as WeighingCase rows
// and pass them to expectWeighing, which calls the variant that takes a base folder, so the
// program's own base folder is not involved.
CString installedBaseFolder() {
    return CString(winPathFromNative(std::string(std::getenv("SUITE_INSTALL_DIR")) + "/base").c_str());
}

// ASSERT_EQ leaves only this helper when a write fails; the calling test is marked as failed but
// goes on.
void writeLines(const std::wstring& path, std::initializer_list<const wchar_t*> lines) {
    CStringArray items;
    for (const wchar_t* line : lines) items.Add(line);
    ASSERT_EQ(WriteTextFileLines(path.c_str(), items), 1);
}

// One weighing: the arguments, the result and the two weights it gives.
struct WeighingCase {
    const wchar_t* sizeText;
    const wchar_t* standard;
    const wchar_t* length;
    const wchar_t* width;
    int result;
    double unitWeight;
    double weight;
};

void expectWeighing(const CString& baseFolder, const WeighingCase& c) {
    // Starting at -1 shows an output that was not set, since the not-found cases expect 0.
    double unitWeight = -1, weight = -1;
    EXPECT_EQ(CalcMaterialWeightIn(baseFolder, c.sizeText, c.standard, c.length, c.width, unitWeight, weight),
              c.result)
        << c.sizeText;
    // The unit weight needs the finer tolerance because it can be as small as 0.0000785.
    EXPECT_NEAR(unitWeight, c.unitWeight, 1e-9) << c.sizeText;
    EXPECT_NEAR(weight, c.weight, 1e-6) << c.sizeText;
}

}  // namespace

TEST(SplitSpecTokens, SplitsNumbersFromTextAndDropsSeparators) {
    struct Case {
        const wchar_t* text;
        const wchar_t* tokens;
    };
    const Case cases[] = {
        {L"φ60X3.5", L"φ|60|X|3|.|5|"},
        {L"-10X200X300", L"10|X|200|X|300|"},
        {L"M10×1.25-6g", L"M|10|1|.|25|6|g|"},
        {L"a_b*c d·e", L"a|b|c|d|e|"},
        {L"", L""},
    };
    for (const Case& c : cases) {
        CStringArray tokens;
        SplitSpecTokens(c.text, tokens);
        std::wstring joined;
        // The "|" after each token makes the boundaries visible, so an empty token would show up
        // as "||".
        for (INT_PTR i = 0; i < tokens.GetSize(); ++i) joined += std::wstring(tokens[i].GetString()) + L"|";
        EXPECT_EQ(joined, c.tokens) << c.text;
    }
}

TEST(CalcMaterialWeight, WeighsPipesPlatesAndTheInstalledKinds) {
    // Table weights grow with the length in metres: 3.77 at 2000 mm gives 7.54, and 4.62 at 500 mm
    // gives 2.31. The pipe and plate rows have tiny unit weights because theirs are per mm and per
    // mm².
    const WeighingCase cases[] = {
        {L"φ60X3", L"GB/T 3091-1993", L"L=1000", L"", 5100, 0.0042171169, 4.2171169},
        {L"φ60X3.5", L"gb/t 8162-2008", L"1000", L"", 5100, 0.0042171169, 0},  // "." is a third number, 0
        {L"φ60", L"GB/T 8162-2008", L"", L"", 5100, 0, 0},
        {L"-10X200X300", L"GB/T 709-2019", L"", L"", 5100, 0.0000785, 4.71},
        {L"-10X200", L"", L"", L"", 5000, 0, 0},
        {L"扁钢3X20", L"", L"1000", L"", 5100, 0.47, 0.47},
        {L"扁钢3X20", L"GB/T 702-2017", L"L=2000", L"", 5100, 0.47, 0.94},
        {L"扁钢3x20", L"gb/t 702-2017", L"", L"", 5100, 0.47, 0.47},  // no length: the weight per metre
        {L"扁钢3X20", L"GB/T 9999", L"1000", L"", 5000, 0, 0},
        {L"角钢∠50X5", L"", L"2000", L"", 5100, 3.77, 7.54},
        {L"无缝钢管φ57X3.5", L"GB/T 17395-2008", L"500", L"", 5100, 4.62, 2.31},
        {L"圆钢φ20", L"", L"abc", L"", 5100, 2.47, 2.47},  // a length that is no number is not applied
        {L"螺栓M10", L"", L"1000", L"", 5000, 0, 0},
    };
    for (const WeighingCase& c : cases) expectWeighing(installedBaseFolder(), c);
}

TEST(CalcMaterialWeight, KindTablesMatchFieldsThenLengthThenWidth) {
    TestFolder folder;
    std::wstring kinds = folder.path(L"MatWeight");
    ASSERT_TRUE(winCreateDirectories(kinds));
    // "|nothing" has no display name before the bar and must be skipped without ending the list.
    writeLines(kinds + L"\\MatDefine.lst", {L"|nothing", L"扁钢|BianGang", L"棒|Rod", L"板|Sheet"});
    // The line that begins with a space must be ignored, and the extra spaces around "GB/T 702"
    // must be trimmed while the one inside it stays.
    writeLines(kinds + L"\\BianGang.cfg", {L"名称 扁钢\\2\\X\\3\\", L" 代号 ignored", L"代号  GB/T 702 ", L"重量 \\4\\"});
    writeLines(kinds + L"\\BianGang.dat", {L"名称|t|b|kg", L"扁钢|3|20|0.47", L"扁钢 4 20 0.63"});
    // Field 2 turns the pattern into "棒8L\L\", and a length of 500 completes it to "棒8L500".
    writeLines(kinds + L"\\Rod.cfg", {L"名称 棒\\2\\L\\L\\", L"代号 R", L"重量 \\3\\"});
    writeLines(kinds + L"\\Rod.dat", {L"名称|d|kg", L"棒|8|0.395"});
    // The same for the width: "板2W\W\" becomes "板2W300" once 300 is put in.
    writeLines(kinds + L"\\Sheet.cfg", {L"名称 板\\2\\W\\W\\", L"代号 S", L"重量 \\3\\"});
    writeLines(kinds + L"\\Sheet.dat", {L"名称|t|kg", L"板|2|15.7"});
    CString base = folder.path().c_str();

    CString pattern, code, expression;
    ReadMaterialKindConfigIn(base, L"BianGang", pattern, code, expression);
    EXPECT_EQ(pattern, CString(L"扁钢\\2\\X\\3\\"));
    EXPECT_EQ(code, CString(L"GB/T 702"));
    EXPECT_EQ(expression, CString(L"\\4\\"));
    // Reuses the variables filled just above, so it also shows that old values are emptied when
    // the file is missing.
    ReadMaterialKindConfigIn(base, L"Missing", pattern, code, expression);
    EXPECT_TRUE(pattern.IsEmpty() && code.IsEmpty() && expression.IsEmpty());

    // For the plate, 15.7 × 1000 / 1000 × 300 / 1000 = 4.71; without a length only the width
    // factor applies, which gives the same 4.71.
    const WeighingCase cases[] = {
        {L"扁钢3X20", L"gb/t 702", L"1000", L"", 5100, 0.47, 0.47},
        {L"扁钢4X20", L"", L"1000", L"", 5000, 0, 0},  // a line without "|" has no fields
        {L"棒8L500", L"", L"500", L"", 5100, 0.395, 0.1975},
        {L"棒8L500", L"", L"", L"", 5000, 0, 0},  // the pattern needs a length
        {L"板2W300", L"S", L"1000", L"300", 5100, 15.7, 4.71},
        {L"板2W300", L"S", L"", L"300", 5100, 15.7, 4.71},
    };
    for (const WeighingCase& c : cases) expectWeighing(base, c);
    // Without a MatDefine.lst there are no kinds to try, so the result is not found with both
    // weights 0.
    expectWeighing(folder.path(L"none").c_str(), {L"扁钢3X20", L"", L"1000", L"", 5000, 0, 0});
}
