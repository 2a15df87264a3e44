// LIST prints the listing of every selected object, in selection order.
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

}  // namespace
