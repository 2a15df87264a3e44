// The command-start settings dialog run by C:ZrvCommandStart through the loaded module:
// rows loaded from the file, added, deleted, sorted and cleared with the dialog's buttons
// and the grid's cell actions, the file written on OK (and left alone on Cancel), and the
// dialog's picture.
#include "annocore/frame/command_start_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ads/sysvars.h"
#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/frame/annocore_resources.h"
#include "db/entlist/entity_lists.h"
#include "mfc/resource_handle.h"
#include "mfc/window_painter.h"
#include "win/code_pages.h"
#include "win/modules.h"
#include "win/system_metrics.h"

namespace {

TEST(CommandStartModes, GridTextsAndFileValuesMapBothWays) {
    struct Case {
        const wchar_t* text;
        const wchar_t* value;
    } toFile[] = {{L"开", L"1"}, {L"关", L"0"}, {L"不设置", L"-1"}, {L"", L"-1"}, {L"on", L"-1"}};
    for (const Case& c : toFile) EXPECT_EQ(ModeTextToFileValue(c.text), c.value) << c.text;
    Case toText[] = {{L"开", L"1"}, {L"关", L"0"}, {L"", L"-1"}, {L"", L"2"}, {L"", L""}};
    for (const Case& c : toText) EXPECT_EQ(ModeFileValueToText(c.value), c.text) << c.value;
}

class CommandStartDialogTest : public AnnocoreModuleTest {
protected:
    std::filesystem::path settingsFile() const { return userData() / "CommandStart.xml"; }
    void writeSettings(const std::string& commands) {
        writeFile(settingsFile(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CommandStart>\n" + commands + "</CommandStart>\n");
    }
    // Runs the dialog with the actions (verb, target, value), then OK unless told.
    int runDialog(std::vector<std::array<const wchar_t*, 3>> actions, bool ok = true) {
        for (const auto& a : actions) answer({InputEntry::makeDialogAction(a[0], a[1], a[2])});
        answer({InputEntry::makeDialogAction(L"click", ok ? L"IDOK" : L"IDCANCEL")});
        return command(L"ZrvCommandStart");
    }
    // The Command elements of the saved file, as written.
    std::vector<std::string> savedCommands() const {
        std::string text = readFile(settingsFile());
        std::vector<std::string> found;
        for (size_t at = text.find("<Command "); at != std::string::npos; at = text.find("<Command ", at + 1))
            found.push_back(text.substr(at, text.find("/>", at) + 2 - at));
        return found;
    }
};

TEST_F(CommandStartDialogTest, AddCopiesTheLastRowAndOkWritesAttributesInOrder) {
    writeSettings(
        "  <Command ID=\"1\" CMD=\"LINE\" Layer=\"CENTER\" Ortho=\"1\" Snap=\"-1\"/>\n"
        "  <Command ID=\"2\" CMD=\"CIRCLE\" Layer=\"\" Ortho=\"0\" Snap=\"1\"/>\n"
        "  <Command ID=\"3\" CMD=\"ARC\" Layer=\"HIDDEN\" Ortho=\"-1\" Snap=\"-1\"/>\n");
    EXPECT_EQ(runDialog({{L"click", L"206", L""}}), RTNORM);
    std::string text = readFile(settingsFile());
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << text;
    EXPECT_EQ(savedCommands(), (std::vector<std::string>{
                                   "<Command ID=\"1\" CMD=\"LINE\" Layer=\"CENTER\" Ortho=\"1\" Snap=\"-1\"/>",
                                   "<Command ID=\"2\" CMD=\"CIRCLE\" Layer=\"\" Ortho=\"0\" Snap=\"1\"/>",
                                   "<Command ID=\"3\" CMD=\"ARC\" Layer=\"HIDDEN\" Ortho=\"-1\" Snap=\"-1\"/>",
                                   "<Command ID=\"4\" CMD=\"ARC\" Layer=\"HIDDEN\" Ortho=\"-1\" Snap=\"-1\"/>",
                               }));
}

TEST_F(CommandStartDialogTest, RowsWithoutCommandOrWithoutSettingsAreNotWritten) {
    writeSettings(
        "  <Command ID=\"1\" CMD=\"LINE\" Layer=\"CENTER\" Ortho=\"-1\" Snap=\"-1\"/>\n"
        "  <Command ID=\"2\" CMD=\"CIRCLE\" Layer=\"\" Ortho=\"1\" Snap=\"-1\"/>\n"
        "  <Command ID=\"3\" CMD=\"ARC\" Layer=\"\" Ortho=\"1\" Snap=\"-1\"/>\n");
    EXPECT_EQ(runDialog({{L"set", L"101", L"2,1"},           // the command cleared
                         {L"select", L"101", L"3,3 不设置"}}),  // nothing left to set
              RTNORM);
    EXPECT_EQ(savedCommands(), (std::vector<std::string>{
                                   "<Command ID=\"1\" CMD=\"LINE\" Layer=\"CENTER\" Ortho=\"-1\" Snap=\"-1\"/>"}));
}

TEST_F(CommandStartDialogTest, SortOrdersByCommandWithoutCaseAndDeleteNeedsADataRow) {
    writeSettings(
        "  <Command ID=\"1\" CMD=\"line\" Layer=\"A\" Ortho=\"1\" Snap=\"-1\"/>\n"
        "  <Command ID=\"2\" CMD=\"ARC\" Layer=\"B\" Ortho=\"-1\" Snap=\"0\"/>\n"
        "  <Command ID=\"3\" CMD=\"Circle\" Layer=\"C\" Ortho=\"0\" Snap=\"-1\"/>\n"
        "  <Command ID=\"4\" CMD=\"Zoom\" Layer=\"D\" Ortho=\"-1\" Snap=\"-1\"/>\n");
    EXPECT_EQ(runDialog({{L"click", L"208", L""},
                         {L"focus", L"101", L"0,1"}, {L"click", L"207", L""},  // the header row: nothing
                         {L"focus", L"101", L"4,2"}, {L"click", L"207", L""}}),
              RTNORM);
    EXPECT_EQ(savedCommands(), (std::vector<std::string>{
                                   "<Command ID=\"1\" CMD=\"ARC\" Layer=\"B\" Ortho=\"-1\" Snap=\"0\"/>",
                                   "<Command ID=\"2\" CMD=\"Circle\" Layer=\"C\" Ortho=\"0\" Snap=\"-1\"/>",
                                   "<Command ID=\"3\" CMD=\"line\" Layer=\"A\" Ortho=\"1\" Snap=\"-1\"/>",
                               }));
}

TEST_F(CommandStartDialogTest, OkMakesTheReactorReloadAndCancelLeavesEverything) {
    ASSERT_EQ(acedCommandS(RTSTR, L"_.-LAYER", RTSTR, L"N", RTSTR, L"HIDDEN", RTSTR, L"", RTNONE), RTNORM);
    // A new row typed in the dialog takes effect after OK.
    EXPECT_EQ(runDialog({{L"click", L"206", L""}, {L"set", L"101", L"1,1 LINE"}, {L"select", L"101", L"1,2 HIDDEN"}}),
              RTNORM);
    EXPECT_EQ(savedCommands(),
              (std::vector<std::string>{"<Command ID=\"1\" CMD=\"LINE\" Layer=\"HIDDEN\" Ortho=\"-1\" Snap=\"-1\"/>"}));
    const ads_point a = {0, 0, 0}, b = {10, 0, 0};
    ASSERT_EQ(acedCommandS(RTSTR, L"_.LINE", RTPOINT, a, RTPOINT, b, RTSTR, L"", RTNONE), RTNORM);
    ads_name last;
    ASSERT_EQ(acdbEntLast(last), RTNORM);
    resbuf* data = acdbEntGet(last);
    std::wstring layer;
    for (resbuf* rb = data; rb; rb = rb->rbnext)
        if (rb->restype == 8) layer = rb->resval.rstring;
    acutRelRb(data);
    EXPECT_EQ(layer, L"HIDDEN");
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"0");

    std::string before = readFile(settingsFile());
    EXPECT_EQ(runDialog({{L"click", L"206", L""}, {L"set", L"101", L"2,1 ARC"}}, false), RTNORM);
    EXPECT_EQ(readFile(settingsFile()), before) << "Cancel writes nothing";
}

TEST_F(CommandStartDialogTest, FileThatCannotBeLoadedIsReportedAndOkWritesTheGrid) {
    writeFile(settingsFile(), "<CommandStart><Command");
    currentTranscript().takeNew();
    EXPECT_EQ(runDialog({{L"click", L"206", L""}, {L"set", L"101", L"1,1 CIRCLE"}, {L"set", L"101", L"1,2 0"}}), RTNORM);
    std::wstring said = currentTranscript().takeNew();
    EXPECT_NE(said.find(L"[错误] 无法载入xml文件"), std::wstring::npos) << winWideToUtf8(said);
    EXPECT_EQ(savedCommands(), (std::vector<std::string>{"<Command ID=\"1\" CMD=\"CIRCLE\" Layer=\"0\" Ortho=\"-1\" Snap=\"-1\"/>"}));
}

// OK when the file cannot be written shows why and keeps the dialog open; nothing closes
// as a success and the reactor reads nothing new.
TEST_F(CommandStartDialogTest, OkThatCannotWriteTheFileSaysSoAndStaysOpen) {
    std::filesystem::remove(settingsFile());
    std::filesystem::create_directories(settingsFile() / "in the way");
    currentTranscript().takeNew();
    EXPECT_EQ(runDialog({{L"click", L"206", L""}, {L"set", L"101", L"1,1 LINE"}, {L"set", L"101", L"1,2 0"}}), RTNORM);
    const std::wstring said = currentTranscript().takeNew();
    EXPECT_NE(said.find(L"[错误] 无法保存文件"), std::wstring::npos) << winWideToUtf8(said);
    EXPECT_NE(said.find(L"closed with 2"), std::wstring::npos) << "still open until the queue ran out\n"
                                                               << winWideToUtf8(said);
    EXPECT_TRUE(std::filesystem::is_directory(settingsFile() / "in the way"));
}

TEST_F(CommandStartDialogTest, DialogPicture) {
    writeSettings(
        "  <Command ID=\"1\" CMD=\"LINE\" Layer=\"0\" Ortho=\"1\" Snap=\"-1\"/>\n"
        "  <Command ID=\"2\" CMD=\"CIRCLE\" Layer=\"\" Ortho=\"0\" Snap=\"1\"/>\n");
    HMODULE module = GetModuleHandleW(L"annocore.arx");
    ASSERT_NE(module, nullptr);
    CAcModuleResourceOverride resources(module);  // the module's icons
    CDLGCommandStart dialog;
    ASSERT_TRUE(dialog.Create(IDD_COMMAND_START));
    dialog.ShowWindow(SW_SHOW);
    CComboGridCtrl* grid = dialog.Grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetRowCount(), 3);
    EXPECT_EQ(grid->GetItemText(0, 3), L"正交方式");
    EXPECT_EQ(grid->GetItemText(2, 0), L"2");
    EXPECT_EQ(grid->GetItemText(1, 3), L"开");
    EXPECT_EQ(grid->GetItemText(1, 4), L"");
    EXPECT_EQ(grid->GetColumnWidth(1), 150);
    EXPECT_EQ(grid->GetRowHeight(0), static_cast<int>(GetSystemMetrics(SM_CYCAPTION) * 1.2));
    EXPECT_EQ(grid->GetFixedRowCount(), 1);
    EXPECT_EQ(grid->GetFixedColumnCount(), 1);
    EXPECT_FALSE(grid->GetRowResize());
    EXPECT_EQ(grid->GetDlgCtrlID(), 101);
    std::string path = ::testing::TempDir() + "/command_start_dialog.png";
    EXPECT_TRUE(renderWindowToPng(dialog.m_hWnd, path));
    dialog.DestroyWindow();
}

}  // namespace

