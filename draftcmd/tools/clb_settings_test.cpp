// c:pzcs through the loaded module: the settings dialog shows the shipped kvclb.cfg and
// the column captions of pclbstru.dat, writes its 13 lines on OK and nothing on cancel.
#include "draftcmd/tools/clb_settings.h"

#include "draftcmd/frame/draftcmd_module_fixture.h"
#include "win/text_files.h"

namespace {

TEST(ColumnCaption, TheTextBetweenTheFirstTwoQuotes) {
    EXPECT_EQ(ColumnCaption(L"\"序号\" 0 8"), L"序号");
    EXPECT_EQ(ColumnCaption(L"序号 8"), L"序号 8");
    EXPECT_EQ(ColumnCaption(L"\"open 8"), L"\"open 8");
}

class ClbSettingsTest : public DraftModuleTest {
protected:
    static void act(const wchar_t* verb, const wchar_t* tile = L"", const wchar_t* value = L"") {
        answer({InputEntry::makeDialogAction(verb, tile, value)});
    }
    std::vector<std::wstring> settings() const {
        std::vector<std::wstring> lines;
        winReadTextLines((support() / "kvclb.cfg").wstring(), lines);
        return lines;
    }
};

TEST_F(ClbSettingsTest, TheThirteenLinesAreWrittenOnOkOnly) {
    act(L"set", L"page1", L"A4");
    act(L"pick", L"pad_arg", L"2");
    act(L"set", L"pad_ty1", L"1");
    act(L"set", L"up", L"1");
    act(L"accept");
    ASSERT_EQ(command(L"pzcs"), RTNORM);
    EXPECT_EQ(settings(), (std::vector<std::wstring>{L"A4", L"1", L"7", L"3.5", L"0", L"2", L"2", L"", L"", L"", L"",
                                                     L"", L""}));
    act(L"set", L"page1", L"A3");
    act(L"cancel");
    ASSERT_EQ(command(L"pzcs"), RTNORM);
    EXPECT_EQ(settings().front(), L"A4");
}

}  // namespace
