// The title-block fill in cadhost on the delivered A3 border drawing, the modules loaded
// from an install copy as the host loads them: c:ZRVbtl through a LISP stand-in of the
// record editor, then arx_ZRVbtl on a prepared record file, and c:ZRVbtl through the
// gear-table module's editor with the settings as shipped; ezdxf finds every stored value
// as a marked TEXT inside its cell. And the delivered border drawings as an outside
// reader sees them.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/install_copy_fixture.h"
#include "db/testing/python_check.h"

namespace {

class TitleFillCadhost : public InstallCopyTest {};

TEST_F(TitleFillCadhost, EditedThenPreparedValuesLandInTheirCells) {
    // The gear-table module's editor would be found before the LISP stand-in.
    std::filesystem::remove(install / "support" / "cogsheet24.arx");
    const std::string dxf = File("title.dxf");
    const CadhostOutcome run = runCadhostWith(install, SourceText("draftcmd/tools/testdata/title_fill.scr"),
                                              {"--open", File("support/A3.dwg"), "--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    // Edited: 齿轮轴, ZRV-001 (also the mark column's code), 1:1, 0.25, A3, 1, 1, S.
    EXPECT_NE(run.output.find("(edited 9)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(prepared"), std::string::npos) << run.output;

    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/tools/testdata/title_fill_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    EXPECT_EQ(read.output,
              "DATA 名称           内容\n"
              "DATA 图样名称 减速器箱体\n"
              "DATA 图样代号 ZRV-002\n"
              "DATA 材料 HT200\n"
              "DATA 比例 1:1\n"
              "DATA 设计 李四\n"
              "CELL 图样名称 减速器箱体 found\n"
              "CELL 图样代号 ZRV-002 found\n"
              "CELL 材料 HT200 found\n"
              "CELL 比例 1:1 found\n"
              "CELL 设计 李四 found\n");
}

// As shipped, the fill goes through the gear-table module's record editor: the values
// typed into its grid land in their cells, with the border's own scale and sheet.
TEST_F(TitleFillCadhost, TheShippedSettingsFillTheTitleBlockInTheModulesOwnEditor) {
    const std::string dxf = File("title.dxf");
    const CadhostOutcome run = runCadhostWith(install, SourceText("draftcmd/tools/testdata/title_fill_shipped.scr"),
                                              {"--open", File("support/A3.dwg"), "--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("没有执行"), std::string::npos) << run.output;
    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/tools/testdata/title_fill_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    for (const char* cell : {"CELL 图样名称 齿轮轴 found\n", "CELL 图样代号 ZRV-001 found\n", "CELL 比例 1:1 found\n",
                             "CELL 图幅 A3 found\n"})
        EXPECT_NE(read.output.find(cell), std::string::npos) << cell << read.output;
}

TEST_F(TitleFillCadhost, DeliveredBorderDrawings) {
    const PythonCheckRun read =
        runPythonCheck(SourceFile("draftcmd/tools/testdata/border_drawings_check.py"), {File("support")});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    EXPECT_EQ(read.output,
              "A0 A0 1189x841 scale=1 title in 180x56 at 0,0 mark 70x14 at 0,0\n"
              "A1 A1 841x594 scale=1 title in 180x56 at 0,0 mark 70x14 at 0,0\n"
              "A2 A2 594x420 scale=1 title in 180x56 at 0,0 mark 70x14 at 0,0\n"
              "A3 A3 420x297 scale=1 title in 180x56 at 0,0 mark 70x14 at 0,0\n"
              "A4H A4横 297x210 scale=1 title in 180x56 at 0,0 mark 70x14 at 0,0\n"
              "A4S A4竖 210x297 scale=1 title in 180x56 at 0,0 mark 70x14 at 0,0\n");
    for (const char* name : {"UserDef/A3.dwg", "UserDef/markcol.dwg", "UserDef/kvbordel.dwg", "support/kvbordel.dwg",
                             "base/2017/PLTK/TK/BJ-A4S.dwg", "base/2017/PLTK/TK/LJ-A0.dwg"})
        EXPECT_TRUE(std::filesystem::exists(install / name)) << name;
}

}  // namespace

namespace {

// A border change and a title refresh give LISP nil, as their callers read them, and not
// a value left over from the commands they ran inside.
TEST_F(TitleFillCadhost, BorderChangeAndTitleRefreshGiveNil) {
    const CadhostOutcome run = runCadhostWith(
        install,
        "(setq zidur_scale 1.0)\n"
        "(setq old (ssname (ssget \"X\" '((0 . \"INSERT\") (2 . \"A3_BORDER\"))) 0))\n"
        "(entmake (subst '(10 500.0 0.0 0.0) '(10 0.0 0.0 0.0) (entget old '(\"*\"))))\n"
        "(setq new (entlast))\n"
        "(princ (list \"changed\" (arx_xgtk old new 0)))\n"
        "(princ (list \"refreshed\" (zrv_txbtl_scale_lsp new)))\n"
        "(princ (list \"missing\" (zrv_txbtl_scale_lsp)))\n",
        {"--open", File("support/A3.dwg")});
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* value : {"(changed nil)", "(refreshed nil)", "(missing nil)"})
        EXPECT_NE(run.output.find(value), std::string::npos) << value << "\n" << run.output;
}

}  // namespace
