// The material-choice dialog in cadhost, run by TestMat from a copy of the install
// folder: the composed name and the weight of the chosen row for the typed length, the
// kind kept in the user-data settings, and the command environment's CMDECHO 0.
#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
