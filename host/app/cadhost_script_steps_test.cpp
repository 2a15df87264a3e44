// Scripts as a user types them: commands and LISP expressions, each a step of its own.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/cadhost_capture.h"
#include "ed/editor_reactor.h"
#include "win/test_folder.h"

namespace {

std::string writeScript(const TestFolder& folder, const std::string& text) {
    const std::string path = folder.native() + "/steps.scr";
    std::ofstream(path) << text;
    return path;
}

// Notes what editor reactors hear of LISP.
class LispNotes : public AcEditorReactor {
public:
    LispNotes() { acedEditor->addReactor(this); }
    ~LispNotes() override { acedEditor->removeReactor(this); }
    void lispWillStart(const ACHAR* line) override { notes.push_back(std::wstring(L"start ") + line); }
    void lispEnded() override { notes.push_back(L"ended"); }
    void lispCancelled() override { notes.push_back(L"cancelled"); }
    std::vector<std::wstring> notes;
};

}  // namespace

TEST(CadhostScriptSteps, LispPointsOfIntegersAreTakenAsPoints) {
    TestFolder folder;
    CadhostRun run = runCadhost({"--script", writeScript(folder,
        "LINE 0,0 10,0 \"\"\n"
        "(princ (list (osnap '(10 0) \"end\") (osnap '(5 0) \"mid\")))\n")});
    EXPECT_EQ(run.status, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("((10.0 0.0 0.0) (5.0 0.0 0.0))"), std::string::npos) << run.output;
}

// A LISP expression on a script line is LISP input as at the command prompt: reactors
// hear it start (its first line) and end, so what they do for "(C:NAME)" is done for it.
TEST(CadhostScriptSteps, LispLinesAreAnnouncedToEditorReactors) {
    TestFolder folder;
    LispNotes lisp;
    CadhostRun run = runCadhost({"--script", writeScript(folder,
        "(defun C:ABC () (princ))\n"
        "(C:ABC)\n"
        "(car\n  nil)\n"
        "(car 1)\n")});
    EXPECT_EQ(lisp.notes, (std::vector<std::wstring>{L"start (defun C:ABC () (princ))", L"ended", L"start (C:ABC)", L"ended",
                                                     L"start (car", L"ended", L"start (car 1)", L"cancelled"}))
        << run.output;
}
