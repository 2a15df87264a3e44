// Assembly marks through cadhost: dragged into place with their defaults from the
// settings file, saved as DXF and read back by python3-ezdxf, and the highest mark number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "annocore/frame/annocore_module_fixture.h"
#include "db/testing/python_check.h"

namespace {

std::string SourceFile(const std::string& relative) {
    return std::string(std::getenv("SUITE_SOURCE_DIR")) + "/" + relative;
}

TEST(AsmMarkCadhost, DraggedMarksReachTheDxfFileWithEveryGroup) {
    const std::filesystem::path install = copyInstallFolder();
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary)
        << "[ASMMARK]\r\nDoRevDetail=12|3|A\r\nTextHeight=2.5\r\nDoRevNumber=12.9\r\nArrow=3\r\n";
    std::ifstream in(SourceFile("annocore/commands/testdata/asm_marks.scr"), std::ios::binary);
    const std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string dxf = (install / "asm_marks.dxf").string();
    const CadhostOutcome made = runCadhostWith(install, script, {"--save", dxf});
    ASSERT_EQ(made.status, 0) << made.output;
    const std::string& out = made.output;
    const size_t none = out.find("(0)");
    const size_t placed = out.find("(5100)");
    const size_t cancelled = out.find("(-5002)");
    const size_t noStart = out.find("(5000)");
    const size_t highest = out.find("(12)");
    EXPECT_NE(none, std::string::npos) << "no mark yet\n" << out;
    EXPECT_NE(placed, std::string::npos) << out;
    EXPECT_NE(cancelled, std::string::npos) << "the drag left without a point\n" << out;
    EXPECT_NE(noStart, std::string::npos) << "Enter at the leader start\n" << out;
    EXPECT_NE(highest, std::string::npos) << "the number read as 12\n" << out;

    const PythonCheckRun read = runPythonCheck(SourceFile("annocore/commands/placement_dxf_check.py"), {dxf});
    std::filesystem::remove_all(install);
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    ASSERT_EQ(read.code, 0) << read.output;
    // The second mark's leader runs to the left: its table and circle stand left of its end.
    EXPECT_EQ(read.output,
              "_ZRV_REG_ASMMARK|texts=<标准>;standard;12|3|A;;0;;;|points=(0,0,0);(20,20,0);(27.25,20,0);(10,10,0);"
              "(10,10,0)|ints=12;1;1;0;0;3;0;1;1;1;0;1\n"
              "_ZRV_REG_ASMMARK|texts=<标准>;standard;12|3|A;;0;;;|points=(100,0,0);(80,10,0);(71,10,0);(90,5,0);"
              "(90,5,0)|ints=12;1;1;0;0;3;0;1;1;1;0;1\n");
}

}  // namespace
