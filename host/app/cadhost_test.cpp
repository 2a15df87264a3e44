// cadhost as a whole: modules loaded from the install folder, scripts written as for the
// host, the transcript on standard output, cadhost's own messages and the script's
// failures on standard error, exit statuses, the saved drawing as ezdxf reads it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ads/input_queue.h"
#include "app/cadhost_capture.h"
#include "db/testing/python_check.h"
#include "ed/transcript.h"
#include "ed/wait_input.h"
#include "lisp/lisp_engine.h"

namespace {

namespace fs = std::filesystem;

// A command that takes two answers as a prompt takes them and prints what they were.
int takeTwoAnswers(const resbuf*, resbuf**) {
    // The newline puts the result on a transcript line of its own. For the script line `zrvtake
    // 10,20 ""` the loop builds "taken: point 10,20 enter".
    std::wstring seen = L"\ntaken:";
    for (int i = 0; i < 2; ++i) {
        // Each pass takes one queued answer for good, so a call uses up two entries whatever their
        // kinds; the tests rely on this to tell whether a step left input behind.
        InputEntry e = hostTakeWaitInput();
        switch (e.kind) {
        // int() drops the fraction, which keeps to_wstring from printing six decimals: 10.0
        // appears as 10. The scripts here therefore use whole coordinates.
        case InputEntry::Kind::Point: seen += L" point " + std::to_wstring(int(e.point[0])) + L"," + std::to_wstring(int(e.point[1])); break;
        case InputEntry::Kind::Enter: seen += L" enter"; break;
        case InputEntry::Kind::Number: seen += L" number " + std::to_wstring(int(e.number)); break;
        case InputEntry::Kind::Text: seen += L" text " + e.text; break;
        default: seen += L" other"; break;
        }
    }
    // Goes straight to the transcript, which the tests get back as run.output. The LISP result
    // argument is left alone.
    currentTranscript().append(seen);
    return RTNORM;
}

// Gives each test a folder and the command zrvtake. runCadhost works inside the test process,
// which is why a script can call a C++ function registered here; the one test that starts the
// built program cannot use it.
class CadhostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart. Tests within one process
        // get the same name, so TearDown has to empty it for the next.
        folder = fs::temp_directory_path() / ("cadhost_test_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        // The C: prefix makes the function a command, so scripts type it as plain zrvtake with its
        // answers after it.
        lispRegisterFunction(L"C:ZRVTAKE", takeTwoAnswers);
    }
    void TearDown() override {
        lispUnregisterFunction(L"C:ZRVTAKE");
        fs::remove_all(folder);
    }
    // Every call writes the same test.scr, so a script must have been run before the next one is
    // written. The temporary stream closes at the end of its statement, so the text is on disk
    // when the path is returned.
    std::string writeScript(const std::string& text) {
        fs::path path = folder / "test.scr";
        std::ofstream(path) << text;
        return path.string();
    }
    fs::path folder;
};

