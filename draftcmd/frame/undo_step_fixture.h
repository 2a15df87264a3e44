// The fixture of the drafting module's undo-step cases (host/app/undo_step_cases.h): the
// install copy the cases run on in one cadhost run, and the project files the commands
// read, written into the copy before the run or by a LISP line during it.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/undo_step_cases.h"

class DraftUndoStepTest : public InstallCopyTest {
protected:
    void Expect(const std::vector<UndoStepCase>& cases) { ExpectEachCaseTakenBackByOneU(install, cases); }
    // A file under the install copy's base\2017 folder, where the project commands keep
    // their settings.
    std::filesystem::path Project(const std::string& relative) const { return install / "base" / "2017" / relative; }
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
};

// A LISP expression that writes the lines into the file, as an outside dialog leaves it.
inline std::string LispWritesLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::string text = "(progn (setq f (open \"" + file.string() + "\" \"w\"))";
    for (const std::string& line : lines) text += " (write-line \"" + line + "\" f)";
    return text + " (close f) (princ))";
}
