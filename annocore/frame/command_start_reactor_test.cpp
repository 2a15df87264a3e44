// The command-start reactor: which names a callback looks for, how the settings file is
// read (and refused), and the settings applied when a listed command starts and put back
// when it ends, in the test process and through cadhost.
#include "annocore/frame/command_start_reactor.h"

#include <gtest/gtest.h>

#include <string>

#include "ads/commands/command_processor.h"
#include "ads/sysvars.h"
#include "annocore/frame/annocore_module_fixture.h"
#include "db/entlist/entity_lists.h"
#include "db/testing/python_check.h"
#include "win/code_pages.h"

namespace {

TEST(CommandStartNames, OnlyTheLeadingMarksAreDropped) {
    struct Case {
        const wchar_t* given;
        const wchar_t* command;  // as a command callback reads it
        const wchar_t* lisp;     // as a LISP start reads it
    } cases[] = {
        {L"LINE", L"LINE", L"LINE"},       {L"_LINE", L"LINE", L"_LINE"},   {L"_.LINE", L"LINE", L"_.LINE"},
        {L".LINE", L"LINE", L".LINE"},     {L"._LINE", L"_LINE", L"._LINE"}, {L"_", L"", L"_"},
        {L"(C:ABC)", L"(C:ABC)", L"ABC"},  {L"(c:abc)", L"(c:abc)", L"c:abc"}, {L"(C:)", L"(C:)", L"C:"},
        {L"()", L"()", L""},               {L"(setq a 1)", L"(setq a 1)", L"setq a 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::wstring(CommandNameForSettings(c.given)), c.command) << c.given;
        EXPECT_EQ(std::wstring(LispNameForSettings(c.given)), c.lisp) << c.given;
    }
}

class CommandStartReactorTest : public AnnocoreModuleTest {
protected:
    std::filesystem::path settingsFile() const { return userData() / "CommandStart.xml"; }
};

TEST_F(CommandStartReactorTest, SettingsFileIsReadAsFarAsItCanBe) {
    struct Case {
        const char* file;  // nullptr: no file
        size_t settings;
        bool message;
    } cases[] = {
        {nullptr, 0, false},
        {"<CommandStart><Command CMD=\"LINE\"", 0, true},
        {"<Other><Command CMD=\"LINE\"/></Other>", 0, false},
        {"<commandstart>\n  <Command ID=\"9\" cmd=\"LINE\" LAYER=\"中心线\" Colour=\"5\" Ortho=\"1\"/>\n"
         "  <Note Snap=\"0\"/>\n  <!-- kept as a setting too -->\n</commandstart>",
         3, false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(settingsFile());
        if (c.file) writeFile(settingsFile(), c.file);
        currentTranscript().takeNew();
        CEditorReactor reactor(false);
        reactor.LoadCommandStartSettings();
        EXPECT_EQ(reactor.Settings().size(), c.settings) << (c.file ? c.file : "no file");
        std::wstring said = currentTranscript().takeNew();
        EXPECT_EQ(said.find(L"错误:") != std::wstring::npos, c.message) << winWideToUtf8(said);
        if (c.message) {
            EXPECT_NE(said.find(L"错误:无法载入xml文件"), std::wstring::npos) << winWideToUtf8(said);
        }
    }
    CEditorReactor reactor(false);
    reactor.LoadCommandStartSettings();
    ASSERT_EQ(reactor.Settings().size(), 3u);
    EXPECT_EQ(reactor.Settings()[0].command, L"LINE");
    EXPECT_EQ(reactor.Settings()[0].layer, L"中心线");
    EXPECT_EQ(reactor.Settings()[0].ortho, L"1");
    EXPECT_EQ(reactor.Settings()[0].snap, L"");
    EXPECT_EQ(reactor.Settings()[1].snap, L"0");
    EXPECT_EQ(reactor.Settings()[2].command, L"");
    EXPECT_FALSE(reactor.IsAttached());
}

// The module's own reactor, driven by the host's commands.
class CommandStartInDrawingTest : public CommandStartReactorTest {
protected:
    void PrepareInstall() override {
        writeFile(settingsFile(),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CommandStart>\n"
                  "  <Command ID=\"1\" CMD=\"line\" Layer=\"CENTER\" Ortho=\"1\" Snap=\"-1\"/>\n"
                  "  <Command ID=\"2\" CMD=\"LINE\" Layer=\"HIDDEN\" Ortho=\"-1\" Snap=\"-1\"/>\n"
                  "  <Command ID=\"3\" CMD=\"CIRCLE\" Layer=\"\" Ortho=\"-1\" Snap=\"1\"/>\n"
                  "</CommandStart>\n");
    }
    void SetUp() override {
        CommandStartReactorTest::SetUp();
        ASSERT_EQ(acedCommandS(RTSTR, L"_.-LAYER", RTSTR, L"N", RTSTR, L"CENTER,HIDDEN", RTSTR, L"", RTNONE), RTNORM);
        hostSetVarString(L"CLAYER", L"0");
        hostSetVarInt(L"ORTHOMODE", 0);
        hostSetVarInt(L"SNAPMODE", 0);
    }
    static std::wstring lastEntityLayer() {
        ads_name last;
        if (acdbEntLast(last) != RTNORM) return L"<none>";
        resbuf* data = acdbEntGet(last);
        std::wstring layer = L"<no layer>";
        for (resbuf* rb = data; rb; rb = rb->rbnext)
            if (rb->restype == 8) layer = rb->resval.rstring;
        acutRelRb(data);
        return layer;
    }
    static int line() {
        const ads_point a = {0, 0, 0}, b = {10, 0, 0};
        return acedCommandS(RTSTR, L"_.LINE", RTPOINT, a, RTPOINT, b, RTSTR, L"", RTNONE);
    }
};

TEST_F(CommandStartInDrawingTest, FirstSettingAppliesDuringTheCommandAndIsPutBackAfterIt) {
    ASSERT_EQ(line(), RTNORM);
    EXPECT_EQ(lastEntityLayer(), L"CENTER") << "the first setting for the command, compared without case";
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"0");
    EXPECT_EQ(hostGetVarInt(L"ORTHOMODE"), 0);

    // The user moves to another layer; a later listed command that changes only the snap
    // mode puts back only the snap mode.
    hostSetVarString(L"CLAYER", L"HIDDEN");
    const ads_point centre = {50, 50, 0};
    ASSERT_EQ(acedCommandS(RTSTR, L"_CIRCLE", RTPOINT, centre, RTREAL, 5.0, RTNONE), RTNORM);
    EXPECT_EQ(lastEntityLayer(), L"HIDDEN");
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"HIDDEN") << "no stale layer is put back";
    EXPECT_EQ(hostGetVarInt(L"SNAPMODE"), 0);

    EXPECT_EQ(command(L"ZRV_OFFREACTOR"), RTNORM);
    ASSERT_EQ(line(), RTNORM);
    EXPECT_EQ(lastEntityLayer(), L"HIDDEN") << "switched off, the current layer is used";
    EXPECT_EQ(command(L"ZRV_ONREACTOR"), RTNORM);
    hostSetVarString(L"CLAYER", L"0");
    ASSERT_EQ(line(), RTNORM);
    EXPECT_EQ(lastEntityLayer(), L"CENTER");
}

// The same through cadhost: the saved drawing as the outside reader sees it, the
// variables after the command and the reactor switched off and on.
TEST(CommandStartThroughCadhost, LinesLandOnTheListedLayerUntilTheReactorIsOff) {
    std::filesystem::path install = copyInstallFolder();
    std::ofstream(install / "UserDef" / "UserData" / "CommandStart.xml", std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CommandStart>\n"
           "  <Command ID=\"1\" CMD=\"line\" Layer=\"CENTER\" Ortho=\"1\" Snap=\"-1\"/>\n"
           "  <Command ID=\"2\" CMD=\"LINE\" Layer=\"HIDDEN\" Ortho=\"-1\" Snap=\"-1\"/>\n"
           "</CommandStart>\n";
    std::string dxf = (install / "out.dxf").string();
    CadhostOutcome run = runCadhostWith(install,
                                        "-layer n CENTER,HIDDEN \"\"\n"
                                        "(setvar \"CLAYER\" \"0\")\n"
                                        "(setvar \"ORTHOMODE\" 0)\n"
                                        "LINE 0,0 10,0 \"\"\n"
                                        "(princ (strcat \"\\nafter: \" (getvar \"CLAYER\") \" \" (itoa (getvar \"ORTHOMODE\"))))\n"
                                        "ZRV_OFFREACTOR\n"
                                        "LINE 0,5 10,5 \"\"\n"
                                        "ZRV_ONREACTOR\n"
                                        "ZRV_ONREACTOR\n",
                                        {"--save", dxf});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("after: 0 0"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("事件响应已关闭"), std::string::npos) << run.output;
    size_t on = run.output.find("事件响应已打开");
    ASSERT_NE(on, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("事件响应已打开", on + 1), std::string::npos) << "a second ZRV_ONREACTOR prints nothing";

    const char* source = std::getenv("SUITE_SOURCE_DIR");
    PythonCheckRun check =
        runPythonCheck(std::string(source ? source : "") + "/annocore/frame/testdata/list_dxf_entities.py", {dxf});
    if (check.ezdxfMissing()) GTEST_SKIP() << check.output;
    ASSERT_EQ(check.code, 0) << check.output;
    EXPECT_EQ(check.output, "MODEL|LINE|CENTER|256\nMODEL|LINE|0|256\n");
    std::filesystem::remove_all(install);
}

}  // namespace