TEST_F(CadhostTest, ScriptReachesModulesAndQueuesCommandInput) {
    // The last command is typed without answers and finds them on the following, indented line:
    // input is not tied to the line of its command.
    std::string script = writeScript(
        "; the module's function, a LISP-defined command, input over two lines\n"
        "(princ (strcat \"\\ndouble-click setting: \" (itoa (zrv_GetDblClickSet))))\n"
        "(defun c:zrvhello () (princ \"\\n你好\") (princ))\n"
        "zrvhello\n"
        "zrvtake 10,20 \"\"\n"
        "zrvtake\n"
        "  \"two words\" 3\n");
    CadhostRun run = runCadhost({"--script", script});
    EXPECT_EQ(run.status, 0) << run.output << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_NE(run.output.find("double-click setting: 1"), std::string::npos) << run.output;
    // The typed name is echoed after the prompt and its output follows, in UTF-8. This also shows
    // that a defun named c:zrvhello can be run as a command.
    EXPECT_NE(run.output.find("\nCommand: zrvhello\n你好"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("taken: point 10,20 enter"), std::string::npos) << run.output;
    // The quotes keep "two words" together as one text answer, while the bare 3 arrives as a
    // number.
    EXPECT_NE(run.output.find("taken: text two words number 3"), std::string::npos) << run.output;
}

TEST_F(CadhostTest, QueuedAnswersServeTheNextLispExpression) {
    // A line starting with ">" queues answers for the next expression. Here 5 answers the first
    // dialog, 7 and 8 meet an expression that asks for nothing, and key:esc cancels the second
    // dialog.
    std::string script = writeScript(
        "> 5\n"
        "(princ (strcat \"\\ncolour: \" (itoa (acad_colordlg 1))))\n"
        "> 7 8\n"
        "(princ \"\\nnothing read\")\n"
        "> key:esc\n"
        "(princ (if (acad_colordlg 1) \"\\nleaked\" \"\\ncancelled\"))\n"
        "; the script's typing never reaches a dialog: the dialog above takes its cancel from\n"
        "; the queue, the command below its words\n"
        "zrvtake 1,2 3\n");
    // Answers a step leaves unread do not leak into the next one, and fail the script.
    CadhostRun run = runCadhost({"--script", script, "--keep-going"});
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_EQ(run.errors, script + ":3: > 7 8: left unused: (princ \"\\nnothing read\") asked for no more\ncadhost: 1 failure in " +
                              script + "\n");
    EXPECT_NE(run.output.find("colour: 5"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("; 2 unused input(s) dropped."), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\ncancelled"), std::string::npos) << run.output;
    // The command gets its own typed answers, so neither the dropped 7 and 8 nor the escape
    // reached it.
    EXPECT_NE(run.output.find("taken: point 1,2 number 3"), std::string::npos) << run.output;
}

TEST_F(CadhostTest, FailuresGiveTheirExitStatus) {
    // The script stops at its first failure, unless --keep-going.
    const std::string unknownScript = writeScript("nosuchcommand 1,2\n(princ \"\\nstill runs\")\n");
    // The same file is run twice, so it has to stay in place until the loop ends; the writeScript
    // call further down replaces it.
    for (bool keepGoing : {false, true}) {
        CadhostRun unknown = keepGoing ? runCadhost({"--script", unknownScript, "--keep-going"})
                                       : runCadhost({"--script", unknownScript});
        EXPECT_EQ(unknown.status, 3);
        EXPECT_NE(unknown.output.find("Unknown command \"nosuchcommand\"."), std::string::npos) << unknown.output;
        // Comparing with keepGoing checks both directions: the second line must not run without
        // the option and must run with it.
        EXPECT_EQ(unknown.output.find("still runs") != std::string::npos, keepGoing) << unknown.output;
    }

    CadhostRun lispError = runCadhost({"--script", writeScript("(car 1)\n")});
    EXPECT_EQ(lispError.status, 3);
    EXPECT_NE(lispError.output.find("; error:"), std::string::npos) << lispError.output;

    CadhostRun badOption = runCadhost({"--bogus"});
    EXPECT_EQ(badOption.status, 1);
    EXPECT_EQ(badOption.output, "");
    // rfind with position 0 can match only at the start of the text, so this is a "starts with"
    // test: the message comes first and the usage follows directly.
    EXPECT_EQ(badOption.errors.rfind("cadhost: unknown option --bogus\nusage: cadhost ", 0), 0u) << badOption.errors;
    // An option that lacks its value is a command line error too, hence 1 and not the 2 of an
    // unreadable script.
    EXPECT_EQ(runCadhost({"--script"}).status, 1);
    CadhostRun missing = runCadhost({"--script", (folder / "missing.scr").string()});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.errors, "cadhost: cannot read the script " + (folder / "missing.scr").string() + "\n");
}

// Each failure of a script on standard error: the file and line where the step starts,
// the command or expression, what went wrong; then their count. The transcript stays on
// standard output.
TEST_F(CadhostTest, ScriptFailuresAreListedOnStandardError) {
    // The expected texts leave out the script's path, which is known only at run time. The cases
    // cover a failure on a later line, one after a finished command on the same line, a command
    // cancelled by the LISP that follows it, and an expression over two lines, reported at its
    // first line and joined as "(car a)".
    struct Case {
        const char* script;
        std::vector<std::string> failures;  // after "<script>:"
    } cases[] = {
        {"LINE 0,0 10,0 \"\"\nCIRLCE 5,5 3\n", {"2: CIRLCE: Unknown command \"CIRLCE\"."}},
        {"LINE 0,0 10,0 \"\" CIRLCE 5,5 3\n", {"1: CIRLCE: Unknown command \"CIRLCE\"."}},
        {"; a line left waiting, then LISP\nLINE 0,0 10,0\n(princ)\n\"two words\"\n",
         {"2: LINE: cancelled: the script gave no answer to \"Specify next point or [Undo]:\"",
          "4: two words: Unknown command \"two words\"."}},
        {"(setq a 1)\n(car\n  a)\nUNDO 0\n",
         {"2: (car a): error: bad argument type: listp: 1", "4: UNDO: failed: Requires an integer between 1 and 32767."}},
    };
    for (const auto& c : cases) {
        const std::string script = writeScript(c.script);
        // With --keep-going the run gets past the first failure, so cases with two failures can
        // list both.
        CadhostRun run = runCadhost({"--script", script, "--keep-going"});
        EXPECT_EQ(run.status, 3) << c.script;
        std::string expected;
        for (const std::string& f : c.failures) expected += script + ":" + f + "\n";
        // The count line is built as cadhost words it: "1 failure in" for one, "2 failures in" for
        // two.
        expected += "cadhost: " + std::to_string(c.failures.size()) + (c.failures.size() == 1 ? " failure in " : " failures in ") +
                    script + "\n";
        // Compared as a whole, so an extra, missing or reordered line fails as well.
        EXPECT_EQ(run.errors, expected) << c.script;
        // Every failure line starts with the script's path, so its absence shows that none of them
        // got into the transcript.
        EXPECT_EQ(run.output.find(script), std::string::npos) << run.output;
    }
}

TEST_F(CadhostTest, HelpPrintsTheUsageAndExitsZero) {
    for (const char* option : {"--help", "-h"}) {
        CadhostRun run = runCadhost({option});
        EXPECT_EQ(run.status, 0) << option;
        EXPECT_EQ(run.errors, "") << option;
        EXPECT_EQ(run.output.rfind("usage: cadhost ", 0), 0u) << run.output;
        for (const char* part : {"build/bin/cadhost", "--script FILE", "Exit status:", "  0  done", "  1  bad command line",
                                 "  2  the script file cannot be read", "  3  the script had failures",
                                 "  4  the drawing to open cannot be read", "  5  a file could not be written"}) {
            EXPECT_NE(run.output.find(part), std::string::npos) << option << " lacks " << part;
        }
    }
}

// The built program itself: the transcript on standard output, its own messages on
// standard error.
TEST_F(CadhostTest, TheProgramSeparatesTranscriptAndMessages) {
    const char* binaries = std::getenv("SUITE_BINARY_DIR");
    const char* install = std::getenv("SUITE_INSTALL_DIR");
    // Stops the test here, before a null pointer could be turned into a path or a string.
    ASSERT_TRUE(binaries && install);
    const fs::path program = fs::path(binaries) / "bin" / "cadhost";
    ASSERT_TRUE(fs::exists(program)) << program;
    // One step that prints and one that fails, so that both streams have something to show.
    const std::string script = writeScript("(princ \"\\nhello\")\nCIRLCE 5,5 3\n");
    const fs::path out = folder / "out.txt", err = folder / "err.txt";
    // Runs the program through the shell with each stream sent to its own file. ">" empties the
    // files first, so text() sees only the latest run. args goes in as it is, so callers quote
    // paths themselves.
    auto run = [&](const std::string& args) {
        const std::string command = "'" + program.string() + "' --install '" + install + "' " + args + " >'" +
                                    out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        // system() returns a wait status, not the exit code: on Linux an exit with 3 comes back as
        // 768. A program ended by a signal has no exit code and gives -1, which no expectation
        // matches.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    auto text = [](const fs::path& path) {
        std::stringstream s;
        // Copies the whole file. An empty file only sets the stream's fail bit and leaves the text
        // empty, which is what the check of standard error after -h needs.
        s << std::ifstream(path).rdbuf();
        return s.str();
    };
    EXPECT_EQ(run("--script '" + script + "'"), 3);
    EXPECT_NE(text(out).find("Command: (princ \"\\nhello\")\nhello"), std::string::npos) << text(out);
    EXPECT_EQ(text(err), script + ":2: CIRLCE: Unknown command \"CIRLCE\".\ncadhost: 1 failure in " + script + "\n");
    EXPECT_EQ(run("-h"), 0);
    EXPECT_EQ(text(out).rfind("usage: cadhost", 0), 0u);
    EXPECT_EQ(text(err), "");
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
    // The closing "" is the Enter that ends LINE; were it not taken, it would be reported as
    // unused.
    EXPECT_EQ(run.output.find("unused input"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("was not written"), std::string::npos) << run.output;
    std::stringstream dxfText;
    dxfText << std::ifstream(dxf).rdbuf();
    EXPECT_EQ(dxfText.str().rfind("  0\nSECTION", 0), 0u);
    EXPECT_NE(dxfText.str().find("\nLINE\n"), std::string::npos) << "the line the script drew is saved";
    std::string pngBytes;
    // >> stops at the first white space. A PNG file starts with the byte 0x89, "PNG" and a
    // carriage return, so exactly four bytes are read and characters 1 to 3 are the name.
    std::ifstream(png, std::ios::binary) >> pngBytes;
    EXPECT_EQ(pngBytes.substr(1, 3), "PNG");
    std::stringstream svgText;
    svgText << std::ifstream(svg).rdbuf();
    EXPECT_NE(svgText.str().find("<svg"), std::string::npos);

    // Opened again and saved again, the line is still there.
    std::string again = (folder / "again.dxf").string();
    // No script this time: the file is opened and saved only, so a line in the new file can only
    // have come from the first one.
    CadhostRun reopened = runCadhost({"--open", dxf, "--save", again});
    EXPECT_EQ(reopened.status, 0);
    EXPECT_EQ(reopened.output.find("Cannot read"), std::string::npos) << reopened.output;
    std::stringstream againText;
    againText << std::ifstream(again).rdbuf();
    EXPECT_NE(againText.str().find("\nLINE\n"), std::string::npos);
}

// The entities of a DXF file's model space as ezdxf reads them, one line each
// ("LINE 0,0 100,0", "CIRCLE 50,25 10"); empty when ezdxf is missing (*skip set).
std::string modelSpaceByEzdxf(const fs::path& folder, const std::string& dxf, bool* skip) {
    // The checker prints with %g, so 100.0 comes out as 100 and matches the plain numbers in the
    // expected texts. It exits with 77 when the import fails, which keeps a missing package apart
    // from a drawing that cannot be read.
    const std::string checker = (folder / "entities.py").string();
    std::ofstream(checker) << "import sys\n"
                              "try:\n"
                              "    import ezdxf\n"
                              "except ImportError:\n"
                              "    sys.exit(77)\n"
                              "for e in ezdxf.readfile(sys.argv[1]).modelspace():\n"
                              "    if e.dxftype() == 'LINE':\n"
                              "        print('LINE %g,%g %g,%g' % (e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y))\n"
                              "    elif e.dxftype() == 'CIRCLE':\n"
                              "        print('CIRCLE %g,%g %g' % (e.dxf.center.x, e.dxf.center.y, e.dxf.radius))\n"
                              "    else:\n"
                              "        print(e.dxftype())\n";
    const PythonCheckRun run = runPythonCheck(checker, {dxf});
    *skip = run.ezdxfMissing();
    // A failed check returns its output behind "python: ", which equals no expected entity list,
    // so the comparison fails and shows the reason. Callers look at *skip first.
    return run.code == 0 ? run.output : "python: " + run.output;
}

// A script that fails leaves every file it was to write as it was: what it got so far is
// not the drawing it was meant to make. One line says so; --keep-going writes them anyway.
TEST_F(CadhostTest, AFailedScriptWritesNoFiles) {
    // The error sits between two drawing commands, so the circle tells whether the script went on
    // after it.
    const std::string script = writeScript("LINE 0,0 10,0 \"\"\n(car 1)\nCIRCLE 5,5 3\n");
    std::vector<std::string> outputs;
    for (const char* name : {"kept.dxf", "kept.dwg", "kept.png", "kept.svg", "kept.pdf"}) {
        outputs.push_back((folder / name).string());
        // Each file exists beforehand with known text, so a file that was emptied, replaced or
        // removed would be noticed.
        std::ofstream(outputs.back()) << "old";
    }
    // outputs[1], the .dwg, is left out because --save is already used for the .dxf; it gets a run
    // of its own below.
    const std::vector<std::string> options = {"--save", outputs[0], "--png", outputs[2], "--svg", outputs[3],
                                              "--pdf", outputs[4]};
    std::vector<std::string> args = {"--script", script};
    args.insert(args.end(), options.begin(), options.end());
    CadhostRun run = runCadhost(args);
    EXPECT_EQ(run.status, 3) << run.errors;
    EXPECT_EQ(run.errors, script + ":2: (car 1): error: bad argument type: listp: 1\ncadhost: 1 failure in " + script +
                              "\ncadhost: nothing saved or rendered after the script's failure\n");
    EXPECT_EQ(run.output.find("CIRCLE"), std::string::npos) << "the script stopped at the failure\n" << run.output;
    CadhostRun drawingFile = runCadhost({"--script", script, "--save", outputs[1]});
    EXPECT_EQ(drawingFile.status, 3);
    for (const std::string& output : outputs) {
        std::ifstream in(output);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "old") << output;
    }

    // The same arguments and the same script file as in the first run, with only this option
    // added, so the difference in the outcome comes from it alone.
    args.push_back("--keep-going");
    CadhostRun keptGoing = runCadhost(args);
    // Going on does not hide the failure: the files are written, but the status stays 3.
    EXPECT_EQ(keptGoing.status, 3);
    EXPECT_NE(keptGoing.errors.find("Saved " + outputs[0]), std::string::npos) << keptGoing.errors;
    EXPECT_NE(keptGoing.output.find("CIRCLE"), std::string::npos) << keptGoing.output;
}

// Scripts written as for the host: a blank line and a line's closing blank are Enters,
// U takes back the last command, a misspelt command after another is reported on
// standard error and fails the run; with --keep-going the drawing is saved either way.
TEST_F(CadhostTest, ClassicScriptsDrawWhatTheySay) {
    // Each script is judged by the saved drawing and not by the transcript alone. In the grip
    // cases 50,0 picks the line and its end at 100,0 moves to 100,50; 50,30 lies 30 units off the
    // line, so nothing is picked and the line stays as it was.
    struct Case {
        const char* name;
        const char* script;
        int status;
        const char* failure;  // after "<script>:", or ""
        const char* entities;
    } cases[] = {
        {"two lines and a circle, the circle undone",
         "LINE\n0,0\n100,0\n\nline 0,0 0,50 \nCIRCLE 50,25 10\nU\n", 0, "",
         "LINE 0,0 100,0\nLINE 0,0 0,50\n"},
        {"a misspelt command after LINE", "LINE 0,0 10,0 \"\"\nCIRLCE 5,5 3\n", 3,
         "2: CIRLCE: Unknown command \"CIRLCE\".", "LINE 0,0 10,0\n"},
        {"a grip edit stretches the line's end", "LINE 0,0 100,0 \n>> grip 50,0 100,0 100,50\n", 0, "",
         "LINE 0,0 100,50\n"},
        {"U takes the grip edit back", "LINE 0,0 100,0 \n>> grip 50,0 100,0 100,50\nU\n", 0, "",
         "LINE 0,0 100,0\n"},
        {"a grip edit where nothing is picked", "LINE 0,0 100,0 \n>> grip 50,30 100,0 100,50\n", 3,
         "2: >> grip 50,30 100,0 100,50: failed: Grip edit: nothing to select at 50,30,0.", "LINE 0,0 100,0\n"},
    };
    for (const auto& c : cases) {
        const std::string script = writeScript(c.script);
        const std::string dxf = (folder / "classic.dxf").string();
        // --keep-going is given to all cases, as the failing ones would otherwise leave no drawing
        // to read.
        CadhostRun run = runCadhost({"--script", script, "--save", dxf, "--keep-going"});
        EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.output;
        // *c.failure is the first character, so an empty text counts as false and no failure or
        // count line is expected.
        std::string errors = std::string(*c.failure ? script + ":" + c.failure + "\ncadhost: 1 failure in " + script + "\n" : "");
        // The "Saved" line comes before the script's failures and their count.
        EXPECT_EQ(run.errors, "Saved " + dxf + "\n" + errors) << c.name;
        EXPECT_EQ(run.output.find("Saved"), std::string::npos) << c.name;
        bool skip = false;
        const std::string entities = modelSpaceByEzdxf(folder, dxf, &skip);
        // This leaves the whole test, not just this case: without ezdxf only the first case's
        // status and messages have been checked.
        if (skip) GTEST_SKIP() << "python3-ezdxf is not installed";
        EXPECT_EQ(entities, c.entities) << c.name;
    }
}

TEST_F(CadhostTest, UnreadableDrawingIsRefusedWithoutRunningTheScript) {
    std::string missing = (folder / "missing.dxf").string();
    CadhostRun run = runCadhost({"--open", missing, "--script", writeScript("(princ \"\\nran\")\n")});
    EXPECT_EQ(run.status, 4);
    // The echo of the expression would contain "ran" as well as its output, so the script was not
    // even started.
    EXPECT_EQ(run.output.find("ran"), std::string::npos) << run.output;
}

TEST_F(CadhostTest, ScriptFilesInGbkAreRead) {
    // "(princ \"\n序号\")" with the two characters in GBK.
    std::ofstream(folder / "gbk.scr", std::ios::binary) << "(princ \"\\n\xD0\xF2\xBA\xC5\")\n";
    // The bytes are not valid UTF-8, since 0xF2 cannot follow 0xD0 there, so the file can only be
    // read correctly as another encoding. The transcript then shows the characters in UTF-8.
    CadhostRun run = runCadhost({"--script", (folder / "gbk.scr").string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("序号"), std::string::npos) << run.output;
}

}  // namespace
