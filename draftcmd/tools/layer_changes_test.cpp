// Layer moves and property changes through the loaded module: marker layers and centre
// lines stay, block definitions move with their references, the CHPROP answers of the
// selection commands, and the pick-by-pick commands with their marks put back.
#include "draftcmd/tools/layer_changes.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tchar_runtime.h"
#include "draftcmd/parts/part_drawing_fixture.h"
#include "lispkit/base_layers_kit.h"

namespace {

class LayerChangeTest : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    // Makes a line from (x, 0) to (x, 10) with the extra groups, e.g. L"(8 . \"A\") (62 . 1)".
    static void line(double x, const std::wstring& groups) {
        const std::wstring at = std::to_wstring(x);
        eval(L"(entmake '((0 . \"LINE\") " + groups + L" (10 " + at + L" 0.0 0.0) (11 " + at + L" 10.0 0.0)))");
    }
    // The group of the line starting at (x, 0) in model space, or of the block's line.
    static std::wstring lineGroup(double x, int group) {
        resbuf* value = nullptr;
        lispEvaluate(L"(progn (setq ss (ssget \"X\" '((0 . \"LINE\") (10 " + std::to_wstring(x) +
                         L" 0.0 0.0)))) (if ss (cdr (assoc " + std::to_wstring(group) + L" (entget (ssname ss 0))))))",
                     &value);
        return Shown(value);
    }
    static std::wstring blockLineGroup(const wchar_t* block, int n, int group) {
        resbuf* header = acdbTblSearch(L"BLOCK", block, 0);
        const resbuf* first = header;
        while (first && first->restype != -2) first = first->rbnext;
        ads_name e = {0, 0};
        if (first) {
            e[0] = first->resval.rlname[0];
            e[1] = first->resval.rlname[1];
        }
        acutRelRb(header);
        for (int i = 0; i < n && e[0]; ++i) acdbEntNext(e, e);
        resbuf* list = e[0] ? acdbEntGet(e) : nullptr;
        resbuf* item = list;
        while (item && item->restype != group) item = item->rbnext;
        resbuf* value = nullptr;
        if (item) {
            value = acutNewRb(item->restype == group && group == 62 ? RTSHORT : group == 48 ? RTREAL : RTSTR);
            if (value->restype == RTSTR) value->resval.rstring = ::wcsdup(item->resval.rstring);
            else if (value->restype == RTSHORT) value->resval.rint = item->resval.rint;
            else value->resval.rreal = item->resval.rreal;
        }
        acutRelRb(list);
        return Shown(value);
    }
    static std::wstring Shown(resbuf* value) {
        std::wstring text = L"-";
        if (value && value->restype == RTSTR) text = value->resval.rstring;
        else if (value && value->restype == RTSHORT) text = std::to_wstring(value->resval.rint);
        else if (value && value->restype == RTREAL) text = Number(value->resval.rreal);
        acutRelRb(value);
        return text;
    }
};

TEST_F(LayerChangeTest, MarkerLayersStayColoursGoByLayerAndMissingGroupsStayMissing) {
    LoadLinetypeIfMissing(L"DASHED");
    line(0, L"(8 . \"qdn_base\") (62 . 1)");
    line(1, L"(8 . \"A\") (62 . 1) (6 . \"DASHED\")");
    line(2, L"(8 . \"A\")");
    eval(L"(change_layer (ssget \"X\") \"虚线层\")");
    EXPECT_EQ(lineGroup(0, 8), L"qdn_base");
    EXPECT_EQ(lineGroup(0, 62), L"1");
    EXPECT_EQ(lineGroup(1, 8), L"虚线");
    EXPECT_TRUE(lineGroup(1, 62) == L"-" || lineGroup(1, 62) == L"256") << lineGroup(1, 62);
    EXPECT_TRUE(lineGroup(1, 6) == L"-" || _wcsicmp(lineGroup(1, 6).c_str(), L"bylayer") == 0) << lineGroup(1, 6);
    EXPECT_EQ(lineGroup(2, 8), L"虚线");
    EXPECT_EQ(lineGroup(2, 62), L"-");

    currentTranscript().clear();
    eval(L"(change_layer (ssget \"X\") \"无此层\")");
    EXPECT_NE(transcript().find(L"您还没有定义所需的层."), std::wstring::npos);
    EXPECT_EQ(lineGroup(2, 8), L"虚线");
}

TEST_F(LayerChangeTest, CentreLinesStayUnlessTheFlagMovesThem) {
    LoadLinetypeIfMissing(L"CENTER");
    eval(L"(command \"._LAYER\" \"M\" \"CL\" \"LT\" \"CENTER\" \"\" \"\")");
    line(0, L"(8 . \"CL\")");
    line(1, L"(8 . \"0\")");
    eval(L"(change_layer (ssget \"X\") \"粗实线层\" 0)");
    EXPECT_EQ(lineGroup(0, 8), L"CL") << transcript();
    EXPECT_EQ(lineGroup(1, 8), L"粗实线");
    EXPECT_TRUE(LispHolds(L"(equal qdn_center_line_list '(\"CENTER\" \"CENTER2\" \"DASHDOT\"))"));
    eval(L"(change_layer (ssget \"X\") \"粗实线层\" 1)");
    EXPECT_EQ(lineGroup(0, 8), L"粗实线");
}

