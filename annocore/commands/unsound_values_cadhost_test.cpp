// Values nothing can be drawn of never reach a drawing, a picture or a file: negative
// index mark sizes given through entmod or a DXF file, and annotations made from points
// so far out that their computed points overflow.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "annocore/frame/annocore_module_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool HoldsUndefinedNumbers(const std::string& dxf) {
    return dxf.find("nan") != std::string::npos || dxf.find("inf") != std::string::npos;
}

TEST(UnsoundValuesCadhost, AreRefusedAndNeverReachAFile) {
    const fs::path install = copyInstallFolder();
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary)
        << "[Index]\r\nDim1=A\r\nDim2=B\r\nDim3=C\r\n";
    const fs::path made = install / "made.dxf";
    const CadhostOutcome run = runCadhostWith(install, SourceText("annocore/commands/testdata/unsound_values.scr"),
                                              {"--save", made.string()});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("<entmod nil>"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("<diameter 10.0>"), std::string::npos) << "the mark unchanged\n" << run.output;
    EXPECT_NE(run.output.find("append errornil>"), std::string::npos) << "no roughness symbol\n" << run.output;
    EXPECT_NE(run.output.find("<balloon nil>"), std::string::npos) << run.output;
    std::string dxf = FileText(made);
    EXPECT_FALSE(HoldsUndefinedNumbers(dxf));

    // The same mark read from a file with a negative diameter is refused, not exploded
    // into a circle of negative radius.
    const size_t kind = dxf.find("_ZRV_REG_SUOYIN");
    const size_t diameter = dxf.find(" 40\n10.0\n", kind);
    ASSERT_NE(diameter, std::string::npos) << dxf.substr(kind, 200);
    dxf.replace(diameter, 9, " 40\n-5.0\n");
    const fs::path negative = install / "negative.dxf", saved = install / "saved.dxf";
    std::ofstream(negative, std::ios::binary) << dxf;
    const CadhostOutcome reopened =
        runCadhostWith(install, "(command \"_.EXPLODE\" (entlast) \"\")\n",
                       {"--open", negative.string(), "--save", saved.string(), "--png", (install / "p.png").string()});
    const std::string written = FileText(saved);
    fs::remove_all(install);
    EXPECT_NE(reopened.output.find("CZRVDimEntity record could not be read"), std::string::npos) << reopened.output;
    EXPECT_EQ(written.find("CIRCLE"), std::string::npos);
    EXPECT_FALSE(HoldsUndefinedNumbers(written));
}

// A placement whose settings give a negative size places nothing: the file it would go to
// could not be read back.
TEST(UnsoundValuesCadhost, APlacementWithANegativeSizeFromTheSettingsPlacesNothing) {
    const fs::path install = copyInstallFolder();
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary) << "[Index]\r\nLineW=-8\r\n";
    const CadhostOutcome run = runCadhostWith(
        install, "(setq zidur_scale 1.0)\n(princ (DragSyBZ))\n(princ (strcat \"\\n<marks \" (itoa (if (ssget \"X\") 1 0)) \">\"))\n");
    fs::remove_all(install);
    EXPECT_NE(run.output.find("标注参数无效"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(-5002)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("<marks 0>"), std::string::npos) << run.output;
}

}  // namespace
