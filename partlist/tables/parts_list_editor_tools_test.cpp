// The parts-list editor's row content tools, weights and drawn tables, run with queued
// actions: copying and pasting a line's content (also in the general dialog); find and replace with case, whole cell
// and scope; the total weight in the precision of CalWeightBit (missing or negative:
// eight decimals) from a cell edit and from the sum button; the sum of the cells above;
// standard parts taken into new lines; the look at the drawing; the segmented layout's
// question and its dialog; a drawn table merged into the grid by number or appended, the
// drawn table erased.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/sysvars.h"
#include "draftlib/profile_settings.h"
#include "db/entities/line.h"
#include "db/entities/text.h"
#include "annocore/frame/drawing_databases.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/tables/parts_list_common_dialog.h"
#include "partlist/tables/parts_list_editor_test_fixture.h"
#include "win/code_pages.h"
#include "win/profile.h"

namespace {

using Texts = std::vector<std::wstring>;

// Standard table grid columns.
constexpr int kCode = 2, kName = 3, kQuantity = 4, kUnit = 6, kTotal = 7;

// A right click on the cell (r, c) after a left click on it.
std::vector<InputEntry> RightClickAt(int r, int c) {
    const std::wstring cell = std::to_wstring(r) + L"," + std::to_wstring(c);
    return {Action(L"click", L"101", cell.c_str()),
            Action(L"rbutton", L"101", (L"5," + std::to_wstring(23 * r + 11)).c_str())};
}

// Queues the right click and then the choice of the item by its displayed text. The order matters,
// since the queue is replayed as it was filled and the menu must be open before it is answered.
std::vector<InputEntry> Menu(int r, int c, const wchar_t* item) {
    std::vector<InputEntry> actions = RightClickAt(r, c);
    actions.push_back(Action(L"menu", L"", item));
    return actions;
}

// Appends the parts in the order given, so that menu sequences and single actions can be mixed in
// one braced list; an empty part adds nothing.
std::vector<InputEntry> Joined(std::initializer_list<std::vector<InputEntry>> parts) {
    std::vector<InputEntry> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The argument is the line and column, one space, then the text: SetCell(1, 2, L"GB/T 5782") gives
// "1,2 GB/T 5782". The line counts from 1 below the header, while the captured text counts from 0.
InputEntry SetCell(int r, int c, const wchar_t* text) {
    return Action(L"set", L"101", (std::to_wstring(r) + L"," + std::to_wstring(c) + L" " + text).c_str());
}

class PartsListEditorToolsTest : public PartsListEditorTest {
protected:
    void SetUp() override {
        PartsListEditorTest::SetUp();
        ini = GetUserDataFolderPart() + L"\\ZRVKavel.ini";
    }
    // Looks for the update question in the transcript, which keeps growing over several runs. A
    // test that runs the editor more than once must clear it in between, or an earlier question
    // answers for a later run.
    static bool Asked() { return Printed(L"明细表内容已经修改,是否更新?"); }
    // The profile that holds CalWeightBit in its section DimDoRev. A test whose expected weights
    // depend on the precision writes the key before it runs the editor.
    CString ini;
};

TEST_F(PartsListEditorToolsTest, ACopiedLineContentPastesIntoAnotherLineWithoutCountingAsAnEdit) {
    Balloons(3);
    // Generic because the two dialogs are unrelated instances of Watched, which share only the
    // names of the noted members. No exit is queued: Run leaves the dialog itself, and that is
    // when the question would appear.
    auto check = [&](auto& dialog) {
        currentTranscript().clear();
        Run(dialog, Joined({Menu(1, 3, L"复制一行内容"), Menu(3, 3, L"粘贴一行内容")}));
        EXPECT_EQ(dialog.left.Column(kName), (Texts{L"零件1", L"零件2", L"零件1"}));
        EXPECT_EQ(dialog.left.Column(0), (Texts{L"1", L"2", L"3"})) << "numbers stay";
        // Colours are noted from column 2 of each line, so this shows that the pasted line looks
        // like an untouched one and not like an edited or typed one.
        EXPECT_EQ(dialog.left.contentColour[2], dialog.left.contentColour[0]);
        EXPECT_FALSE(Asked()) << "a paste alone does not ask to update";
    };
    WatchedEditor editor;
    check(editor);
    Watched<CDLGXHTableCommon> general;
    check(general);
}

TEST_F(PartsListEditorToolsTest, AWholeLineFromThePhraseLibraryNeedsItsPieces) {
    Balloons(2);
    WatchedEditor dialog;
    Run(dialog, Joined({Menu(1, 3, L"从词库中调入整行内容"),
                        {Action(L"set", L"371", L"GB/T 5782|螺栓M10"), Action(L"key", L"371", L"Enter")},
                        Menu(2, 3, L"从词库中调入整行内容"),
                        {Action(L"set", L"371", L"螺母"), Action(L"key", L"371", L"Enter")}}));
    EXPECT_EQ(dialog.left.Column(kCode), (Texts{L"GB/T 5782", L""}));
    EXPECT_EQ(dialog.left.Column(kName), (Texts{L"螺栓M10", L"零件2"})) << "a phrase without \"|\" writes nothing";
    EXPECT_FALSE(Asked());
}

TEST_F(PartsListEditorToolsTest, FindAndReplaceWithCaseWholeCellAndScope) {
    struct Case {
        const char* name;
        int focusColumn;
        std::vector<InputEntry> options;
        const wchar_t *find, *replacement;
        Texts codes, names;
    };
    // With "ab" to "x", the cell "abAB" becomes "xx" when case is ignored (two hits) and "xAB"
    // when it is matched (one hit). As a whole cell "ab" equals none of the three codes, so
    // nothing changes, while "x" equals "X" once case is ignored. In the name column no cell holds
    // an "a", so the codes stay although two of them do.
    const Case cases[] = {
        {"ignoring case, inside cells", kCode, {}, L"ab", L"x", {L"xx", L"xc", L"X"}, {L"零件1", L"零件2", L"零件3"}},
        {"matching case", kCode, {Action(L"check", L"204")}, L"ab", L"x", {L"xAB", L"xc", L"X"},
         {L"零件1", L"零件2", L"零件3"}},
        {"whole cells", kCode, {Action(L"check", L"394")}, L"ab", L"x", {L"abAB", L"abc", L"X"},
         {L"零件1", L"零件2", L"零件3"}},
        {"whole cells ignoring case", kCode, {Action(L"check", L"394")}, L"x", L"y", {L"abAB", L"abc", L"y"},
         {L"零件1", L"零件2", L"零件3"}},
        {"only the focus column", kName, {Action(L"select", L"395", L"仅[名称]列")}, L"a", L"-", {L"abAB", L"abc", L"X"},
         {L"零件1", L"零件2", L"零件3"}},
        {"from the number column: all content, never the numbers", 0, {}, L"1", L"9", {L"abAB", L"abc", L"X"},
         {L"零件9", L"零件2", L"零件3"}},
    };
    // One set of balloons serves all cases: each run sets its three codes anew and answers no to
    // the update question.
    Balloons(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        currentTranscript().clear();
        WatchedEditor dialog;
        // The cells are filled first, then the click puts the focus into the column under test,
        // and only then button 280 opens the dialog, which takes its scope from that focus.
        std::vector<InputEntry> actions = {SetCell(1, kCode, L"abAB"), SetCell(2, kCode, L"abc"),
                                           SetCell(3, kCode, L"X"), Action(L"click", L"101",
                                                                          (L"1," + std::to_wstring(c.focusColumn)).c_str()),
                                           Action(L"click", L"280"), Action(L"set", L"393", c.find),
                                           Action(L"set", L"201", c.replacement)};
        // The options must come after the dialog has opened and before IDOK, which carries out the
        // replacement with whatever is set by then.
        actions.insert(actions.end(), c.options.begin(), c.options.end());
        actions.push_back(Action(L"click", L"IDOK"));
        actions.push_back(Action(L"click", L"IDCANCEL"));
        // Answers the question that leaving the editor brings up.
        actions.push_back(Answer(L"IDNO"));
        Run(dialog, actions);
        EXPECT_EQ(dialog.left.Column(kCode), c.codes);
        EXPECT_EQ(dialog.left.Column(kName), c.names);
        EXPECT_EQ(dialog.left.Column(0), (Texts{L"1", L"2", L"3"}));
        // The three typed codes are edits already, so the question comes even in the cases where
        // nothing is replaced.
        EXPECT_TRUE(Asked());
    }
}

TEST_F(PartsListEditorToolsTest, TotalsTakeTheWeightPrecision) {
    struct Case {
        // Passing null as the value makes WritePrivateProfileStringW delete the key, which is how
        // the missing setting is produced after the case before has written one.
        const wchar_t* bit;  // null: no key
        // The same total in two forms: 1.5 * 3 = 4.5 stands trimmed in the grid cell and padded to
        // the precision in the total box, "4.50" for two decimals.
        const wchar_t *cell, *box;
    } cases[] = {
        {L"2", L"4.5", L"4.50"},
        {nullptr, L"4.5", L"4.50000000"},
        {L"-1", L"4.5", L"4.50000000"},
    };
    Balloons(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bit ? winWideToUtf8(c.bit) : "missing");
        WritePrivateProfileStringW(L"DimDoRev", L"CalWeightBit", c.bit, ini);
        // First way to the total: the cell edits alone update it, without the sum button.
        WatchedEditor edited;
        Run(edited, {SetCell(1, kUnit, L"1.5"), SetCell(1, kQuantity, L"3"), Action(L"click", L"IDCANCEL"),
                     Answer(L"IDNO")});
        const CString expected = c.box;
        // The member is read after DoModal has returned, so it must still hold the text of the box
        // once the window is gone.
        EXPECT_EQ(edited.sTotalWeight, expected);
        EXPECT_EQ(edited.left.text[0][kTotal], c.cell) << "the cell loses its trailing zeros";
        // Second way: button 242 recalculates and opens a dialog with the total in its field 201.
        // That dialog has to be closed before the exit button of the editor can be reached.
        WatchedEditor summed;
        Run(summed, {SetCell(1, kUnit, L"1.5"), SetCell(1, kQuantity, L"3"), Action(L"click", L"242"),
                     Action(L"show", L"201"), Action(L"close", L""), Action(L"click", L"IDCANCEL"), Answer(L"IDNO")});
        EXPECT_EQ(summed.sTotalWeight, expected);
        EXPECT_TRUE(Printed((L"show 201: \"" + std::wstring(expected.GetString()) + L"\"").c_str()))
            << "the total's dialog shows it";
        EXPECT_EQ(summed.left.text[1][kTotal], L"0") << "the sum writes 0 where unit weight and quantity are empty";
    }
}

TEST_F(PartsListEditorToolsTest, AZeroSumLeavesTheBoxEmptyUntilTheSumButtonShowsIt) {
    // Two decimals, so that a shown zero reads "0.00" and can be told from the empty box.
    WriteProfileString(ini, L"DimDoRev", L"CalWeightBit", L"2");
    Balloons(2);
    WatchedEditor dialog;
    // A quantity without a unit weight gives a total of zero. The box is noted once before the sum
    // button and once after its dialog is closed; the two texts differ, so both states can be
    // found in the transcript.
    Run(dialog, {SetCell(1, kQuantity, L"3"), Action(L"show", L"391"), Action(L"click", L"242"), Action(L"close", L""),
                 Action(L"show", L"391"), Action(L"click", L"IDCANCEL"), Answer(L"IDNO")});
    EXPECT_TRUE(Printed(L"show 391: \"\""));
    EXPECT_TRUE(Printed(L"show 391: \"0.00\""));
}

TEST_F(PartsListEditorToolsTest, TheSumOfTheCellsAboveSkipsTextsThatAreNoNumbers) {
    Balloons(4);
    WatchedEditor dialog;
    Run(dialog, Joined({{SetCell(1, kQuantity, L"2"), SetCell(2, kQuantity, L"3.5"), SetCell(3, kQuantity, L"件")},
                        Menu(4, kQuantity, L"汇总"), Menu(1, kTotal, L"汇总"),
                        {Action(L"click", L"IDCANCEL"), Answer(L"IDNO")}}));
    EXPECT_EQ(dialog.left.Column(kQuantity), (Texts{L"2", L"3.5", L"件", L"5.5"}));
    EXPECT_EQ(dialog.left.text[0][kTotal], L"0") << "on the first line: 0";
}

TEST_F(PartsListEditorToolsTest, StandardPartsOfTheWholeDrawingBecomeNewLinesOncePerPart) {
    Balloons(1);
    const AcDbObjectId nut = addCircle({500, 0, 0}, 1);
    // As the expectations below show, the strings are read by position: name, code, unit weight,
    // one that is not checked here, quantity.
    setData(nut, L"NUTGB",
            acutBuildList(1070, 1000, 1000, L"螺母M10", 1000, L"GB/T 6170", 1000, L"0.011", 1000, L"x", 1000, L"4", 0));
    // The line has no part data of its own but holds the handle of the nut. Both entities are in
    // the drawing when everything is taken, so the part is reached twice and must still be counted
    // once.
    const AcDbObjectId pointer = addLine({510, 0, 0}, {520, 0, 0});
    setData(pointer, L"_ZRV_REG_DRVDATAENT", acutBuildList(1005, GetHandleString(nut).GetString(), 0));
    // Pairs of the form key=value, put on both entities so that the result does not depend on
    // which of the two is met first.
    for (AcDbObjectId id : {nut, pointer})
        setData(id, L"ZRV_REG_COMMONLIB", acutBuildList(1000, L"材料=Q235", 1000, L"颜色=黑", 0));
    WatchedEditor dialog;
    // Enter at the selection prompt takes the whole drawing instead of picked entities.
    Run(dialog, {Action(L"click", L"265"), InputEntry::makeEnter(), Action(L"click", L"IDCANCEL"), Answer(L"IDNO")});
    EXPECT_TRUE(Printed(L"请选择标准件<回车全部,ESC退出>:"));
    // An assertion that stops the test, since the next lines index the second line.
    ASSERT_EQ(dialog.left.text.size(), 2u) << "the nut and its pointing line give one line";
    const auto& line = dialog.left.text[1];
    EXPECT_EQ(line[kName], L"螺母M10");
    EXPECT_EQ(line[kCode], L"GB/T 6170");
    EXPECT_EQ(line[kUnit], L"0.011");
    EXPECT_EQ(line[kQuantity], L"4");
    EXPECT_EQ(line[5], L"Q235") << "a library key fills the column of its title; 颜色 names none";
    // The new line comes from no balloon and is marked with the same colour as a typed one.
    EXPECT_EQ(dialog.left.contentColour[1], kLineNoBalloon);
    EXPECT_TRUE(Asked());
}

TEST_F(PartsListEditorToolsTest, UnitWeightsComeFromTheMaterialLibraryAndTotalsFollowTheQuantity) {
    // Fixes two decimals for the expected weights and totals.
    WriteProfileString(ini, L"DimDoRev", L"CalWeightBit", L"2");
    Balloons(3);
    WatchedEditor dialog;
    Run(dialog, {SetCell(1, kName, L"扁钢3X20"), SetCell(1, kCode, L"GB/T 702-2017"), SetCell(1, 8, L"L=2000"),
                 SetCell(1, kQuantity, L"2"), SetCell(2, kName, L"扁钢3X20"), SetCell(2, kQuantity, L"件"),
                 SetCell(3, kName, L"木头"), SetCell(3, kUnit, L"7"), Action(L"click", L"240"),
                 Action(L"click", L"IDCANCEL"), Answer(L"IDNO")});
    EXPECT_EQ(dialog.left.Column(kUnit), (Texts{L"0.94", L"0.47", L"7"})) << "an unknown material keeps its row";
    EXPECT_EQ(dialog.left.Column(kTotal), (Texts{L"1.88", L"", L""})) << "a quantity that is no number: no total";
    EXPECT_EQ(dialog.sTotalWeight, CString(L"1.88"));
}

TEST_F(PartsListEditorToolsTest, AChosenSteelSectionFillsTheCurrentLine) {
    WriteProfileString(ini, L"DimDoRev", L"CalWeightBit", L"3");
    Balloons(2);
    WatchedEditor dialog;
    // The quantity is set first because the total is worked out when the section is taken over.
    // The actions from the selection to IDOK belong to the dialog that the menu opens; the
    // IDCANCEL after it leaves the editor.
    Run(dialog, Joined({{SetCell(2, kQuantity, L"2")}, Menu(2, kName, L"选择型材"),
                        {Action(L"select", L"378", L"扁钢"), Action(L"focus", L"101", L"3,1"),
                         Action(L"set", L"247", L"1,2 1500"), Action(L"click", L"IDOK"), Action(L"click", L"IDCANCEL"),
                         Answer(L"IDNO")}}));
    const auto& line = dialog.left.text[1];
    EXPECT_EQ(line[kCode], L"GB/T 702-2017");
    EXPECT_EQ(line[kName], L"扁钢3X20");
    // 0.47 for a length of 1000, times 1.5 for the 1500 entered. With the quantity 2 the total is
    // 1.410, whose last zero shows the three decimals.
    EXPECT_EQ(line[kUnit], L"0.705");
    EXPECT_EQ(line[8], L"L=1500");
    EXPECT_EQ(line[kTotal], L"1.410") << "in the weight precision, not trimmed";
    EXPECT_EQ(dialog.left.text[0][kName], L"零件1");
    EXPECT_TRUE(Asked());
}

TEST_F(PartsListEditorToolsTest, OneStandardPartFillsTheCurrentLineAfterAPickWithoutData) {
    Balloons(2);
    // An entity without part data: picking it must bring the message and a new prompt, not end the
    // command.
    const AcDbObjectId plain = addLine({700, 0, 0}, {710, 0, 0});
    const AcDbObjectId nut = addCircle({500, 0, 0}, 1);
    // The list ends before the string for the quantity, so the part brings none.
    setData(nut, L"NUTGB", acutBuildList(1070, 1000, 1000, L"螺母M10", 1000, L"GB/T 6170", 1000, L"0.011", 1000, L"x", 0));
    WatchedEditor dialog;
    // The picks are used in this order, the refused one first; the second is taken by the repeated
    // prompt.
    Run(dialog, Joined({{SetCell(2, kQuantity, L"3")}, Menu(2, kName, L"提取标准件"), {PickOf(plain), PickOf(nut)},
                        {Action(L"click", L"IDCANCEL"), Answer(L"IDNO")}}));
    EXPECT_TRUE(Printed(L"请选择标准件<回车退出>:"));
    EXPECT_TRUE(Printed(L"选择的实体没有标准件内容,请重新选择<回车退出>:"));
    ASSERT_EQ(dialog.left.text.size(), 2u) << "no line added";
    EXPECT_EQ(dialog.left.text[1][kName], L"螺母M10");
    EXPECT_EQ(dialog.left.text[1][kUnit], L"0.011");
    EXPECT_EQ(dialog.left.text[1][kQuantity], L"3") << "an empty quantity of the part leaves the cell";
}

TEST_F(PartsListEditorToolsTest, LookingAtTheDrawingWaitsForOneInput) {
    Balloons(1);
    WatchedEditor dialog;
    // The text x stands for any input. Nothing is edited, so no answer to the update question is
    // queued.
    Run(dialog, {Action(L"click", L"274"), InputEntry::makeText(L"x"), Action(L"click", L"IDCANCEL")});
    EXPECT_TRUE(Printed(L"按任意键返回明细表..."));
    EXPECT_TRUE(dialog.wasLeft) << "the editor came back and was left with its exit button";
    EXPECT_FALSE(Asked());
}

// The editor that starts the segmented layout once it has loaded (its button is hidden),
// as a list of the class given.
class SegmentingEditor : public WatchedEditor {
public:
    // Set before the run and copied over the class of the editor once it has loaded.
    CString className = L"<标准>";
    // Null means no frame; then the frame name and corners of the editor are left as loading set
    // them.
    AcDbObjectId frame;  // with its corners
    AcGePoint3d low, high;
    // Whether the editor was visible again when the layout returned.
    bool cameBack = false;

protected:
    BOOL OnInitDialog() override {
        // The base runs first: it fills the grid and notes it, and the class and frame set below
        // must not be overwritten by the loading.
        const BOOL done = WatchedEditor::OnInitDialog();
        sClassName = className;
        if (!frame.isNull()) {
            acdbGetAdsName(frameName, frame);
            ptFrameCorner1 = low;
            ptFrameCorner2 = high;
        }
        // Runs the whole layout, with its question and its dialog, inside the start of the editor.
        // The first queued actions therefore go to the layout and the editor gets what is left.
        OnSegmentLayout();
        cameBack = IsWindowVisible() != FALSE;
        return done;
    }
};

TEST_F(PartsListEditorToolsTest, TheSegmentedLayoutOfAnotherClassAsksFirstAndNoLeavesEverything) {
    RowsFor(Balloons(2));
    SegmentingEditor dialog;
    dialog.className = L"外购件";
    // The no answers the question of the layout, and the exit button then goes to the editor.
    Run(dialog, {Answer(L"IDNO"), Action(L"click", L"IDCANCEL")});
    EXPECT_TRUE(Printed(L"非<标准>分类的明细表这里只支持图纸外生成"));
    // The layout dialog must not even have opened.
    EXPECT_FALSE(Printed(L"[Dialog] 明细表分段布局"));
    EXPECT_EQ(dialog.iOutsideSheet, 0);
}

TEST_F(PartsListEditorToolsTest, TheSegmentedLayoutWithoutFrameShowsTheRowsSegmentsAndComesBackOnCancel) {
    RowsFor(Balloons(2));
    SegmentingEditor dialog;
    // The first IDCANCEL closes the layout dialog, the second the editor. The class is the
    // standard one, so no question comes before them.
    Run(dialog, {Action(L"click", L"IDCANCEL"), Action(L"click", L"IDCANCEL")});
    EXPECT_FALSE(Printed(L"非<标准>分类"));
    EXPECT_TRUE(Printed(L"[Dialog] 明细表分段布局")) << winWideToUtf8(currentTranscript().text());
    EXPECT_TRUE(dialog.cameBack);
    EXPECT_TRUE(dialog.wasLeft);
}

TEST_F(PartsListEditorToolsTest, ASegmentedLayoutWithoutFrameGeneratesStacksTheRowsAndEndsAsCancelled) {
    RowsFor(Balloons(3));
    SegmentingEditor dialog;
    // The layout dialog itself closes with 1, which is IDOK, yet the editor reports IDCANCEL:
    // without a frame the rows have already been generated when it ends.
    EXPECT_EQ(Run(dialog, {Action(L"click", L"IDOK")}), IDCANCEL);
    EXPECT_TRUE(Printed(L"[Dialog] 明细表分段布局 closed with 1")) << winWideToUtf8(currentTranscript().text());
    EXPECT_EQ(dialog.iOutsideSheet, 0);
    EXPECT_EQ(dialog.resultRowIds.length(), 3);
    // Three rows as before, so the generation replaced the old ones and did not add three more.
    EXPECT_EQ(Rows().length(), 3) << "the list was generated in place";
}

TEST_F(PartsListEditorToolsTest, AFramesSegmentsCountOnlyInsideTheFrame) {
    struct Case {
        const char* name;
        bool defaultPosition;  // the base points of the default position, else a stored segment
        // The x of a vertical segment from y 20 to y 200, measured against a frame that spans x
        // from 0 to 210: 150 and 200 lie inside, 400 outside.
        double x;
        INT_PTR result;  // OK: generated for the frame; Cancel: the rows' own segments restacked
    } cases[] = {{"a stored segment inside", false, 150, IDOK},
                 {"a stored segment outside: the frame counts as absent", false, 400, IDCANCEL},
                 {"the default position", true, 200, IDOK}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds its own balloons and rows, so those of the case before must go first.
        eraseBalloonsAndRows();
        RowsFor(Balloons(2));
        const AcDbObjectId frame = addFrame({0, 0, 0});
        const double start[3] = {c.x, 20, 0}, end[3] = {c.x, 200, 0};
        // The first number in the layout data tells the two apart: 1 for the default position,
        // whose two points are kept under QDN_MXB_BASE, and 0 for a segment stored in the layout
        // data itself.
        if (c.defaultPosition) {
            setData(frame, L"_ZRV_TABLE_LAYOUT", acutBuildList(1070, 1, 1000, L"", 1000, L"", 0));
            setData(frame, L"QDN_MXB_BASE", acutBuildList(1011, start, 1011, end, 0));
        } else {
            setData(frame, L"_ZRV_TABLE_LAYOUT",
                    acutBuildList(1070, 0, 1000, L"", 1000, L"", 1011, start, 1011, end, 1070, 0, 1071, 0, 0));
        }
        SegmentingEditor dialog;
        dialog.frame = frame;
        // The corners match the frame inserted at the origin; the test of inside or outside and
        // the zoom rest on them.
        dialog.low = {0, 0, 0};
        dialog.high = {210, 297, 0};
        currentTranscript().clear();
        EXPECT_EQ(Run(dialog, {Action(L"click", L"IDOK")}), c.result);
        EXPECT_TRUE(Printed(L"[Dialog] 明细表分段布局 closed with 1"));
        // The middle of the frame is (210 / 2, 297 / 2) = (105, 148.5). This holds for the segment
        // outside as well: the view goes to the frame even where its segments do not count.
        double centre[3] = {};
        hostGetVarPoint(L"VIEWCTR", centre);
        EXPECT_NEAR(centre[0], 105, 1e-6) << "zoomed to the frame";
        EXPECT_NEAR(centre[1], 148.5, 1e-6);
    }
}

// A drawn table of two columns more than numbers: rows "3|垫圈|4", "9|销|2" and a title
// row "序号|名称|数量" between x 600 .. 660 and y 0 .. 30.
class DrawnTableMergeTest : public PartsListEditorToolsTest {
protected:
    // Returns the eight lines and nine texts, so that a test can look up afterwards whether they
    // were erased. Each text starts 2 to the right of and 2 above the lower left corner of its
    // cell: the title row at y 22, the last row at y 2.
    AcDbObjectIdArray DrawTable() {
        AcDbObjectIdArray ids;
        for (double x : {600.0, 620.0, 640.0, 660.0}) ids.append(addLine({x, 0, 0}, {x, 30, 0}));
        for (double y : {0.0, 10.0, 20.0, 30.0}) ids.append(addLine({600, y, 0}, {660, y, 0}));
        const wchar_t* cells[3][3] = {{L"序号", L"名称", L"数量"}, {L"3", L"垫圈", L"4"}, {L"9", L"销", L"2"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) ids.append(add(new AcDbText({602.0 + 20 * c, 22.0 - 10 * r, 0}, cells[r][c])));
        return ids;
    }
    // Reads the table (window picked), the table-data dialog answered with `options`.
    static std::vector<InputEntry> ReadTable(std::vector<InputEntry> options) {
        // The two corners lie 5 outside the table on every side, so the window holds all of its
        // lines and texts.
        std::vector<InputEntry> actions = {Action(L"click", L"279"), InputEntry::makePoint(595, 35),
                                           InputEntry::makePoint(665, -5)};
        // The options apply to the table-data dialog and must precede its IDOK. The IDCANCEL after
        // it leaves the editor, with no answer queued because a merge alone brings no question.
        actions.insert(actions.end(), options.begin(), options.end());
        actions.push_back(Action(L"click", L"IDOK"));
        actions.push_back(Action(L"click", L"IDCANCEL"));
        return actions;
    }
};

TEST_F(DrawnTableMergeTest, RowsReplaceTheLinesOfTheirNumberOrAreAppended) {
    struct Case {
        const char* name;
        std::vector<InputEntry> options;
        // The expected first three columns of the grid. In stored order the columns of the drawn
        // table fill them from the left, so 垫圈 lands in the code and its quantity 4 in the name;
        // only matched titles put them where they belong.
        Texts numbers, codes, names;
    };
    const Case cases[] = {
        // Stored order, no title row: the title row is data; its number is the header's,
        // which no row is replaced for; appended, a number the grid carries (the header's
        // too) leaves the new line without one.
        {"by number",
         {Action(L"uncheck", L"390")},
         {L"1", L"2", L"3", L"4", L"序号", L"9"},
         {L"", L"", L"垫圈", L"", L"名称", L"销"},
         {L"零件1", L"零件2", L"4", L"零件4", L"数量", L"2"}},
        {"appended",
         {Action(L"uncheck", L"390"), Action(L"click", L"323")},
         {L"1", L"2", L"3", L"4", L"", L"", L"9"},
         {L"", L"", L"", L"", L"名称", L"垫圈", L"销"},
         {L"零件1", L"零件2", L"零件3", L"零件4", L"数量", L"4", L"2"}},
        // Titles matched: 名称 goes to the name column, 数量 to the quantity; the title row
        // is no data row.
        {"by titles",
         {Action(L"uncheck", L"390"), Action(L"check", L"392"), Action(L"check", L"324")},
         {L"1", L"2", L"3", L"4", L"9"},
         {L"", L"", L"", L"", L""},
         {L"零件1", L"零件2", L"垫圈", L"零件4", L"销"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eraseBalloonsAndRows();
        // Four balloons, so the drawn number 3 meets an existing line while 9 does not.
        Balloons(4);
        const AcDbObjectIdArray drawn = DrawTable();
        WatchedEditor dialog;
        Run(dialog, ReadTable(c.options));
        EXPECT_EQ(dialog.left.Column(0), c.numbers);
        EXPECT_EQ(dialog.left.Column(kCode), c.codes);
        EXPECT_EQ(dialog.left.Column(kName), c.names);
        // The first four lines belong to the balloons, so the lines added by the merge start at
        // index 4.
        for (size_t i = 4; i < dialog.left.text.size(); ++i)
            EXPECT_EQ(dialog.left.numberColour[i], kLineNoBalloon) << "appended lines are typed lines";
        EXPECT_FALSE(Asked()) << "recognition does not count as an edit";
        int left = 0;
        for (int i = 0; i < drawn.length(); ++i) {
            AcDbEntity* entity = nullptr;
            // An erased object cannot be opened for reading this way, so each successful open
            // counts an entity that is still in the drawing, and it has to be closed again.
            if (acdbOpenObject(entity, drawn[i], AcDb::kForRead) == Acad::eOk) {
                ++left;
                entity->close();
            }
        }
        EXPECT_EQ(left, 0) << "the drawn table is erased";
        currentTranscript().clear();
    }
}

TEST_F(DrawnTableMergeTest, TheFirstRowAppendedToAnEmptyGridKeepsItsNumberAndTheTableMayStay) {
    // No balloons are made, so the grid has no lines when the table is read.
    const AcDbObjectIdArray drawn = DrawTable();
    WatchedEditor dialog;
    // Unchecking 391 keeps the drawn table, and 323 chooses appending as in the test above.
    Run(dialog, ReadTable({Action(L"uncheck", L"391"), Action(L"click", L"323")}));
    // Last row first: 9 opens the grid, 3 is new, the title row's number is the header's.
    EXPECT_EQ(dialog.left.Column(0), (Texts{L"9", L"3", L""}));
    EXPECT_EQ(dialog.left.Column(kCode), (Texts{L"销", L"垫圈", L"名称"}));
    EXPECT_EQ(dialog.left.Column(kName), (Texts{L"2", L"4", L"数量"}));
    for (int i = 0; i < drawn.length(); ++i) {
        AcDbEntity* entity = nullptr;
        // Stops the test on failure, because there would be no opened entity to close.
        ASSERT_EQ(acdbOpenObject(entity, drawn[i], AcDb::kForRead), Acad::eOk);
        entity->close();
    }
}

}  // namespace
