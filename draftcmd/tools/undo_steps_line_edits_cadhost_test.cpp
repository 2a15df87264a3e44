// One U takes back one line, layer or helper command of the module, typed or as a LISP
// line (undo_step_cases.h): hole and break lines, lines cut at a line, insertions between
// lines, wave lines, table cells, property and layer changes and the parts-list rows read
// back from texts; with the answers the module's tests drive them with, the outside
// functions they call answered by LISP stand-ins.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/undo_step_cases.h"
#include "draftcmd/frame/undo_step_drawings.h"

namespace {

class DraftLineEditUndoSteps : public UndoStepCaseTest {};

// The outside hiding function as a stand-in that draws a line from the first boundary
// entity's first point: what it does belongs to the command's step.
const std::string kHidingStandIn =
    "(defun occlet_lsp (b t1 f1 f2 f3 f4 f5 f6) (entmake (list '(0 . \"LINE\") (assoc 10 (entget (ssname b 0)))"
    " '(11 0.0 0.0 0.0))) nil)\n";

TEST_F(DraftLineEditUndoSteps, HoleBreakAndCutLines) {
    const std::string hole =
        EmptiedDrawing() + kHidingStandIn + "(regapp \"zrv_screw_hole_line\")\n" +
        Entity("(0 . \"BLOCK\") (2 . \"HOLE\") (70 . 0) (10 0.0 0.0 0.0)") +
        Entity("(0 . \"CIRCLE\") (10 0.0 0.0 0.0) (40 . 5.0)") +
        Entity("(0 . \"LINE\") (10 -4.0 -3.0 0.0) (11 4.0 -3.0 0.0) (-3 (\"zrv_screw_hole_line\" (1070 . 1)))") +
        Entity("(0 . \"LINE\") (10 -8.0 0.0 0.0) (11 8.0 0.0 0.0)") + Entity("(0 . \"ENDBLK\")") +
        Entity("(0 . \"INSERT\") (2 . \"HOLE\") (10 50.0 0.0 0.0)") + "(setq hole (entlast))\n" +
        Line(30, 0, 70, 0) + "(setq targets (ssget \"X\" '((0 . \"LINE\"))))\n";
    Expect(TypedAndAsLispLine("ZrvTKK", "> click:50,100 click:10,115 click:95,100 10\n",
                              Lines({{0, 100, 100, 100}, {10, 80, 10, 120}, {90, 80, 100, 120}})) +
           TypedAndAsLispLine("ZrvDKX", "> \"\" -10,100 10,100\n", Lines({{0, 50, 0, 150}}) + kHidingStandIn) +
           std::vector<UndoStepCase>{{"(c:ZRVlkzdtx hole targets)", "(c:ZRVlkzdtx hole targets)\n", hole}} +
           TypedAndAsLispLine("ZrvZXXJ", "> click:50,140 C -10,40 110,130 \"\" 90,105\n",
                              Lines({{50, 50, 50, 150}, {0, 100, 100, 100}, {100, 110, 0, 110}, {0, 120, 30, 120},
                                     {0, 50, 0, 150}})) +
           std::vector<UndoStepCase>{{"(qdnwaveline ...)", "(qdnwaveline '(0.0 0.0) '(40.0 0.0 0.0) 3 2.0)\n"},
                                     {"(qdnmakelist ...)", "(qdnmakelist '(0.0 0.0) 30 8.0 28.0 3.5 \"AB\" 0 0)\n"},
                                     {"(qdnmakelist2 ...)",
                                      "(qdnmakelist2 '(0.0 20.0 0.0) 30 8 10 3.5 \"WWWWWWWWWWWW\" 1 1)\n"}});
}

// The insertions between picked lines, with stand-ins of the record editor and of the
// insertion, which draws a line on the suite's hidden layer and one on layer 0.
TEST_F(DraftLineEditUndoSteps, InsertionsBetweenLines) {
    std::ofstream(install / "part.dat") << "data\n";
    const std::string standIns =
        "(setq kv_base_label \"base\")\n(defun QDN_KVDATA (c d s f) \"M10\")\n"
        "(defun qdn_ch_alldim2 (f p k at r) (entmake (list '(0 . \"LINE\") '(8 . \"qdn_base\") (list 10 0.0 0.0 0.0)"
        " (list 11 1.0 1.0 0.0))) (entmake (list '(0 . \"LINE\") '(8 . \"0\") (list 10 5.0 5.0 0.0)"
        " (list 11 6.0 6.0 0.0))) T)\n(command \"_.-LAYER\" \"N\" \"SHAFT\" \"\")\n";
    const std::string shaft = EmptiedDrawing() + standIns + Line(0, 110, 100, 110, "(8 . \"SHAFT\")") +
                              Line(0, 90, 100, 90, "(8 . \"SHAFT\")") + Line(100, 80, 100, 120, "(8 . \"SHAFT\")");
    Expect({{"(ins_dwg_three_line ...)", "> click:50,110 click:50,90 click:100,115\n(ins_dwg_three_line \"\\\\part\" \"M10\")\n",
             shaft},
            {"(ins_dwg_two_line ...)", "> click:50,110 click:100,115\n(ins_dwg_two_line \"\\\\part\" \"M10\")\n", shaft},
            {"(ins_dwg_two_line_1 ...)", "> click:50,110 click:50,90 30,100\n(ins_dwg_two_line_1 \"\\\\part\" \"M10\")\n",
             shaft}});
}

// Layers, colours, linetypes and linetype scales of a selection or of picked lines.
TEST_F(DraftLineEditUndoSteps, LayersAndProperties) {
    const std::string lines = EmptiedDrawing() + "(command \"._LAYER\" \"M\" \"Z\" \"\")\n(setvar \"CLAYER\" \"0\")\n" +
                              Line(0, 100, 0, 110, "(8 . \"0\") (62 . 1) (48 . 2.0)") +
                              Line(20, 100, 20, 110, "(8 . \"0\")");
    const std::string block = lines + Entity("(0 . \"BLOCK\") (2 . \"B\") (10 0.0 0.0 0.0) (70 . 0)") +
                              Entity("(0 . \"LINE\") (8 . \"0\") (62 . 3) (10 0.0 0.0 0.0) (11 5.0 0.0 0.0)") +
                              Entity("(0 . \"ENDBLK\")") + Entity("(0 . \"INSERT\") (2 . \"B\") (10 50.0 50.0 0.0)");
    Expect(std::vector<UndoStepCase>{{"(change_layer ...)", "(change_layer (ssget \"X\") \"虚线层\")\n", lines},
                                     {"(qdn_change_blk_ltscale ...)",
                                      "(qdn_change_blk_ltscale (ssname (ssget \"X\" '((0 . \"INSERT\"))) 0) 3.0)\n",
                                      block}} +
           TypedAndAsLispLine("ZRVxgys", "> ALL \"\" 5\n", lines) +
           TypedAndAsLispLine("ZRVxgbl", "> ALL \"\" 0.5\n", lines) +
           TypedAndAsLispLine("ZRVxgtc", "> ALL \"\"\n>> pick layer_list 1\n>> accept\n", lines) +
           TypedAndAsLispLine("ZRVxgxx", "> ALL \"\"\n>> pick layer_list 1\n>> accept\n", lines) +
           TypedAndAsLispLine("ZRVxgys1", "> click:0,105 click:20,105 \"\" 5\n", lines) +
           TypedAndAsLispLine("ZRVxgbl1", "> click:0,105 click:20,105 \"\" 0.5\n", lines) +
           TypedAndAsLispLine("ZRVxgtc1", "> click:0,105 \"\"\n>> pick layer_list 1\n>> accept\n", lines) +
           TypedAndAsLispLine("ZRVxgxx1", "> click:0,105 \"\"\n>> pick layer_list 1\n>> accept\n", lines));
}

// Parts-list rows read back from plain texts onto a hidden carrier; a marker block of an
// application replaced.
TEST_F(DraftLineEditUndoSteps, PartsListRowsAndMarkers) {
    std::string texts = EmptiedDrawing();
    for (const char* t : {"4 3.5 1", "70 3.5 轴", "4 10.5 2", "70 10.5 套", "4 17.5 3", "119 17.5 45", "48 17.5 边上"}) {
        std::string x, y, value;
        std::istringstream(t) >> x >> y >> value;
        texts += Entity("(0 . \"TEXT\") (10 " + x + " " + y + " 0.0) (40 . 2.5) (1 . \"" + value + "\")");
    }
    const std::string marker = EmptiedDrawing() + "(regapp \"ZRV_MARK\")\n" +
                               Entity("(0 . \"BLOCK\") (2 . \"M\") (10 0.0 0.0 0.0) (70 . 0)") +
                               Entity("(0 . \"POINT\") (10 0.0 0.0 0.0)") + Entity("(0 . \"ENDBLK\")") +
                               Entity("(0 . \"INSERT\") (2 . \"M\") (10 0.0 0.0 0.0) (-3 (\"ZRV_MARK\" (1000 . \"x\")))") +
                               "(setq ss (ssget \"L\"))\n";
    Expect(TypedAndAsLispLine("tsj", "> 180,0 ALL \"\" click:4.5,4.5 7\n", texts) +
           std::vector<UndoStepCase>{
               {"(qdn_save_str_xdata_ads ...)", "(qdn_save_str_xdata_ads \"ZRV_MARK\" ss)\n", marker}});
}

}  // namespace
