// Double-click editing through cadhost, with recording stand-ins for the LISP editors: a
// tolerance frame goes to ZRV_DimEntity_Edit, a balloon to the row editor, an assembly
// mark to none; a double-clicked line is re-edited by the queued (zrv_dblClick) and the
// drag's system variables come back; an empty pick-first selection opens the Properties
// palette; a line on a locked layer is refused. With DblClickEnable 0 at start a line's
// double-click is the host's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "annocore/frame/annocore_module_fixture.h"

namespace {

class DoubleClickCadhost : public InstallCopyTest {};

TEST_F(DoubleClickCadhost, AnnotationsAndLinesReachTheirEditors) {
    // The parts-list module defines ZRV_DimEntity_TableRow_Edit itself (the row's editor
    // dialog) and would take the call before the script's stand-in, which records what the
    // double-click handed over.
    std::filesystem::remove(install / "support" / "partlist.arx");
    const CadhostOutcome run = runCadhostWith(install, SourceText("annocore/commands/testdata/double_click.scr"));
    const std::string& out = run.output;
    ASSERT_EQ(run.status, 0) << out;
    const char* expected[] = {
        "(frame T nil)",
        "(balloon T)",
        "(mark nil nil)",
        "(cancelled (15.0 -50.0 0.0) (20.0 -50.0 0.0))",
        "(moved (0.0 -50.0 0.0) (30.0 -50.0 0.0) 0.5 0)",
        "\n无选择实体",
        "[Properties] 0 objects",
        "Error: Could Not open CZRVDimEntity Object",
    };
    for (const char* text : expected) EXPECT_NE(out.find(text), std::string::npos) << text << "\n" << out;
    EXPECT_EQ(out.find("[Properties] 1 objects"), std::string::npos) << "every double-click had its editor\n" << out;
}

TEST_F(DoubleClickCadhost, WithTheSettingOffALineIsTheHostsOwn) {
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary)
        << "[ZRV_System]\r\nDblClickEnable=0\r\n";
    const CadhostOutcome run = runCadhostWith(install, "LINE 0,0 20,0 \n>! dblclick 15,0\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[Properties] 1 objects"), std::string::npos) << run.output;
}

// The setting dialog: a key missing from the settings file is written as 1 (at module
// start), radio 205 and OK write 0, Cancel leaves the file alone.
TEST_F(DoubleClickCadhost, TheSettingDialogWritesTheChoice) {
    const std::filesystem::path settings = install / "UserDef" / "UserData" / "ZRVKavel.ini";
    const std::filesystem::path picture = install / "dbl.png";
    auto text = [&] {
        std::ifstream in(settings, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    std::filesystem::remove(settings);
    CadhostOutcome run = runCadhostWith(install, ">> click 205\n>> click IDCANCEL\nZRVDblClickSet\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(text().find("DblClickEnable=1"), std::string::npos) << text();

    run = runCadhostWith(install, ">> picture " + picture.string() + "\n>> click 205\n>> click IDOK\nZRVDblClickSet\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[Dialog] 鼠标双击动作设置 closed with 1"), std::string::npos) << run.output;
    EXPECT_NE(text().find("DblClickEnable=0"), std::string::npos) << text();
    EXPECT_TRUE(std::filesystem::is_regular_file(picture));
}

}  // namespace
