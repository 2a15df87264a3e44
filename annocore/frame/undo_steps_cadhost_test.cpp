// One U takes back one annotation LISP function, the first annotation of a drawing
// included (with the application its proxy graphics register): the drawing saved before
// equals the one saved after one U (undo_step_cases.h). Each test is one cadhost run.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/undo_step_cases.h"
#include "annocore/frame/annocore_lisp_table.h"

namespace {

class AnnotationUndoSteps : public InstallCopyTest {};

TEST_F(AnnotationUndoSteps, FirstAnnotationsOfADrawing) {
    ExpectEachCaseTakenBackByOneU(
        install,
        {{"(zrv_CreateDoRev ...)", "(zrv_CreateDoRev '(20.0 200.0) '(20.0 230.0) \"序号=1\")\n", "(setq zidur_scale 1.0)\n"},
         {"(zrv_CreateJiZhun ...)", "(zrv_CreateJiZhun '(70 20) '(70 5) \"A\" \"\" 1)\n"},
         {"(zrv_CreateCuCaoDu ...)", "(zrv_CreateCuCaoDu '(40 60) '(45 65) '(50 60))\n"},
         {"(ZRV_CreateDoRevTableRow ...)", "(ZRV_CreateDoRevTableRow '(400.0 20.0) 0 (cdr (assoc 5 (entget b))))\n",
          "(setq b (zrv_CreateDoRev '(20.0 200.0) '(20.0 230.0) \"序号=2\"))\n"}});
}

// The placement functions from LISP and the ones that drag a symbol out with the mouse,
// on a line, a circle and an ellipse as faces.
TEST_F(AnnotationUndoSteps, PlacementFunctions) {
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary)
        << "[XingWeiGongCha]\r\nROW=2\r\nXingWei1=3\r\nValue1=0.02\r\nBase1_0=A\r\nValue2=0.05\r\n"
           "[YinXian]\r\nDim1=M10\r\n[CuCaoDu]\r\nValue=Ra 3.2\r\n[DaoJiao]\r\nDimLength=2\r\nDimAngle=45\r\n"
           "[ZhuiDu]\r\nDim1=1:5\r\n[LuoWen]\r\nDim=M10\r\n";
    const std::string faces = "(setq zidur_scale 1.0)\n(entmake '((0 . \"LINE\") (10 0.0 -50.0 0.0) (11 100.0 -50.0 0.0)))\n"
                              "(entmake '((0 . \"CIRCLE\") (10 200.0 0.0 0.0) (40 . 20.0)))\n"
                              "(entmake '((0 . \"ELLIPSE\") (10 320.0 0.0 0.0) (11 40.0 0.0 0.0) (40 . 0.5)))\n"
                              "ZOOM W -60,-150 380,150\n";
    ExpectEachCaseTakenBackByOneU(
        install,
        std::vector<UndoStepCase>{{"(zrv_CreateXingWeiGongCha ...)", "(zrv_CreateXingWeiGongCha '(0 0) '(0 10) '(40 30))\n", faces},
         {"(zrv_CreateHanJie ...)", "(zrv_CreateHanJie '(0 -60) '(20 -40) '(60 -40))\n"},
         {"(zrv_CreateCuCaoDuV2 ...)", "(zrv_CreateCuCaoDuV2 '(60 -50) '(65 -55) '(70 -50))\n"},
         {"(zrv_CreateDaoJiao ...)", "(zrv_CreateDaoJiao '(0 -60) '(10 -50) '(30 -40))\n"},
         {"(zrv_CreateZhuiDu ...)", "(zrv_CreateZhuiDu '(60 -70) '(80 -50))\n"},
         {"(zrv_CreateFangDa ...)", "(zrv_CreateFangDa '(140 -50) '(150 -50) \"I\" \"2:1\")\n"},
         {"(zrv_CreateXiangShiTu ...)", "(zrv_CreateXiangShiTu '(200 -70) '(200 -50) \"A\")\n"},
         {"(DragLwBZ ...)", "(DragLwBZ -1 1 '(270 -50) '(270 -40) '(270 -40) '(250 -70) '(290 -70))\n"},
         {"(DragCCD)", "> move:321,21 move:320,20 click:320,20 move:340,30 350,30\n(DragCCD)\n"},
         {"(DragCCDV2)", "> move:321,-21 move:320,-20 click:320,-20 move:315,-10 310,-5\n(DragCCDV2)\n"},
         {"(DragJZBZ)", "> move:51,-49 move:50,-50 click:50,-50 move:70,-30 60,-20\n(DragJZBZ)\n"},
         {"(DragXWGC)", "> 80,-49.8 move:90,-30 100,-20\n(DragXWGC)\n"},
         {"(DragYXBZ)", "> 0,0 20,20\n(DragYXBZ)\n"},
         {"(DragSyBZ)", "> 10,10\n(DragSyBZ)\n"},
         {"(DragXHBZ_RB)", "> 0,0 40,0\n(DragXHBZ_RB)\n"},
         {"(DrageAsmMark)", "> 200,0 220,20\n(DrageAsmMark)\n",
          "(zrv_CreateDoRev '(100.0 0.0) '(130.0 20.0) \"序号=3\")\n"}} +
            TypedAndAsLispLine("ZRVHuiFuYinXian", "> ALL \"\"\n",
                               "(setq ld (car (zrv_CreateYinXian '(0.0 0.0) '(40.0 20.0))))\n"
                               "(setq r (reverse (entget ld)))\n(while (= (car (car r)) 11) (setq r (cdr r)))\n"
                               "(entmod (append (reverse (cdr r)) (list (cons 70 3))"
                               " (mapcar '(lambda (p) (cons 11 p)) '((10.0 5.0 0.0) (20.0 2.0 0.0) (30.0 15.0 0.0)))))\n"));
}

// Every row of the table without answers, beside a balloon, a row and a datum symbol:
// what a function or command changes before its first question goes with one U too.
// Rows that change no drawing run only here: the getters (zrv_GetDblClickSet,
// zrv_GetMaxAsmMarkNumber), the reactor switches (C:ZRV_ONREACTOR, C:ZRV_OFFREACTOR),
// C:ZRVYongHuFanKui (a note to the assistant program's settings file), C:WriteToExcel
// (an outside .NET program the stand-in does not run) and the publishing rows, which
// write files of other drawings.
TEST_F(AnnotationUndoSteps, EveryRowWithoutAnswers) {
    std::vector<UndoStepCase> cases = UnansweredRows(kLispFunctionTable, 1, kLispFunctionCount);
    cases.front().setup = "(setq zidur_scale 1.0)\n(setq b (zrv_CreateDoRev '(20.0 200.0) '(20.0 230.0) \"序号=1\"))\n"
                          "(ZRV_CreateDoRevTableRow '(400.0 20.0) 0 (cdr (assoc 5 (entget b))))\n"
                          "(zrv_CreateJiZhun '(70 20) '(70 5) \"A\" \"\" 1)\n";
    ExpectEachCaseTakenBackByOneU(install, cases);
}

}  // namespace