TEST_F(LayerChangeTest, BlockReferencesMoveWithTheirDefinitionsButNotTheMarkerEntities) {
    eval(L"(entmake '((0 . \"BLOCK\") (2 . \"B\") (10 0.0 0.0 0.0) (70 . 0)))");
    eval(L"(entmake '((0 . \"LINE\") (8 . \"0\") (62 . 3) (10 0.0 0.0 0.0) (11 5.0 0.0 0.0)))");
    eval(L"(entmake '((0 . \"LINE\") (8 . \"qdn_base1\") (10 0.0 1.0 0.0) (11 5.0 1.0 0.0)))");
    eval(L"(entmake '((0 . \"ENDBLK\")))");
    eval(L"(entmake '((0 . \"INSERT\") (2 . \"B\") (8 . \"qdn_base\") (10 50.0 50.0 0.0)))");
    eval(L"(change_layer (ssget \"X\" '((0 . \"INSERT\"))) \"细实线层\")");
    EXPECT_TRUE(LispHolds(L"(= (cdr (assoc 8 (entget (ssname (ssget \"X\" '((0 . \"INSERT\"))) 0)))) \"细实线\")"));
    EXPECT_EQ(blockLineGroup(L"B", 0, 8), L"细实线");
    EXPECT_TRUE(blockLineGroup(L"B", 0, 62) == L"-" || blockLineGroup(L"B", 0, 62) == L"256");
    EXPECT_EQ(blockLineGroup(L"B", 1, 8), L"qdn_base1");

    eval(L"(qdn_change_blk_ltscale (ssname (ssget \"X\" '((0 . \"INSERT\"))) 0) 3.0)");
    EXPECT_EQ(blockLineGroup(L"B", 0, 48), L"3");
    EXPECT_EQ(blockLineGroup(L"B", 1, 48), L"3");
    eval(L"(qdn_change_blk_ltscale (ssname (ssget \"X\" '((0 . \"INSERT\"))) 0) 4)");
    EXPECT_EQ(blockLineGroup(L"B", 0, 48), L"3") << "a short is no scale";
}

TEST_F(LayerChangeTest, SelectionColourCommandSendsByLayerOrTheIndexToChprop) {
    line(0, L"(8 . \"0\") (62 . 1)");
    for (auto [answerColour, sent] : {std::pair{256, L"\"bylayer\""}, std::pair{5, L"5"}}) {
        answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter(), InputEntry::makeNumber(answerColour)});
        eval(L"(c:ZRVxgys)");
        bool found = false;
        for (const CommandRunRecord& run : hostCommandRuns())
            found = found || (run.text().find(L"\"chprop\"") == 0 && run.text().find(sent) != std::wstring::npos);
        EXPECT_TRUE(found) << answerColour << transcript();
    }
    EXPECT_EQ(lineGroup(0, 62), L"5");
}

TEST_F(LayerChangeTest, PickedLinesShareTheScaleAskedWithTheFirstOnesAsDefault) {
    line(0, L"(8 . \"0\") (48 . 2.0) (62 . 255)");
    line(20, L"(8 . \"0\")");
    answer({InputEntry::makePickAt(0, 5), InputEntry::makePickAt(20, 5), InputEntry::makeEnter(),
            InputEntry::makeNumber(0.5)});
    eval(L"(c:ZRVxgbl1)");
    EXPECT_NE(transcript().find(L"请输入新的线型比例<2.000000>:"), std::wstring::npos) << transcript();
    EXPECT_EQ(lineGroup(0, 48), L"0.5");
    EXPECT_EQ(lineGroup(20, 48), L"0.5");
    EXPECT_EQ(lineGroup(0, 62), L"255") << "the mark is taken back";
    EXPECT_TRUE(lineGroup(20, 62) == L"-" || lineGroup(20, 62) == L"256") << lineGroup(20, 62);

    // A cancelled colour dialog leaves the picked line as it was.
    answer({InputEntry::makePickAt(0, 5), InputEntry::makeEnter(), InputEntry::makeCancel()});
    eval(L"(c:ZRVxgys1)");
    EXPECT_EQ(lineGroup(0, 62), L"255");
}

TEST_F(LayerChangeTest, LinePickedInsideAReferenceChangesInTheDefinitionOnly) {
    eval(L"(command \"._LAYER\" \"M\" \"Z\" \"\")");
    eval(L"(setvar \"CLAYER\" \"0\")");
    eval(L"(entmake '((0 . \"BLOCK\") (2 . \"P\") (10 0.0 0.0 0.0) (70 . 0)))");
    eval(L"(entmake '((0 . \"LINE\") (8 . \"0\") (10 0.0 0.0 0.0) (11 10.0 0.0 0.0)))");
    eval(L"(entmake '((0 . \"ENDBLK\")))");
    eval(L"(entmake '((0 . \"INSERT\") (2 . \"P\") (8 . \"0\") (10 100.0 100.0 0.0)))");
    // The chooser lists the layers sorted: "0", "Z".
    answer({InputEntry::makePickAt(105, 100), InputEntry::makeEnter(), dialog(L"pick", L"layer_list", L"1"),
            dialog(L"accept")});
    eval(L"(c:ZRVxgtc1)");
    EXPECT_EQ(blockLineGroup(L"P", 0, 8), L"Z") << transcript();
    EXPECT_TRUE(LispHolds(L"(= (cdr (assoc 8 (entget (ssname (ssget \"X\" '((0 . \"INSERT\"))) 0)))) \"0\")"));
}

}  // namespace
