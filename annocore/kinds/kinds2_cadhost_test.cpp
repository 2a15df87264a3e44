// Roughness symbols and the five callouts together through cadhost with an install copy:
// symbols made from LISP on a line and placed with the mouse on an ellipse and a circle
// (outside and inside), the callouts made from LISP, one symbol turned with its face and
// one dragged by its bar across its circle; saved as DXF and PNG. python3-ezdxf finds each
// kind's groups in the order of its DXF table, the symbols' tips on their faces, pointing
// out of or into their faces as placed, and the picture has ink on each callout. The DXF
// comes back the same through a second DXF and a drawing file.
#include <gtest/gtest.h>

#include <fstream>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/kinds/picture_ink.h"
#include "annocore/kinds/saved_again_check.h"
#include "db/testing/python_check.h"

namespace {

class Kinds2Cadhost : public InstallCopyTest {};

PythonCheckRun Check(const std::vector<std::string>& args) {
    return runPythonCheck(SourceFile("annocore/kinds/kinds2_dxf_check.py"), args);
}

TEST_F(Kinds2Cadhost, RoughnessAndCalloutsReachTheDxfFileAndThePicture) {
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary)
        << "[CuCaoDu]\r\nValue=Ra 3.2\r\n[DaoJiao]\r\nDimLength=2\r\nDimAngle=45\r\n[ZhuiDu]\r\nDim1=1:5\r\n"
           "[LuoWen]\r\nDim=M10\r\n";
    const std::string script = SourceText("annocore/kinds/testdata/kinds2.scr");
    const std::string dxf = File("kinds2.dxf"), png = File("kinds2.png");
    const CadhostOutcome made = runCadhostWith(install, script, {"--save", dxf, "--png", png});
    ASSERT_EQ(made.status, 0) << made.output;
    // Three placed with the mouse; the five-point thread callout hands back 5000 as it does.
    for (const char* placed : {"<回车退出>:350,30(5100)", "<回车退出>:310,-5(5100)", "<回车退出>:240,0(5100)",
                               "<回车退出>:200,-10(5100)", "'(290 -70)))(5000)"})
        EXPECT_NE(made.output.find(placed), std::string::npos) << placed << "\n" << made.output;

    const PythonCheckRun read = Check({"check", dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    EXPECT_EQ(read.output,
              // Made from LISP: the first turned by 90° about the origin with its face, laid out
              // again on it at unchanged heights; the second on the right of its face.
              "_ZRV_REG_CUCAODO 29 face=0 h=3.5/8 tip=(0.000,20.000) top=(-8.000,24.619) long=9.2376\n"
              "_ZRV_REG_CUCAODO_V2 29 face=0 h=3.5/8 tip=(60.000,0.000) top=(55.381,-8.000) long=9.2376\n"
              // On the ellipse, the cursor outside and inside.
              "_ZRV_REG_CUCAODO 29 face=2 h=3.5/8 tip=(337.889,17.889) top=(344.310,24.529) long=9.2376"
              " on-ellipse=yes outward=yes\n"
              "_ZRV_REG_CUCAODO_V2 29 face=2 h=3.5/8 tip=(291.716,-14.142) top=(299.425,-9.052) long=9.2376"
              " on-ellipse=yes outward=no\n"
              // On the circle: placed outside and dragged inside by its bar, so it points at
              // the centre; placed inside at the bottom.
              "_ZRV_REG_CUCAODO 29 face=1 h=3.5/8 tip=(220.000,0.000) top=(212.000,4.619) long=9.2376\n"
              "_ZRV_REG_CUCAODO 29 face=1 h=3.5/8 tip=(200.000,-20.000) top=(204.619,-12.000) long=9.2376\n"
              "_ZRV_REG_DAOJIAO 22\n"
              "_ZRV_REG_ZHUIXIEDU 25\n"
              "_ZRV_REG_FANGDA 12\n"
              "_ZRV_REG_XIANGSHITU 12\n"
              "_ZRV_REG_LUOWEN 31\n");

    const Picture picture(png, {-60, -110, 0}, {381, 110, 0});
    ASSERT_TRUE(picture.Ok());
    const struct {
        const char* what;
        AcGePoint3d a, b;
    } callouts[] = {
        {"chamfer", {0, -62, 0}, {45, -35, 0}},     {"taper", {58, -72, 0}, {110, -40, 0}},
        {"detail", {130, -60, 0}, {165, -40, 0}},   {"view", {190, -72, 0}, {215, -45, 0}},
        {"thread", {245, -75, 0}, {295, -35, 0}},
    };
    for (const auto& c : callouts) EXPECT_GT(picture.InkIn(c.a, c.b), 20) << c.what;
    EXPECT_EQ(picture.InkIn({120, 60, 0}, {180, 100, 0}), 0) << "and none where nothing is drawn";

    ExpectCopiesAlike(Check, dxf, SavedAgain(dxf));
}

// A prompt the script gives no answer to is answered by a cancel, which the transcript
// marks; it fails the script (exit status 3) even in a LISP function that takes the
// cancel and answers a status. An Escape the script gives is an answer of its own.
TEST_F(Kinds2Cadhost, PromptsTheScriptLeavesUnansweredFailIt) {
    const CadhostOutcome unanswered = runCadhostWith(install, "(princ (DragXSTBZ))\n(princ \"<next>\")\n");
    EXPECT_EQ(unanswered.status, 3) << unanswered.output;
    for (const char* text : {"输入图形比例<1.000000>:[no answer in the script] *Cancel*",
                             "请点取标注点<回车退出>:[no answer in the script] *Cancel*",
                             ":1: (princ (DragXSTBZ)): cancelled: the script gave no answer to \"输入图形比例<1.000000>:\""})
        EXPECT_NE(unanswered.output.find(text), std::string::npos) << text << "\n" << unanswered.output;
    EXPECT_EQ(unanswered.output.find("<next>"), std::string::npos) << "the script stops\n" << unanswered.output;

    const CadhostOutcome escaped = runCadhostWith(install, "> key:esc key:esc\n(princ (DragXSTBZ))\n");
    EXPECT_EQ(escaped.status, 0) << escaped.output;
    EXPECT_EQ(escaped.output.find("[no answer in the script]"), std::string::npos) << escaped.output;
}

}  // namespace
