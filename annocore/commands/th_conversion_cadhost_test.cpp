// C:TH2ZRV through cadhost on fixtures made here: the add-on's balloons (proxies with their
// graphics, from a fixture text) and row blocks (written by python3-ezdxf) in a drawing of
// the stand-in's own format (a stacked and a side box merged into their balloons, rows
// linked by number, an orphan box and a shape of five vertices left, U restoring every entity by
// its handle), and a DXF fixture of "TH_TOLERANCEENT" proxies (a class
// entry, one and three rows, two leader vertices) become host leaders and feature
// control frames that python3-ezdxf reads with their GD&T codes and "%%v" separators; a
// proxy whose data lacks its marker stays; U takes the whole conversion back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/commands/th_conversion_fixtures.h"
#include "db/testing/python_check.h"

namespace {

using thfixture::ForeignFixture;
using thfixture::MakeForeignDrawing;

class THConversionCadhost : public InstallCopyTest {};

TEST_F(THConversionCadhost, BalloonProxiesAndRowBlocksAndTheirUndo) {
    std::string missing;
    const std::string fixture = MakeForeignDrawing(install.string(), missing);
    if (fixture.empty()) GTEST_SKIP() << missing;
    // kind: an annotation's groups after its subclass marker (the kind name first);
    // listing: every entity's type and handle, in drawing order.
    const std::string script =
        "(defun kind (e) (cdr (member '(100 . \"ZRVDimEntity\") (entget e))))\n"
        "(defun listing (/ ss i out) (setq ss (ssget \"X\") i 0)\n"
        "  (while (< i (sslength ss)) (setq out (cons (list (cdr (assoc 0 (entget (ssname ss i))))\n"
        "    (cdr (assoc 5 (entget (ssname ss i))))) out) i (1+ i))) (reverse out))\n"
        "(setq before (listing))\n"
        "(princ (list \"before\" (length before)))\n"
        "TH2ZRV\n"
        "(princ (list \"after\" (sslength (ssget \"X\"))))\n"
        "(setq ss (ssget \"X\" '((0 . \"CZRVDimEntity\"))) i 0)\n"
        "(while (< i (sslength ss)) (setq g (kind (ssname ss i)) i (1+ i))\n"
        "  (if (= (cdr (car g)) \"_ZRV_REG_DOREV\") (princ (list \"balloon\" (cdr (nth 4 g)) (cdr (nth 9 g))\n"
        "    (cdr (nth 22 g))))))\n"
        "U\n"
        "(princ (list \"undone\" (length (listing)) (equal before (listing))))\n";
    const std::string converted = File("converted.dxf");
    const CadhostOutcome run = runCadhostWith(install, script, {"--open", fixture});
    ASSERT_EQ(run.status, 0) << run.output;
    // 6 proxies and 2 row blocks; then 2 rows, 2 balloons, the orphan box, the unknown
    // shape (its vertices printed) and the balloon-class and table-definition points; then all as before.
    const char* expected[] = {
        "(before 8)",
        "(after 8)",
        // The box stacked under balloon 3 joins it in a column, the one beside balloon 5
        // in a row; each number's entry takes the cells of the row of that number.
        "(balloon 2 1 {3|0|||名称=轴@@数量=1|}{4|0||||})",
        "(balloon 2 0 {5|0|||名称=套@@数量=2|}{6|0||||})",
        "Line[0]=(300 50)\nLine[1]=(310 50)\nLine[2]=(310 40)\nLine[3]=(300 40)\nLine[4]=(300 45)\nDoRev=8",
        "(undone 8 T)",
    };
    for (const char* text : expected) EXPECT_NE(run.output.find(text), std::string::npos) << text << "\n" << run.output;

    const CadhostOutcome saved = runCadhostWith(install, "TH2ZRV\n", {"--open", fixture, "--save", converted});
    ASSERT_EQ(saved.status, 0) << saved.output;
    const PythonCheckRun read = runPythonCheck(SourceFile("annocore/commands/th_conversion_dxf_check.py"), {converted});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    ASSERT_EQ(read.code, 0) << read.output;
    EXPECT_EQ(read.output,
              "ACAD_PROXY_ENTITY\nACAD_PROXY_ENTITY\nPOINT\nCZRVDimEntity\nCZRVDimEntity\nPOINT\nCZRVDimEntity\n"
              "CZRVDimEntity\n");
}

TEST_F(THConversionCadhost, ToleranceProxiesBecomeLeadersAndFrames) {
    const std::string fixture = File("foreign.dxf");
    std::ofstream(fixture, std::ios::binary) << ForeignFixture();
    const std::string converted = File("converted.dxf");
    CadhostOutcome run = runCadhostWith(install, "TH2ZRV\n", {"--open", fixture, "--save", converted});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string undone = File("undone.dxf");
    run = runCadhostWith(install, "TH2ZRV\nU\n", {"--open", fixture, "--save", undone});
    ASSERT_EQ(run.status, 0) << run.output;

    const std::string check = SourceFile("annocore/commands/th_conversion_dxf_check.py");
    const PythonCheckRun read = runPythonCheck(check, {converted});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    ASSERT_EQ(read.code, 0) << read.output;
    // The frames' own layout (2.5 text, 5 a row) puts the rows of a three-row frame 5
    // apart, centred on the leader end; the quarter-turned one keeps its place.
    EXPECT_EQ(read.output,
              "TH_TOLERANCEENT\n"
              "POINT\n"
              "LEADER|vertices=(0,0);(10,10)\n"
              "TOLERANCE|at=(10,10)|dir=(1,0)|{\\Fgdt;j}%%v%%c0.02%%v%%vA%%v%%v\n"
              "LEADER|vertices=(100,0);(110,10)\n"
              "TOLERANCE|at=(110,10)|dir=(0,1)|{\\Fgdt;c}%%v%%c0.1%%v%%v%%v%%v\n"
              "LEADER|vertices=(200,0);(210,10)\n"
              "TOLERANCE|at=(210,15)|dir=(1,0)|{\\Fgdt;j}%%v%%c0.02%%v%%vA%%v%%v\n"
              "TOLERANCE|at=(210,10)|dir=(1,0)|%%v%%c0.05%%v%%vB%%v%%v\n"
              "TOLERANCE|at=(210,5)|dir=(1,0)|{\\Fgdt;u}%%v%%c0.1%%v%%v%%v%%v\n")
        << "the proxy without its marker stays; the others are erased";

    const PythonCheckRun back = runPythonCheck(check, {undone});
    ASSERT_EQ(back.code, 0) << back.output;
    EXPECT_EQ(back.output, "TH_TOLERANCEENT\nTH_TOLERANCEENT\nTH_TOLERANCEENT\nTH_TOLERANCEENT\n");
}

}  // namespace
