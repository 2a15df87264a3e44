// The outside standard-part commands through the loaded module: the library's settings
// written on every run, the library's part code and mode, the plug-in loaded once, and the
// part's drawing function called; with the library, the plug-in or the function missing
// the command says so and draws nothing.
#include "draftcmd/parts/outside_standard_parts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "draftcmd/parts/part_drawing_fixture.h"
#include "draftlib/profile_settings.h"
#include "rx/dynamic_linker.h"

namespace {

class OutsidePartTest : public PartDrawingTest {
protected:
    void InstallLibrary() const {
        std::filesystem::copy_file(SHAFT_OUTSIDE_STAND_IN, support() / "VelmoraWin.dll",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void InstallPlugin() const {
        std::filesystem::copy_file(OUTSIDE_PLUGIN_STAND_IN, support() / "VelmoraCAD24.arx",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    std::string Calls() const {
        std::ifstream file(support() / "stand_in_calls.txt");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::wstring Setting(const wchar_t* key) const {
        CString value;
        ReadProfileString(CString((support() / "VelmoraWin.dat").wstring().c_str()), L"System", key, value);
        return value.GetString();
    }
    static int LoadedPlugins() {
        resbuf* loaded = acedArxLoaded();
        int n = 0;
        for (const resbuf* rb = loaded; rb; rb = rb->rbnext)
            if (rb->restype == RTSTR && std::wstring(rb->resval.rstring).find(L"VelmoraCAD24") != std::wstring::npos) ++n;
        acutRelRb(loaded);
        return n;
    }
};

TEST(OutsidePartTable, ModesOfTheCodes) {
    for (int code : {25, 40, 61}) EXPECT_STREQ(OutsidePartMode(code), "0") << code;
    EXPECT_STREQ(OutsidePartMode(42), "2");
    for (int code : {0, 28, 81, 62}) EXPECT_STREQ(OutsidePartMode(code), "1") << code;
}

TEST_F(OutsidePartTest, WithoutTheLibraryTheSettingsAreStillWritten) {
    lispEvaluate(L"(c:ZrvJlsj)", nullptr);
    EXPECT_NE(transcript().find(L"对话框错误1。"), std::wstring::npos) << transcript();
    const std::wstring folder = Setting(L"WorkingPath");
    EXPECT_FALSE(folder.empty());
    EXPECT_EQ(Setting(L"DrawingPath"), folder.substr(0, folder.size() - 8)) << "the install root";
}

TEST_F(OutsidePartTest, WithoutThePluginNothingIsDrawn) {
    InstallLibrary();
    lispEvaluate(L"(c:ZrvVXDL)", nullptr);
    EXPECT_NE(transcript().find(L"未找到文件"), std::wstring::npos) << transcript();
    EXPECT_EQ(Calls(), "0 1\n");
}

TEST_F(OutsidePartTest, EachCommandHandsItsCodeAndModeAndCallsItsDrawingFunction) {
    InstallLibrary();
    InstallPlugin();
    lispEvaluate(L"(defun ZRV_VBeltWheel () (setq drawn \"VBeltWheel\"))", nullptr);
    lispEvaluate(L"(defun ZRV_VBeltWheel_VH () (setq drawn \"VBeltWheel_VH\"))", nullptr);
    lispEvaluate(L"(defun ZRV_ChainWheel_SingleStep () (setq drawn \"SingleStep\"))", nullptr);
    struct Case {
        const wchar_t* command;
        const char* call;
        const wchar_t* drawn;
    } cases[] = {{L"(c:ZrvVXDL)", "0 1\n", L"VBeltWheel"},
                 {L"(c:ZrvSXV1)", "0 1\n", L"VBeltWheel_VH"},
                 {L"(c:ZrvDCLL)", "61 0\n", L"SingleStep"},
                 {L"(c:ZrvDCLL1)", "61 0\n", L"SingleStep"}};
    std::string calls;
    for (const Case& c : cases) {
        lispEvaluate(L"(setq drawn nil)", nullptr);
        lispEvaluate(c.command, nullptr);
        calls += c.call;
        EXPECT_EQ(Calls(), calls) << c.command;
        EXPECT_EQ(LispText(L"drawn"), c.drawn) << c.command << transcript();
    }
    EXPECT_EQ(LoadedPlugins(), 1) << "loaded once";
    lispEvaluate(L"(c:ZrvWLJ)", nullptr);
    EXPECT_NE(transcript().find(L"程序加载错误:ZRV_Velmora_Test函数不存在"), std::wstring::npos) << transcript();
}

}  // namespace
