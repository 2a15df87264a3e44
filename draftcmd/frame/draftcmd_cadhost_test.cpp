// The drafting-command module in cadhost, loaded from an install copy as the host loads
// it: qdn_kvdata11 fills ZrvSysini from a LISP stand-in of the record editor and leaves it
// alone for a wrong call, the shipped kavel.cfg switches the bolt correction on, a table
// cell reaches the DXF file as four frame lines and a centred text (read by ezdxf), and
// neither a shell command nor a climbing path gets anywhere; the dimension tools (drives,
// the symmetric drive, format clearing of dimensions and a multileader) and a weld symbol
// from the library as a user runs them, read back by ezdxf; the weight written into the
// delivered A3 border's title block.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/install_copy_fixture.h"
#include "db/testing/python_check.h"

namespace {

class DraftcmdCadhost : public InstallCopyTest {};

TEST_F(DraftcmdCadhost, LispFunctionsOfTheModule) {
    std::filesystem::create_directories(install / "x");
    std::ofstream(install / "x" / "keep.txt") << "keep";
    std::ofstream(install / "support" / "x") << "keep";
    // The record editor is a LISP stand-in here: the gear-table module, whose function
    // would be found first, stays out of this install copy.
    std::filesystem::remove(install / "support" / "cogsheet24.arx");
    const std::string dxf = File("cell.dxf");
    const CadhostOutcome run = runCadhostWith(install, SourceText("draftcmd/frame/testdata/lisp_functions.scr"), {"--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("(sysini ((a b)))"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(kept ((a b)))"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(bolt (d s e 10 16 18.475209))"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(cell T)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("不允许执行该命令。"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(delete nil)"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(install / "x" / "keep.txt"));
    EXPECT_TRUE(std::filesystem::exists(install / "support" / "x"));

    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/frame/testdata/table_cell_dxf_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    EXPECT_EQ(read.output,
              "LINE 0,0 30,0\n"
              "LINE 0,8 0,0\n"
              "LINE 30,0 30,8\n"
              "LINE 30,8 0,8\n"
              "TEXT 'AB' align=MIDDLE at 15,4 height=3.5\n");
}

TEST_F(DraftcmdCadhost, DimensionToolsAsAUserRunsThem) {
    const std::string dxf = File("dims.dxf");
    const CadhostOutcome run =
        runCadhostWith(install, SourceText("draftcmd/frame/dimdrive/testdata/dimension_drives.scr"), {"--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("(dimtxt 3.5)"), std::string::npos) << run.output;

    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/frame/dimdrive/testdata/dimension_drives_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    EXPECT_EQ(read.output,
              "LINE 0,0 55,0\n"
              "LINE 0,20 55,20\n"
              "LINE 0,0 0,20\n"
              "LINE 55,0 55,20\n"
              "DIMENSION '55' measures 55\n"
              "CIRCLE r=26\n"
              "DIMENSION '\u230052' measures 52\n"
              "DIMENSION '25.5' measures 25.5 dimgap=-0.7\n"
              "LINE 10,300 90,300\n"
              "LINE 10,320 90,320\n"
              "LINE 10,300 10,320\n"
              "LINE 90,300 90,320\n"
              "DIMENSION '80' measures 80\n"
              "ARC r=10\n"
              "DIMENSION 'R10' measures 10\n"
              "DIMENSION '\u230030' measures 30\n"
              "MULTILEADER '焊缝双面'\n")
        << run.output;
}

TEST_F(DraftcmdCadhost, CommonWeldSymbolFromTheLibrary) {
    const std::string dxf = File("weld.dxf");
    const CadhostOutcome run =
        runCadhostWith(install, SourceText("draftcmd/frame/weld/testdata/weld_symbol.scr"), {"--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[Dialog] change_welding_txt closed with 1"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("焊接符号不存在。"), std::string::npos) << run.output;

    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/frame/weld/testdata/weld_symbol_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    // One block based at the arrow tip: the reference lines, the leader, the fillet, the
    // arrowhead and the two texts; nothing of the second, refused choice.
    EXPECT_EQ(read.output, "INSERT at 100,50 base 100,50: LINE 3, LWPOLYLINE 2, TEXT 2 texts 6 K\n");
}

}  // namespace

// The weight written into the delivered A3 border's title block: the value is nil, also
// after the title fill has evaluated lists of its own, and a wrong call names its argument.
TEST_F(DraftcmdCadhost, WeightIntoTheTitleBlockGivesNil) {
    const std::string script =
        "(setq border (ssname (ssget \"X\" '((0 . \"INSERT\"))) 0))\n"
        "(princ (list \"written\" (SetTKTextByTitle_Lsp border \"重量\" \"12.5\")))\n"
        "(princ (list \"wrong\" (SetTKTextByTitle_Lsp border \"重量\")))\n";
    const CadhostOutcome run = runCadhostWith(install, script, {"--open", (install / "support" / "A3.dwg").string()});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("更新标题栏数据。"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(written nil)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("3.没有输入重量。"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(wrong nil)"), std::string::npos) << run.output;
}
