// A shaft in cadhost, loaded from an install copy as the host loads the module: made from
// picked outline points, chamfered by picking one of its outline lines (the block is
// redrawn with the change in its record), taken back by undo, then finished with chamfers,
// fillets and a thread and rendered.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/install_copy_fixture.h"

namespace {

class ShaftCadhost : public InstallCopyTest {};

std::string PrintedLine(const std::string& output, const std::string& label) {
    const size_t at = output.find("(" + label + " ");
    if (at == std::string::npos) return "";
    const size_t end = output.find('\n', at);
    return output.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

TEST_F(ShaftCadhost, APickedShaftIsChamferedAndUndoBringsTheOldBlockBack) {
    const std::filesystem::path png = install / "shaft.png";
    const CadhostOutcome run =
        runCadhostWith(install, SourceText("draftcmd/parts/shaft/testdata/shaft.scr"), {"--png", png.string()});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("(shafts 1)"), std::string::npos) << run.output;
    // The first group of the chamfered record: mask 1, diameters 20, length 30, chamfer 1.5 at 45.
    EXPECT_NE(PrintedLine(run.output, "chamfered").find("(1002 . {) (1071 . 1) (1040 . 20.0) (1040 . 20.0) (1040 . 30.0) "
                                                        "(1040 . 1.5) (1040 . 45.0)"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("(back T 1)"), std::string::npos) << run.output;
    EXPECT_NE(PrintedLine(run.output, "plain").find("(1002 . {) (1071 . 0) (1040 . 20.0)"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("(final 1)"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(png)) << run.output;
}

}  // namespace
