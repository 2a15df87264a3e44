// The material-choice dialog in cadhost, run by TestMat from a copy of the install
// folder: the composed name and the weight of the chosen row for the typed length, the
// kind kept in the user-data settings, and the command environment's CMDECHO 0; sizes
// beyond the size grid's window scrolled to and picked.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "annocore/frame/annocore_module_fixture.h"
#include "draftlib/profile_settings.h"
#include "gi/testing/png_pixels.h"
#include "win/file_system.h"

namespace {

TEST(MaterialCadhost, TestMatComposesTheNameAndWeightOfTheChosenSize) {
    const std::filesystem::path install = copyInstallFolder();
    const CadhostOutcome run = runCadhostWith(install, SourceText("partlist/material/testdata/test_mat.scr"));
    CString lastKind;
    int read = ReadProfileString(winPathFromNative((install / "UserDef" / "UserData" / "ZRVKavel.ini").string()).c_str(),
                                 L"SelectMat", L"LastMatKind", lastKind);
    std::filesystem::remove_all(install);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[Dialog] 选择材料"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[Dialog] show 379: \"扁钢3X20\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[Dialog] show 380: \"0.470\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[Dialog] 选择材料 closed with 1"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("<cmdecho 0>"), std::string::npos) << run.output;
    EXPECT_EQ(read, 0);
    EXPECT_EQ(lastKind, CString(L"扁钢"));
}

// Sizes beyond the grid's window are scrolled to and picked: the t=10 plate, the 19th row.
TEST(MaterialCadhost, SizesBelowTheGridAreScrolledToAndPicked) {
    const std::filesystem::path install = copyInstallFolder();
    const std::string picture = (install / "scrolled_sizes.png").string();
    std::string script = SourceText("partlist/material/testdata/test_mat_plate.scr");
    script.replace(script.find("scrolled_sizes.png"), std::string("scrolled_sizes.png").size(), picture);
    const CadhostOutcome run = runCadhostWith(install, script);
    const long thumb = CountPngPixels(picture, [](uint32_t rgb) { return rgb == 0xC1C1C1; });
    std::filesystem::remove_all(install);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[Dialog] show 379: \"-10X500X1000\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[Dialog] show 380: \"39.250\""), std::string::npos) << run.output;
    EXPECT_GT(thumb, 100) << "the picture shows the size grid's scroll bar";
}

}  // namespace
