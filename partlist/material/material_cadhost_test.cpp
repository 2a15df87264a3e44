// The material-choice dialog in cadhost, run by TestMat from a copy of the install
// folder: the composed name and the weight of the chosen row for the typed length, the
// kind kept in the user-data settings, and the command environment's CMDECHO 0.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "annocore/frame/annocore_module_fixture.h"
#include "draftlib/profile_settings.h"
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

// Pixels of a colour in a PNG picture.
long PixelsOf(const std::string& png, unsigned rgb) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
    long count = 0;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < cairo_image_surface_get_height(surface); ++y)
            for (int x = 0; x < cairo_image_surface_get_width(surface); ++x)
                count += (reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF) == rgb;
    }
    cairo_surface_destroy(surface);
    return count;
}

// Sizes beyond the grid's window are scrolled to and picked: the t=10 plate, the 19th row.
TEST(MaterialCadhost, SizesBelowTheGridAreScrolledToAndPicked) {
    const std::filesystem::path install = copyInstallFolder();
    const std::string picture = (install / "scrolled_sizes.png").string();
    std::string script = SourceText("partlist/material/testdata/test_mat_plate.scr");
    script.replace(script.find("scrolled_sizes.png"), std::string("scrolled_sizes.png").size(), picture);
    const CadhostOutcome run = runCadhostWith(install, script);
    const long thumb = PixelsOf(picture, 0xC1C1C1);
    std::filesystem::remove_all(install);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[Dialog] show 379: \"-10X500X1000\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[Dialog] show 380: \"39.250\""), std::string::npos) << run.output;
    EXPECT_GT(thumb, 100) << "the picture shows the size grid's scroll bar";
}

}  // namespace
