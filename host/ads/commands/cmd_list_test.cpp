// LIST prints the listing of every selected object, in selection order.
#include <cwchar>

#include "ads/commands/command_test_fixture.h"
#include "ed/transcript.h"

namespace {

class ListCommand : public CommandTest {};

TEST_F(ListCommand, PrintsEachSelectedObject) {
    const AcDbObjectId first = addLine(0, 0, 10, 0);
    const AcDbObjectId second = addLine(0, 5, 10, 5);
    ads_name a, b;
    name(first, a);
    name(second, b);
    currentTranscript().clear();
    ASSERT_EQ(acedCommandS(RTSTR, L"LIST", RTENAME, a, RTENAME, b, RTSTR, L"", RTNONE), RTNORM);
    const std::wstring text = currentTranscript().text();
    size_t lines = 0;
    for (size_t at = text.find(L"LINE  Layer"); at != std::wstring::npos; at = text.find(L"LINE  Layer", at + 1)) ++lines;
    EXPECT_EQ(lines, 2u) << std::string(text.begin(), text.end());
}

// A far coordinate is written out whole: 1e308 takes 309 digits, more than a short
// buffer held (the listing ran on past it into whatever followed).
TEST_F(ListCommand, FarCoordinatesAreWrittenOutWhole) {
    const AcDbObjectId far = addLine(1e308, 0, -1e308, 5);
    ads_name a;
    name(far, a);
    currentTranscript().clear();
    ASSERT_EQ(acedCommandS(RTSTR, L"LIST", RTENAME, a, RTSTR, L"", RTNONE), RTNORM);
    const std::wstring text = currentTranscript().text();
    wchar_t whole[400];
    std::swprintf(whole, 400, L"X=%.4f  Y=0.0000  Z=0.0000\n", 1e308);
    EXPECT_NE(text.find(whole), std::wstring::npos) << std::string(text.begin(), text.end());
    std::swprintf(whole, 400, L"X=%.4f  Y=5.0000  Z=0.0000\n", -1e308);
    EXPECT_NE(text.find(whole), std::wstring::npos) << std::string(text.begin(), text.end());
}

}  // namespace
