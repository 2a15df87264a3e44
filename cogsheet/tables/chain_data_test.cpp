// The installed chain data file data.dat against a second, separately typed list of the
// chain types' pitch and roller diameter (GB/T 1243-2006 dimension table), and the
// look-up of the sprocket table through it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cogsheet/controls/cogsheet_test_paths.h"
#include "cogsheet/frame/number_helpers.h"
#include "cogsheet/tables/chain_measurement.h"
#include "draftlib/text_file_lines.h"

namespace {

// Guards the chain data file from three sides: its lines are compared with a typed list, the typed
// list is checked against the rule behind the chain numbers, and LookUpChainType is run over the
// same lines. The typed list and the file must agree in order as well as in values, because a
// chain type is found by its position alone.
struct ChainType {
    const wchar_t* number;
    double pitch;
    double rollerDiameter;
};

// In the order of the dialog's chain-type list.
constexpr ChainType kChainTypes[] = {
    {L"05B", 8.00, 5.00},    {L"06B", 9.525, 6.35},   {L"08A", 12.70, 7.92},   {L"08B", 12.70, 8.51},
    {L"10A", 15.875, 10.16}, {L"10B", 15.875, 10.16}, {L"12A", 19.05, 11.91},  {L"12B", 19.05, 12.07},
    {L"16A", 25.40, 15.88},  {L"16B", 25.40, 15.88},  {L"20A", 31.75, 19.05},  {L"20B", 31.75, 19.05},
    {L"24A", 38.10, 22.23},  {L"24B", 38.10, 25.40},  {L"28A", 44.45, 25.40},  {L"28B", 44.45, 27.94},
    {L"32A", 50.80, 28.58},  {L"32B", 50.80, 29.21},  {L"36A", 57.15, 35.71},  {L"40A", 63.50, 39.68},
    {L"40B", 63.50, 39.37},  {L"48A", 76.20, 47.63},  {L"48B", 76.20, 48.26},  {L"56B", 88.90, 53.98},
    {L"64B", 101.60, 63.50}, {L"72B", 114.30, 72.39},
};

CStringArray InstalledChainData() {
    CStringArray lines;
    ReadTextFileLines(InstalledFile("base/2008/UsefulPart/cogsheet/ChainTable/data.dat").c_str(), lines);
    return lines;
}

TEST(ChainData, InstalledFileMatchesTheTypedList) {
    const CStringArray lines = InstalledChainData();
    // Stops the test on a different line count, as the loop uses the file's index on the typed
    // list of 26 types.
    ASSERT_EQ(lines.GetSize(), static_cast<INT_PTR>(std::size(kChainTypes)));
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        CStringArray fields;
        SplitByComma(lines[i], fields);
        // The checks below read fields 0 to 15, so a line of another length must end the test
        // here.
        ASSERT_EQ(fields.GetSize(), 16) << i;
        EXPECT_EQ(fields[0], CString(kChainTypes[i].number)) << i;
        EXPECT_DOUBLE_EQ(std::wcstod(fields[1].GetString(), nullptr), kChainTypes[i].pitch) << i;
        EXPECT_DOUBLE_EQ(std::wcstod(fields[2].GetString(), nullptr), kChainTypes[i].rollerDiameter) << i;
        // Only the first three fields carry data; the other thirteen must each be a lone dash.
        for (INT_PTR f = 3; f < 16; ++f) EXPECT_EQ(fields[f], CString(L"-")) << i << "," << f;
    }
}

TEST(ChainData, TypedListHoldsTheStandardsRules) {
    // The pitch is the chain number in sixteenths of an inch, except 05B.
    for (const ChainType& t : kChainTypes) {
        const std::wstring number(t.number);
        // The first two digits give the pitch: "16A" is 16 * 25.4 / 16 = 25.4. For 05B the rule
        // would give 7.9375, while the list holds 8.
        const double expected = number == L"05B" ? 8.0 : std::stoi(number.substr(0, 2)) * 25.4 / 16;
        EXPECT_NEAR(t.pitch, expected, 1e-9) << number.c_str();
        EXPECT_LT(t.rollerDiameter, t.pitch);
    }
}

TEST(ChainData, LookUpOfTheInstalledFile) {
    const CStringArray lines = InstalledChainData();
    // Positions 2 and 3 share the pitch 12.7 and differ only in roller diameter, so a look-up that
    // is one line off still shows. Positions 0 and 25 are the two ends of the list.
    const struct {
        int position;
        double pitch, rollerDiameter;
    } cases[] = {{2, 12.7, 7.92}, {3, 12.7, 8.51}, {0, 8.0, 5.0}, {25, 114.3, 72.39}};
    for (const auto& c : cases) {
        double p = 0, d1 = 0;
        ASSERT_TRUE(LookUpChainType(lines, c.position, p, d1)) << c.position;
        EXPECT_DOUBLE_EQ(p, c.pitch);
        EXPECT_DOUBLE_EQ(d1, c.rollerDiameter);
    }
}

}  // namespace
