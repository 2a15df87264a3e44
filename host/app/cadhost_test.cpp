// cadhost as a whole: modules loaded from the install folder, a script of LISP lines and
// command lines whose input is queued as typed, the transcript printed, exit statuses.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ads/input_queue.h"
#include "app/cadhost_main.h"
#include "ed/transcript.h"
#include "lisp/lisp_engine.h"

namespace {

namespace fs = std::filesystem;

struct CadhostRun {
    int status = 0;
    std::string output;
};

CadhostRun runCadhost(std::vector<std::string> args) {
    std::vector<const char*> argv{"cadhost"};
    for (const auto& a : args) argv.push_back(a.c_str());
    std::FILE* out = std::tmpfile();
    CadhostRun run;
    run.status = cadhostRun(static_cast<int>(argv.size()), argv.data(), out);
    std::rewind(out);
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof(buffer), out)) > 0) run.output.append(buffer, n);
    std::fclose(out);
    return run;
}

// A command that takes two answers from the queue and prints what they were.
int takeTwoAnswers(const resbuf*, resbuf**) {
    std::wstring seen = L"\ntaken:";
    for (int i = 0; i < 2; ++i) {
        InputEntry e = currentInputQueue().take();
        switch (e.kind) {
        case InputEntry::Kind::Point: seen += L" point " + std::to_wstring(int(e.point[0])) + L"," + std::to_wstring(int(e.point[1])); break;
        case InputEntry::Kind::Enter: seen += L" enter"; break;
        case InputEntry::Kind::Number: seen += L" number " + std::to_wstring(int(e.number)); break;
        case InputEntry::Kind::Text: seen += L" text " + e.text; break;
        default: seen += L" other"; break;
        }
    }
    currentTranscript().append(seen);
    return RTNORM;
}

class CadhostTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("cadhost_test_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        lispRegisterFunction(L"C:ZRVTAKE", takeTwoAnswers);
    }
    void TearDown() override {
        lispUnregisterFunction(L"C:ZRVTAKE");
        fs::remove_all(folder);
    }
    std::string writeScript(const std::string& text) {
        fs::path path = folder / "test.scr";
        std::ofstream(path) << text;
        return path.string();
    }
    fs::path folder;
};

