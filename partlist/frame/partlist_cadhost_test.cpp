// The parts-list module in cadhost, loaded from a copy of the built install folder with
// the annotation module: the module's command environment leaves CMDECHO at 0 and OSMODE
// and CLAYER as they were around a command; row 70 after the gap is defined.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "annocore/frame/annocore_module_fixture.h"

namespace {

TEST(PartlistCadhost, ACommandRunsInsideTheCommandEnvironment) {
    const std::filesystem::path install = copyInstallFolder();
    ASSERT_TRUE(std::filesystem::exists(install / "support" / "partlist.arx"));
    const CadhostOutcome run =
        runCadhostWith(install, SourceText("partlist/frame/testdata/command_environment.scr"));
    std::filesystem::remove_all(install);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("<cmdecho 0>"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("<osmode 37>"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("<clayer 零件图层>"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("<mkzrvdim defined>"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("<annotation module loaded>"), std::string::npos) << run.output;
}

}  // namespace