namespace {

// The same dialog through cadhost: a script's dialog actions add a copy of the last row
// and press OK.
TEST(CommandStartDialogThroughCadhost, ScriptAddsARowAndSaves) {
    std::filesystem::path install = copyInstallFolder();
    std::filesystem::path settings = install / "UserDef" / "UserData" / "CommandStart.xml";
    std::ofstream(settings, std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CommandStart>\n"
           "  <Command ID=\"1\" CMD=\"LINE\" Layer=\"0\" Ortho=\"1\" Snap=\"-1\"/>\n"
           "  <Command ID=\"2\" CMD=\"CIRCLE\" Layer=\"\" Ortho=\"0\" Snap=\"1\"/>\n"
           "  <Command ID=\"3\" CMD=\"ARC\" Layer=\"0\" Ortho=\"-1\" Snap=\"0\"/>\n"
           "</CommandStart>\n";
    CadhostOutcome run = runCadhostWith(install, ">> click 206\n>> click IDOK\nZrvCommandStart\n");
    EXPECT_EQ(run.status, 0) << run.output;
    std::ifstream in(settings, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("<Command ID=\"3\" CMD=\"ARC\" Layer=\"0\" Ortho=\"-1\" Snap=\"0\"/>\n"
                        "    <Command ID=\"4\" CMD=\"ARC\" Layer=\"0\" Ortho=\"-1\" Snap=\"0\"/>"),
              std::string::npos)
        << text << run.output;
    std::filesystem::remove_all(install);
}

}  // namespace
