// cadhost and the files its commands write: a plot whose file cannot be written (a
// read-only file, a folder in its place, a folder that does not exist) fails -PLOT with
// the file's name and the system's reason, leaves the old file as it was, is named again
// on standard error and ends the run with the status of a file not written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/cadhost_capture.h"
#include "win/test_folder.h"

namespace {

namespace fs = std::filesystem;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string plotScript(const std::string& file) {
    return "line 0,0 100,50 \"\"\n"
           "-plot Y \"\" \"DWG To PDF.pc3\" \"ISO 全页 A3 (420.00 x 297.00 毫米)\" M L N E F C Y monochrome.ctb N A \"" +
           file + "\" N Y\n";
}

TEST(CadhostCommandFiles, APlotThatCannotWriteItsFileSaysWhyAndEndsTheRunWithFive) {
    TestFolder folder;
    const std::string root = folder.native();
    const std::string readOnly = root + "/old.pdf", aFolder = root + "/taken.pdf", missing = root + "/missing/new.pdf";
    std::ofstream(readOnly) << "old page";
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directory(aFolder);
    const struct {
        std::string file;
        std::string reason;
    } cases[] = {{readOnly, "Permission denied (the file is read-only)"},
                 {aFolder, "Is a directory"},
                 {missing, "No such file or directory"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string script = root + "/plot.scr";
        std::ofstream(script) << plotScript(c.file);
        const CadhostRun run = runCadhost({"--script", script});
        EXPECT_EQ(run.status, 5) << run.output << run.errors;
        EXPECT_TRUE(contains(run.output, "\nCannot write the plot file " + c.file + ": " + c.reason + ".")) << run.output;
        EXPECT_TRUE(contains(run.errors, "cadhost: cannot write " + c.file + ": " + c.reason + "\n")) << run.errors;
    }
    EXPECT_EQ(bytesOf(readOnly), "old page");
    EXPECT_TRUE(fs::is_empty(aFolder));
    EXPECT_FALSE(fs::exists(root + "/missing"));
}

TEST(CadhostCommandFiles, APlotWrittenEndsTheRunWithZero) {
    TestFolder folder;
    const std::string root = folder.native();
    std::ofstream(root + "/plot.scr") << plotScript(root + "/new.pdf");
    const CadhostRun run = runCadhost({"--script", root + "/plot.scr"});
    EXPECT_EQ(run.status, 0) << run.output << run.errors;
    EXPECT_EQ(bytesOf(root + "/new.pdf").rfind("%PDF", 0), 0u);
    EXPECT_TRUE(contains(run.output, "\nPlot written to " + root + "/new.pdf.")) << run.output;
}

}  // namespace