TEST_F(CadhostTest, ScriptReachesModulesAndQueuesCommandInput) {
    std::string script = writeScript(
        "; the module's function, a LISP-defined command, input over two lines\n"
        "(princ (strcat \"\\ndouble-click setting: \" (itoa (zrv_GetDblClickSet))))\n"
        "(defun c:zrvhello () (princ \"\\n你好\") (princ))\n"
        "zrvhello\n"
        "zrvtake 10,20 \"\"\n"
        "zrvtake\n"
        "  \"two words\" 3 extra\n");
    CadhostRun run = runCadhost({"--script", script});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("double-click setting: 1"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\nCommand: zrvhello\n你好"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("taken: point 10,20 enter"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("taken: text two words number 3"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("; 1 unused input(s) dropped."), std::string::npos) << run.output;
}

TEST_F(CadhostTest, QueuedAnswersServeTheNextLispExpression) {
    std::string script = writeScript(
        "> 5\n"
        "(princ (strcat \"\\ncolour: \" (itoa (acad_colordlg 1))))\n"
        "> 7 8\n"
        "(princ \"\\nnothing read\")\n"
        "(princ (if (acad_colordlg 1) \"\\nleaked\" \"\\ncancelled\"))\n");
    CadhostRun run = runCadhost({"--script", script});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("colour: 5"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("; 2 unused input(s) dropped."), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\ncancelled"), std::string::npos) << run.output;
}

TEST_F(CadhostTest, FailuresGiveTheirExitStatus) {
    CadhostRun unknown = runCadhost({"--script", writeScript("nosuchcommand 1,2\n(princ \"\\nstill runs\")\n")});
    EXPECT_EQ(unknown.status, 3);
    EXPECT_NE(unknown.output.find("Unknown command \"nosuchcommand\"."), std::string::npos) << unknown.output;
    EXPECT_NE(unknown.output.find("still runs"), std::string::npos) << unknown.output;

    CadhostRun lispError = runCadhost({"--script", writeScript("(car 1)\n")});
    EXPECT_EQ(lispError.status, 3);
    EXPECT_NE(lispError.output.find("; error:"), std::string::npos) << lispError.output;

    EXPECT_EQ(runCadhost({"--bogus"}).status, 1);
    EXPECT_EQ(runCadhost({"--script"}).status, 1);
    EXPECT_EQ(runCadhost({"--script", (folder / "missing.scr").string()}).status, 2);
}

TEST_F(CadhostTest, DrawingIsSavedRenderedAndOpenedAgain) {
    std::string dxf = (folder / "out.dxf").string();
    std::string png = (folder / "out.png").string();
    std::string svg = (folder / "out.svg").string();
    // The host's own LINE command, its points on the next line, Enter to end it.
    CadhostRun run = runCadhost({"--script", writeScript("line 0,0\n100,50 \"\"\n"), "--save", dxf, "--png", png,
                                 "--svg", svg});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Command: line"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("unused input"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("was not written"), std::string::npos) << run.output;
    std::stringstream dxfText;
    dxfText << std::ifstream(dxf).rdbuf();
    EXPECT_EQ(dxfText.str().rfind("  0\nSECTION", 0), 0u);
    EXPECT_NE(dxfText.str().find("\nLINE\n"), std::string::npos) << "the line the script drew is saved";
    std::string pngBytes;
    std::ifstream(png, std::ios::binary) >> pngBytes;
    EXPECT_EQ(pngBytes.substr(1, 3), "PNG");
    std::stringstream svgText;
    svgText << std::ifstream(svg).rdbuf();
    EXPECT_NE(svgText.str().find("<svg"), std::string::npos);

    // Opened again and saved again, the line is still there.
    std::string again = (folder / "again.dxf").string();
    CadhostRun reopened = runCadhost({"--open", dxf, "--save", again});
    EXPECT_EQ(reopened.status, 0);
    EXPECT_EQ(reopened.output.find("Cannot read"), std::string::npos) << reopened.output;
    std::stringstream againText;
    againText << std::ifstream(again).rdbuf();
    EXPECT_NE(againText.str().find("\nLINE\n"), std::string::npos);
}

TEST_F(CadhostTest, DemoScriptRunsCleanly) {
    // The repository's demo script, found from this file's place in the tree.
    fs::path demo = fs::path(__FILE__).parent_path().parent_path().parent_path() / "demo" / "demo.scr";
    ASSERT_TRUE(fs::exists(demo)) << demo;
    std::string dxf = (folder / "demo.dxf").string();
    CadhostRun run = runCadhost({"--script", demo.string(), "--save", dxf});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("*Cancel*"), std::string::npos) << run.output;
    std::stringstream dxfText;
    dxfText << std::ifstream(dxf).rdbuf();
    EXPECT_NE(dxfText.str().find("\nLINE\n"), std::string::npos);
}

TEST_F(CadhostTest, UnreadableDrawingIsRefusedWithoutRunningTheScript) {
    std::string missing = (folder / "missing.dxf").string();
    CadhostRun run = runCadhost({"--open", missing, "--script", writeScript("(princ \"\\nran\")\n")});
    EXPECT_EQ(run.status, 4);
    EXPECT_EQ(run.output.find("ran"), std::string::npos) << run.output;
}

TEST_F(CadhostTest, ScriptFilesInGbkAreRead) {
    // "(princ \"\n序号\")" with the two characters in GBK.
    std::ofstream(folder / "gbk.scr", std::ios::binary) << "(princ \"\\n\xD0\xF2\xBA\xC5\")\n";
    CadhostRun run = runCadhost({"--script", (folder / "gbk.scr").string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("序号"), std::string::npos) << run.output;
}

}  // namespace
