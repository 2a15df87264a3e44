// Explode and the row diagnostics through cadhost with an install copy, the module loaded
// as the host loads it and the test module that plays the parts-list side: balloons with
// linked rows, C:addXRecord on a row and on a balloon, C:TestRead on a line, and EXPLODE of
// a row, a balloon and an annotation of an unknown kind; the DXF file is read back by
// python3-ezdxf.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "annocore/frame/annocore_module_fixture.h"
#include "db/testing/python_check.h"

namespace {

class ExplodeCadhost : public ::testing::Test {
protected:
    void SetUp() override {
        install = copyInstallFolder();
        std::filesystem::copy_file(TESTPARTLIST_MODULE_PATH, install / "support" / "testpartlist.arx");
    }
    void TearDown() override { std::filesystem::remove_all(install); }
    std::filesystem::path install;
};

TEST_F(ExplodeCadhost, BlockFormsAndRowXRecordsReachTheDxfFile) {
    const std::string script = SourceText("annocore/commands/testdata/explode_and_row_records.scr");
    const std::string dxf = (install / "explode.dxf").string();
    const CadhostOutcome run = runCadhostWith(install, script, {"--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Select MXB:(5100)"), std::string::npos) << "TestRead on a line prints nothing\n"
                                                                        << run.output;
    EXPECT_NE(run.output.find("<row symbol 0>"), std::string::npos) << "the row's erase took the symbol\n"
                                                                     << run.output;
    EXPECT_NE(run.output.find("<row 3 erased>"), std::string::npos) << "balloon 3's erase took its lone row\n"
                                                                     << run.output;
    EXPECT_NE(run.output.find("1 was not able to be exploded."), std::string::npos) << run.output;

    const PythonCheckRun read = runPythonCheck(SourceFile("annocore/commands/explode_dxf_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    ASSERT_EQ(read.code, 0) << read.output;
    const std::string expected =
        "CZRVDimEntity _ZRV_REG_DOREV at=(0,0) xrecord=none\n"
        "CZRVDimEntity _ZRV_REG_DOREV at=(0,30) xrecord=none\n"
        "CZRVDimEntity _ZRV_REG_TABLEROW at=(100,0) xrecord=10:(100,0);1:<标准>;70:1;2:[序号]=1;2:[名称]=;2:[数量]=1\n"
        "CZRVDimEntity - at=- xrecord=none\n"
        "LINE xrecord=none\n"
        "INSERT app=_ZRV_REG_TABLEROW groups=26 last= at=(100,7) block=LINE TEXT texts=2|1\n"
        "INSERT app=_ZRV_REG_DOREV groups=28 last=0 at=(0,60) block=LINE LWPOLYLINE TEXT texts=3\n";
    EXPECT_EQ(read.output, expected);
}

}  // namespace
