// The parts-list side through cadhost: with the test module beside the annotation module
// in an install copy, a script places balloons and makes their rows as the parts-list
// module does, and the transcript shows the links, the layers and the current layer put
// back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/frame/cadhost_transcript.h"

namespace {

namespace fs = std::filesystem;

std::string Captured(const std::string& text, const std::string& pattern) {
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern)) ? match[1].str() : std::string();
}

class PartListSideCadhost : public ::testing::Test {
protected:
    void SetUp() override {
        install = copyInstallFolder();
        fs::copy_file(TESTPARTLIST_MODULE_PATH, install / "support" / "testpartlist.arx");
    }
    void TearDown() override { fs::remove_all(install); }
    void WriteSettings(const std::string& text) {
        std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary) << text;
    }
    fs::path install;
};

TEST_F(PartListSideCadhost, RowsMadeWithABalloonHandleAreLinkedBothWays) {
    const CadhostOutcome run = runCadhostWith(install, SourceText("partlist/testmodule/testdata/balloon_rows.scr"));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string balloon = Captured(run.output, "<balloon handle (\\w+)>");
    const std::string row4 = Captured(run.output, "<row handles (\\w+) \\w+>");
    const std::string row5 = Captured(run.output, "<row handles \\w+ (\\w+)>");
    ASSERT_FALSE(balloon.empty() || row4.empty() || row5.empty()) << run.output;
    EXPECT_NE(run.output.find("<current layer 0>"), std::string::npos) << "the layer is put back\n" << run.output;

    const std::string rowListing = transcriptBetween(run.output, "<list row 4>", "<list balloon>");
    EXPECT_EQ(listedHandleLines(rowListing), std::vector<std::string>{"Handle[0] = " + balloon}) << rowListing;
    EXPECT_NE(rowListing.find("Layer: \"明细表层\""), std::string::npos) << rowListing;

    const std::string balloonListing = transcriptBetween(run.output, "<list balloon>", "<end>");
    EXPECT_EQ(listedHandleLines(balloonListing),
              (std::vector<std::string>{"Handle[0] = " + row4, "Handle[1] = " + row5}))
        << balloonListing;
    EXPECT_NE(balloonListing.find("Layer: \"序号层\""), std::string::npos) << balloonListing;
    EXPECT_NE(balloonListing.find("='{4|0|||[名称]=轴|}{5|0||||}'"), std::string::npos)
        << "the items written to the settings\n" << balloonListing;
}

// DragXHBZ_RB with a style that does not merge: the balloon it names is the one placed.
TEST_F(PartListSideCadhost, BalloonThroughTheRbPlacement) {
    WriteSettings("[DimDoRev]\r\niDoRevStyle=3\r\n");
    const CadhostOutcome run = runCadhostWith(install,
                                              "(setq zidur_scale 1.0)\n"
                                              "> 0,0 40,0\n"
                                              "(setq b (testpl_balloon_rb \"{7|0||||}\"))\n"
                                              "(princ (strcat \"\\n<current layer \" (getvar \"CLAYER\") \">\"))\n"
                                              "(princ \"\\n<list balloon>\")\n"
                                              "(command \"_.LIST\" b \"\")\n"
                                              "(princ \"\\n<end>\")\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("<current layer 0>"), std::string::npos) << run.output;
    const std::string listing = transcriptBetween(run.output, "<list balloon>", "<end>");
    EXPECT_NE(listing.find("Layer: \"序号层\""), std::string::npos) << listing;
    EXPECT_NE(listing.find("='{7|0||||}'"), std::string::npos) << listing;
}

// Without the annotation module the calls fail as the parts-list module reports it, and
// the layer that was current stays current.
TEST_F(PartListSideCadhost, WithoutTheAnnotationModuleNothingIsMade) {
    fs::remove(install / "support" / "annocore.arx");
    const CadhostOutcome run = runCadhostWith(install,
                                              "(princ (testpl_balloon \"{1|0||||}\"))\n"
                                              "(princ (testpl_row \"0\" 1 '(0 0)))\n"
                                              "(princ (strcat \"\\n<current layer \" (getvar \"CLAYER\") \">\"))\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("程序加载错误:函数不存在!"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("<current layer 0>"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("<Entity name"), std::string::npos) << "nothing made\n" << run.output;
}

}  // namespace
