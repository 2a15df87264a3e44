// Scripts as a user types them: commands and LISP expressions, each a step of its own.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/cadhost_capture.h"
#include "win/test_folder.h"

namespace {

std::string writeScript(const TestFolder& folder, const std::string& text) {
    const std::string path = folder.native() + "/steps.scr";
    std::ofstream(path) << text;
    return path;
}

}  // namespace

TEST(CadhostScriptSteps, LispPointsOfIntegersAreTakenAsPoints) {
    TestFolder folder;
    CadhostRun run = runCadhost({"--script", writeScript(folder,
        "LINE 0,0 10,0 \"\"\n"
        "(princ (list (osnap '(10 0) \"end\") (osnap '(5 0) \"mid\")))\n")});
    EXPECT_EQ(run.status, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("((10.0 0.0 0.0) (5.0 0.0 0.0))"), std::string::npos) << run.output;
}
