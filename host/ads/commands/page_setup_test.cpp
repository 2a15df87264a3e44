// PAGESETUP records the device and paper that -PLOT then offers: a program's plot run of
// empty answers plots each window to "<drawing>-<n>.pdf" in the drawing's folder; CHANGE
// changes properties as CHPROP does.
#include "ads/commands/command_test_fixture.h"
#include "db/db_entity.h"
#include "gi/testing/pdf_text.h"
#include "win/file_system.h"
#include "win/test_folder.h"

namespace {

// Runs whole commands from lists of text answers and checks what they leave behind: numbered PDF
// files in a temporary folder, or a changed entity. windowPlot supplies the answers that lean on
// defaults, so its result depends on the page setup recorded before it. The fixture's folder keeps
// the saved drawing and its plots together.
class PageSetupTest : public CommandTest {
public:
    static int run(const std::vector<std::wstring>& tokens) {
        std::vector<CommandToken> run;
        for (const std::wstring& t : tokens) run.push_back(CommandToken::makeText(t));
        return hostRunCommandTokens(run, false);
    }
    // The plot answers of a window plot with every default taken.
    static std::vector<std::wstring> windowPlot(const std::wstring& lower, const std::wstring& upper) {
        // The empty answers for device and paper take what the page setup recorded, and the empty
        // file answer lets the program number the file. The "." takes no plot style table.
        return {L"-PLOT", L"Y", L"", L"", L"", L"M", L"", L"", L"W", lower, upper, L"", L"", L"", L".",
                L"", L"", L"", L"", L"Y"};
    }
    TestFolder folder;
};

TEST_F(PageSetupTest, PlotsOfThePageSetupAreNumberedInTheDrawingsFolder) {
    addLine(0, 0, 400, 0);
    addLine(1000, 0, 1400, 280);
    const std::wstring drawing = folder.path(L"sheets.dwg");
    // Saved first, because the plot files take both their folder and the stem "sheets" from the
    // drawing.
    ASSERT_EQ(run({L"SAVEAS", L"", drawing}), RTNORM);
    // The same answers must fail before PAGESETUP, which shows that the later successes come from
    // the recorded device and paper.
    EXPECT_NE(run(windowPlot(L"0,0", L"420,297")), RTNORM) << "no page setup: no device";
    ASSERT_EQ(run({L"PAGESETUP", L"DWG To PDF.pc3", L"ISO_full_bleed_A3_(420.00_x_297.00_MM)"}), RTNORM);
    ASSERT_EQ(run(windowPlot(L"0,0", L"420,297")), RTNORM);
    ASSERT_EQ(run(windowPlot(L"1000,0", L"1420,297")), RTNORM);
    for (const wchar_t* name : {L"sheets-1.pdf", L"sheets-2.pdf"}) {
        std::string bytes;
        ASSERT_TRUE(winReadFileBytes(folder.path(name), bytes)) << name;
        const std::string text = hostPdfTextWithStreamsInflated(bytes);
        EXPECT_NE(text.find("/Count 1"), std::string::npos) << "one page";
        // A3 is 420 mm wide, 420 * 72 / 25.4 = 1190.55 points, so the text is matched only up to
        // the whole number.
        EXPECT_NE(text.find("/MediaBox [ 0 0 1190"), std::string::npos) << "A3 landscape";
    }
    EXPECT_NE(run({L"PAGESETUP", L"no such device"}), RTNORM);
}

TEST_F(PageSetupTest, ChangePropertiesAsChpropDoes) {
    const AcDbObjectId line = addLine(0, 0, 10, 0);
    ads_name name;
    acdbGetAdsName(name, line);
    // The first empty string ends the selection, the last one ends the property loop; without it
    // the command would still be asking.
    ASSERT_EQ(acedCommandS(RTSTR, L"CHANGE", RTENAME, name, RTSTR, L"", RTSTR, L"P", RTSTR, L"C", RTSHORT, 1, RTSTR,
                           L"", RTNONE),
              RTNORM);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, line, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(entity->colorIndex(), 1);
    entity->close();
}

}  // namespace
