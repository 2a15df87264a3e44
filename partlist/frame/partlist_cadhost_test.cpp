// The parts-list module in cadhost, loaded from a copy of the built install folder with
// the annotation module: a placeholder command prints its one line and the module's
// command environment leaves CMDECHO at 0 and OSMODE and CLAYER as they were; row 70
// after the gap is defined.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "annocore/frame/annocore_module_fixture.h"

namespace {

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

TEST(PartlistCadhost, APlaceholderCommandRunsInsideTheCommandEnvironment) {
    const std::filesystem::path install = copyInstallFolder();
    ASSERT_TRUE(std::filesystem::exists(install / "support" / "partlist.arx"));
    const CadhostOutcome run =
        runCadhostWith(install, SourceText("partlist/frame/testdata/placeholder_environment.scr"));
    std::filesystem::remove_all(install);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Count(run.output, "该命令尚未提供。"), 1u) << run.output;
    EXPECT_NE(run.output.find("\n该命令尚未提供。\n"), std::string::npos) << "a line of its own\n" << run.output;
    EXPECT_NE(run.output.find("<cmdecho 0>"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("<osmode 37>"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("<clayer 零件图层>"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("<mkzrvdim defined>"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("<annotation module loaded>"), std::string::npos) << run.output;
}

}  // namespace
