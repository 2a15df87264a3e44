// The batch title-block commands in cadhost, the modules loaded from an install copy as
// the host loads them: a user's drawing with a circle drawn and not saved stays open with
// its circle, the user is told to save it first, and no drawing of the folder is opened
// or touched; once saved, the walk goes through the folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/install_copy_fixture.h"

namespace {

class BatchTitleCadhost : public InstallCopyTest {
protected:
    std::filesystem::path folder() const { return install / "base" / reinterpret_cast<const char*>(u8"图框"); }
    // The folder's one drawing and the user's own, both copies of the A3 border drawing.
    void makeDrawings() {
        std::filesystem::create_directories(folder());
        std::filesystem::copy_file(install / "support" / "A3.dwg", folder() / "d1.dwg");
        std::filesystem::create_directories(install / "work");
        std::filesystem::copy_file(install / "support" / "A3.dwg", install / "work" / "mine.dwg");
    }
    static std::string script(const std::string& beforeCommand, const char* command) {
        return "circle 10,10 5\n" + beforeCommand + command +
               "\n(princ (strcat \"\\n[current \" (getvar \"DWGNAME\") \" circles \" (itoa (if (setq s (ssget \"X\" "
               "'((0 . \"CIRCLE\")))) (sslength s) 0)) \"]\"))\n";
    }
};

TEST_F(BatchTitleCadhost, UnsavedChangesAreNeverDroppedByTheWalk) {
    makeDrawings();
    const std::string folderDrawing = FileBytes(folder() / "d1.dwg");
    for (const char* command : {"(c:RNDN)", "(c:PLBCBTL)", "(c:PLTK)"}) {
        SCOPED_TRACE(command);
        const CadhostOutcome run =
            runCadhostWith(install, script("", command), {"--open", (install / "work" / "mine.dwg").string()});
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(reinterpret_cast<const char*>(u8"当前图形有未保存的修改：请先保存图形，再执行此命令。")),
                  std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("[current mine.dwg circles 1]"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find(reinterpret_cast<const char*>(u8"请指定图纸类型")), std::string::npos)
            << "nothing asked before the refusal";
        EXPECT_TRUE(FileBytes(folder() / "d1.dwg") == folderDrawing) << "the folder's drawing untouched";
    }
    // Saved first, the same drawing lets the walk go on: the folder's drawing is current.
    const CadhostOutcome saved =
        runCadhostWith(install, script("qsave\n", "(c:RNDN)"), {"--open", (install / "work" / "mine.dwg").string()});
    EXPECT_EQ(saved.status, 0) << saved.output;
    EXPECT_NE(saved.output.find("[current d1.dwg circles 0]"), std::string::npos) << saved.output;
}

}  // namespace
