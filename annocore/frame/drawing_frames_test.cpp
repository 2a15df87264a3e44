// Drawing frames: INSERTs with frame XData in model space and in a layout, the
// IgnoreBorder switch, and drawing numbers from the title data.
#include "annocore/frame/drawing_frames.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ads/selection/selection_sets.h"
#include "annocore/frame/drawing_databases.h"
#include "annocore/frame/library_test_fixture.h"
#include "db/entities/attribute.h"
#include "db/undo/undo_controller.h"

namespace {

// Each test builds frames in the fixture's drawing, runs the collectors into the shared lists and
// compares handles, corners and numbers. CollectFrames measures each frame anew, while
// CollectModelSpaceFrames keeps extents between calls, so the tests of changing drawings use the
// first as a reference for the second. The collectors clear the three frame lists themselves but
// only append to the numbers, which a test must empty when it collects more than once and wants
// only the latest.
class DrawingFramesTest : public AnnoLibraryTest {
protected:
    // Takes the collector as a function pointer, since CollectFrames and CollectModelSpaceFrames
    // share one signature and can be put through the same checks. The result is the collector's
    // own count, and the lists stay filled for the test to read.
    int collect(int (*collector)(CStringArray&, AcGePoint3dArray&, AcGePoint3dArray&)) {
        return collector(handles, minimums, maximums);
    }
    int collectWithNumbers() { return CollectFramesWithNumbers(handles, minimums, maximums, numbers); }

    // Copies the numbers into a standard vector, so that one EXPECT_EQ compares length, order and
    // text together.
    std::vector<std::wstring> numberList() const {
        std::vector<std::wstring> out;
        for (int i = 0; i < numbers.GetSize(); ++i) out.emplace_back(numbers[i].GetString());
        return out;
    }

    CStringArray handles;
    AcGePoint3dArray minimums;
    AcGePoint3dArray maximums;
    CStringArray numbers;
};

TEST_F(DrawingFramesTest, FramesAreInsertsWithFrameData) {
    AcDbObjectId frame = addFrame(AcGePoint3d(1000, 0, 0));
    // A plain insert of the same block and a line with the frame data are no frames.
    add(new AcDbBlockReference(AcGePoint3d(0, 0, 0), defineRectangleBlock(L"TK_A4", 210, 297)));
    // The line carries the right data on the wrong kind of entity, and the insert above is the
    // right kind without the data. Either would be counted if one of the two conditions were
    // dropped.
    AcDbObjectId line = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    resbuf* data = acutBuildList(1001, L"qdn_tk_data", 1000, L"A4", 0);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, line, AcDb::kForWrite), Acad::eOk);
    entity->setXData(data);
    entity->close();
    acutRelRb(data);

    AcDbObjectIdArray selected = SelectFrameReferences();
    ASSERT_EQ(selected.length(), 1);
    EXPECT_EQ(selected[0], frame);

    // A leftover entry that the collector has to clear, or the size below would be 2.
    handles.Add(L"stale");
    ASSERT_EQ(collect(CollectFrames), 1);
    ASSERT_EQ(handles.GetSize(), 1);
    EXPECT_EQ(handles[0], GetHandleString(frame));
    EXPECT_EQ(minimums[0], AcGePoint3d(1000, 0, 0));
    // The block is 210 by 297 and inserted at x 1000, so the upper corner is 1000 + 210 = 1210 and
    // 297.
    EXPECT_EQ(maximums[0], AcGePoint3d(1210, 297, 0));
    ASSERT_EQ(collect(CollectModelSpaceFrames), 1);
    EXPECT_EQ(handles[0], GetHandleString(frame));
    EXPECT_EQ(maximums.length(), 1);
}

// The model-space collector keeps frames' extents between calls: each change that moves
// what a frame draws must show in the next call, and one that does not reach it must not
// disturb the others. The steps run in order on one drawing; each names the extents then
// expected of the frame at 1000 (its block TK_A4) and of the one at 5000 (block TK_B).
TEST_F(DrawingFramesTest, ModelSpaceFrameExtentsFollowWhatTheFramesDraw) {
    const AcDbObjectId first = addFrame(AcGePoint3d(1000, 0, 0));
    const AcDbObjectId tk = defineRectangleBlock(L"TK_A4", 210, 297);
    const AcDbObjectId second = addFrame(AcGePoint3d(5000, 0, 0));
    const AcDbObjectId tkB = defineRectangleBlock(L"TK_B", 100, 100);
    const AcDbObjectId nested = defineRectangleBlock(L"TK_NESTED", 10, 10);
    {
        // The second frame is made like the first and then pointed at TK_B. It keeps its frame
        // data but draws another block, so a change to one block should move only one frame's
        // extents.
        AcDbBlockReference* frame = nullptr;
        ASSERT_EQ(acdbOpenObject(frame, second, AcDb::kForWrite), Acad::eOk);
        frame->setBlockTableRecord(tkB);
        frame->close();
    }
    // Closes both the record and the new entity before returning, because the collectors and later
    // steps have to open them again. The id is returned for steps that change the entity
    // afterwards.
    auto appendTo = [](AcDbObjectId block, AcDbEntity* entity) {
        AcDbBlockTableRecord* record = nullptr;
        acdbOpenObject(record, block, AcDb::kForWrite);
        AcDbObjectId id;
        record->appendAcDbEntity(id, entity);
        record->close();
        entity->close();
        return id;
    };
    // Filled in by the steps that create these objects and read by later ones, so the steps cannot
    // be reordered or run singly.
    AcDbObjectId nestedLine, nestedReference, attribute;
    auto moveBy = [](AcDbObjectId id, AcGeVector3d by) {
        AcDbEntity* entity = nullptr;
        acdbOpenObject(entity, id, AcDb::kForWrite);
        entity->transformBy(AcGeMatrix3d::translation(by));
        entity->close();
    };
    AcDbUndoController& undo = db()->undoController();
    // The expected corners are cumulative: each step states where both frames stand after all
    // changes so far, including the frame that the step does not touch.
    struct Step {
        const char* what;
        std::function<void()> change;
        AcGePoint3d firstMaximum;
        AcGePoint3d secondMaximum;
    } steps[] = {
        {"as made", [] {}, {1210, 297, 0}, {5100, 100, 0}},
        {"a line added to the frame's block",
         [&] { appendTo(tk, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(300, 400, 0))); },
         {1300, 400, 0}, {5100, 100, 0}},
        {"a block nested in the other frame's block",
         [&] { nestedReference = appendTo(tkB, new AcDbBlockReference(AcGePoint3d(100, 100, 0), nested)); },
         {1300, 400, 0}, {5110, 110, 0}},
        {"a line of the nested block moved",
         [&] {
             // The line is two levels down, so its end adds up as 5000 + 100 + 20 = 5120 and 0 +
             // 100 + 30 = 130. The next step shifts it by 5 each way, giving 5125 and 135. In both
             // steps only the nested block's contents change, not the frame or its own block.
             nestedLine = appendTo(nested, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 30, 0)));
         },
         {1300, 400, 0}, {5120, 130, 0}},
        {"the nested line moved again", [&] { moveBy(nestedLine, AcGeVector3d(5, 5, 0)); }, {1300, 400, 0},
         {5125, 135, 0}},
        {"the nested reference erased",
         [&] {
             AcDbEntity* entity = nullptr;
             acdbOpenObject(entity, nestedReference, AcDb::kForWrite);
             // With the reference gone TK_B draws just its 100 by 100 rectangle again, and the
             // corner falls back to 5100 and 100. Extents must be able to shrink as well as grow.
             entity->erase();
             entity->close();
         },
         {1300, 400, 0}, {5100, 100, 0}},
        {"an attribute given to the first frame",
         [&] {
             AcDbBlockReference* frame = nullptr;
             acdbOpenObject(frame, first, AcDb::kForWrite);
             // An attribute is placed in drawing coordinates, not relative to the insertion point.
             // Its text starts at y 500 and is 10 high, so the top becomes 510, while x stays at
             // the 1300 set by the earlier line.
             auto* text = new AcDbAttribute(AcGePoint3d(1000, 500, 0), L"A", L"T");
             text->setHeight(10);
             frame->appendAttribute(attribute, text);
             text->close();
             frame->close();
         },
         {1300, 510, 0}, {5100, 100, 0}},
        {"the attribute moved", [&] { moveBy(attribute, AcGeVector3d(0, 100, 0)); }, {1300, 610, 0},
         {5100, 100, 0}},
        {"the second frame moved", [&] { moveBy(second, AcGeVector3d(0, 50, 0)); }, {1300, 610, 0},
         {5100, 150, 0}},
        {"the line added to the first block taken back by an undo",
         [&] {
             undo.beginStep();
             appendTo(tk, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(900, 10, 0)));
             undo.endStep();
             // Collecting between the change and its undo matters: the kept extents now include
             // the line, reaching 1000 + 900 = 1900, so the undo itself has to be noticed for 1300
             // to come back. Without this call the collector would never have seen the line.
             ASSERT_EQ(collect(CollectModelSpaceFrames), 2);
             EXPECT_EQ(maximums[0].x, 1900);
             undo.undo(1);
         },
         {1300, 610, 0}, {5100, 150, 0}},
        {"the undone line redone", [&] { ASSERT_TRUE(undo.redo()); }, {1900, 610, 0}, {5100, 150, 0}},
        {"the redone line taken back again", [&] { ASSERT_EQ(undo.undo(1), 1); }, {1300, 610, 0}, {5100, 150, 0}},
        {"the second frame's move taken back and redone",
         [&] {
             // The frame stands at a top of 150 and moves to 200. The undo must show 150 and the
             // redo 200 again, this time for a change to the reference itself rather than to its
             // block.
             undo.beginStep();
             moveBy(second, AcGeVector3d(0, 50, 0));
             undo.endStep();
             undo.undo(1);
             ASSERT_EQ(collect(CollectModelSpaceFrames), 2);
             EXPECT_EQ(maximums[1].y, 150);
             undo.redo();
         },
         {1300, 610, 0}, {5100, 200, 0}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // The collector runs after every step, so each change is judged against extents kept from
        // the step before.
        ASSERT_EQ(collect(CollectModelSpaceFrames), 2);
        EXPECT_EQ(handles[0], GetHandleString(first));
        EXPECT_EQ(maximums[0], step.firstMaximum);
        EXPECT_EQ(maximums[1], step.secondMaximum);
        // As the selection of every frame, which takes them all anew, finds them (in its
        // own order).
        ASSERT_EQ(collect(CollectFrames), 2);
        // The selection may list the frames in another order, so the first frame is found by its
        // handle and the other one is at the remaining index.
        const int at = handles[0] == GetHandleString(first) ? 0 : 1;
        EXPECT_EQ(maximums[at], step.firstMaximum);
        EXPECT_EQ(maximums[1 - at], step.secondMaximum);
    }
}

// A frame's attribute changed and a reference of another block added to the frame's
// block between two questions: the frame's extents are taken again, and what its block
// draws must be found again too, so that a later change of the nested block still reaches
// the frame.
TEST_F(DrawingFramesTest, ANestedBlockAddedWithAnAttributeChangeStillReachesTheFrame) {
    // Two changes reach the frame between the same two collections, one through its attribute and
    // one through its block. Handling the first must not hide the second, which would only show
    // later, when the nested block grows.
    const AcDbObjectId frame = addFrame(AcGePoint3d(1000, 0, 0));
    const AcDbObjectId tk = defineRectangleBlock(L"TK_A4", 210, 297);
    // At 10 by 10 this block fits inside the 210 by 297 frame, so inserting it leaves the extents
    // as they were and gives no outward sign that the frame now depends on it.
    const AcDbObjectId nested = defineBlock(L"TK_INNER", {new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0))});
    AcDbObjectId attribute;
    {
        AcDbBlockReference* reference = nullptr;
        ASSERT_EQ(acdbOpenObject(reference, frame, AcDb::kForWrite), Acad::eOk);
        auto* text = new AcDbAttribute(AcGePoint3d(1000, 500, 0), L"A", L"T");
        text->setHeight(10);
        reference->appendAttribute(attribute, text);
        text->close();
        reference->close();
    }
    auto appendTo = [](AcDbObjectId block, AcDbEntity* entity) {
        AcDbBlockTableRecord* record = nullptr;
        ASSERT_EQ(acdbOpenObject(record, block, AcDb::kForWrite), Acad::eOk);
        record->appendAcDbEntity(entity);
        record->close();
        entity->close();
    };
    // Fills the kept extents before anything changes; the steps below are measured against this
    // state.
    ASSERT_EQ(collect(CollectModelSpaceFrames), 1);
    const AcGePoint3d asMade = maximums[0];
    EXPECT_EQ(asMade.x, 1210);

    // The attribute's text changed and the nested block put into the frame's block, in one
    // interval; the nested block's own extents stay inside the frame.
    {
        // No collection happens between this edit and the insertion below, so the collector meets
        // both changes at once.
        AcDbAttribute* text = nullptr;
        ASSERT_EQ(acdbOpenObject(text, attribute, AcDb::kForWrite), Acad::eOk);
        text->setTextString(L"B");
        text->close();
    }
    appendTo(tk, new AcDbBlockReference(AcGePoint3d(0, 0, 0), nested));
    ASSERT_EQ(collect(CollectModelSpaceFrames), 1);
    // Equal corners are expected here, so this check alone cannot tell whether the new nested
    // block was noticed. The growth below does that.
    EXPECT_EQ(maximums[0], asMade);

    // The nested block grows past the frame.
    appendTo(nested, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(600, 700, 0)));
    ASSERT_EQ(collect(CollectModelSpaceFrames), 1);
    // The line ends at 600, 700 in a block inserted at the frame's origin, so the corner is 1000 +
    // 600 = 1600 and 700, beyond the attribute's text near 510.
    EXPECT_EQ(maximums[0], AcGePoint3d(1600, 700, 0));
    ASSERT_EQ(collect(CollectFrames), 1);
    EXPECT_EQ(maximums[0], AcGePoint3d(1600, 700, 0)) << "as a fresh walk finds them";
}

TEST_F(DrawingFramesTest, AFrameInALayoutIsNotAModelSpaceFrame) {
    addFrame(AcGePoint3d(0, 0, 0));
    // Only this frame gets a title item, so the single number L-1 below must come from the layout,
    // and the model-space frame adds none.
    AcDbObjectId inLayout = addFrame(AcGePoint3d(0, 0, 0), L"*Paper_Space", {L"图样代号 L-1"});
    EXPECT_EQ(collect(CollectFrames), 2);
    EXPECT_EQ(collectWithNumbers(), 2);
    EXPECT_EQ(numberList(), std::vector<std::wstring>{L"L-1"});
    EXPECT_EQ(collect(CollectModelSpaceFrames), 1);
    // The lists now hold the last collector's result, so the one remaining handle has to be that
    // of the model-space frame.
    EXPECT_NE(handles[0], GetHandleString(inLayout));
}

TEST_F(DrawingFramesTest, IgnoreBorderSwitchesTheTwoCollectorsOff) {
    addFrame(AcGePoint3d(0, 0, 0));
    addFrame(AcGePoint3d(500, 0, 0), L"*Paper_Space");
    // Only a value of 1 switches the frames off. Fractions are cut to whole numbers: 1.5 counts as
    // 1 and finds none, while 0.9 counts as 0 and finds both.
    struct Case {
        const wchar_t* setting;  // null: key missing
        int frames;
        int modelSpaceFrames;
    } cases[] = {{nullptr, 2, 1}, {L"0", 2, 1}, {L"2", 2, 1}, {L"1", 0, 0}, {L"1.5", 0, 0}, {L"0.9", 2, 1}};
    for (const Case& c : cases) {
        WriteProfileString(userSettingsFile(), L"DimDoRev", L"IgnoreBorder", c.setting ? c.setting : L"");
        EXPECT_EQ(collect(CollectFrames), c.frames) << (c.setting ? c.setting : L"missing");
        EXPECT_EQ(collect(CollectModelSpaceFrames), c.modelSpaceFrames) << (c.setting ? c.setting : L"missing");
        // The model-space collector ran last, so its count is the one that the handle list must
        // match.
        EXPECT_EQ(handles.GetSize(), c.modelSpaceFrames);
        EXPECT_EQ(collectWithNumbers(), 2) << "the numbering collector does not read the switch";
    }
}

TEST_F(DrawingFramesTest, DrawingNumbersFromTheTitleData) {
    // A title item is trimmed, split at its first blank, and the rest trimmed again, so the padded
    // second case still yields ABC-02. In the E-5 case the order of the items decides, not the
    // order of the names in the setting.
    struct Case {
        const wchar_t* markNameBorder;  // null: key missing
        std::vector<const ACHAR*> items;
        const wchar_t* number;
    } cases[] = {
        {nullptr, {L"图样代号 ABC-01", L"名称 Shaft"}, L"ABC-01"},
        {nullptr, {L"名称 Shaft", L"  图样代号   ABC-02  "}, L"ABC-02"},
        {nullptr, {L"图样代号", L"图样代号 ", L"图样代号 X-3"}, L"X-3"},  // empty values are passed over
        {nullptr, {L"名称 Shaft"}, L""},
        {L"", {L"图样代号 D-4"}, L"D-4"},
        {L"图号|代号", {L"代号 E-5", L"图号 E-6"}, L"E-5"},  // the first matching item wins
        {L"图号|代号", {L"图样代号 F-7", L"图号 F-8"}, L"F-8"},
        {L"图号", {L"图号码 G-9"}, L""},  // names match exactly
    };
    for (const Case& c : cases) {
        WriteProfileString(supportSettingsFile(), L"Publish", L"MarkNameBorder",
                           c.markNameBorder ? c.markNameBorder : L"");
        AcDbObjectId frame = addFrame(AcGePoint3d(0, 0, 0), L"*Model_Space", c.items, true);
        // The collector appends, so without this the numbers of earlier cases would still be in
        // the list.
        numbers.RemoveAll();
        ASSERT_EQ(collectWithNumbers(), 1);
        EXPECT_EQ(numberList(), std::vector<std::wstring>{c.number}) << c.number;
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, frame, AcDb::kForWrite), Acad::eOk);
        // Each case adds its own frame, and erasing it keeps the count at 1 for the next case.
        entity->erase();
        entity->close();
    }
}

TEST_F(DrawingFramesTest, TwoFramesOneWithTitleDataGiveOneNumber) {
    addFrame(AcGePoint3d(0, 0, 0), L"*Model_Space", {L"图样代号 ABC-01"});
    addFrame(AcGePoint3d(300, 0, 0));
    // An entry from before the call, which must survive in front of the new number.
    numbers.Add(L"kept");
    // Two frames but one new number: a frame without title data adds nothing, not even an empty
    // text, so positions in the numbers list do not match those in the handle list.
    EXPECT_EQ(collectWithNumbers(), 2);
    EXPECT_EQ(handles.GetSize(), 2);
    EXPECT_EQ(minimums.length(), 2);
    EXPECT_EQ(numberList(), (std::vector<std::wstring>{L"kept", L"ABC-01"})) << "the numbers list is not cleared";
}

TEST_F(DrawingFramesTest, NoFramesGiveEmptyLists) {
    addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    EXPECT_EQ(SelectFrameReferences().length(), 0);
    EXPECT_EQ(collect(CollectFrames), 0);
    EXPECT_EQ(collect(CollectModelSpaceFrames), 0);
    EXPECT_EQ(collectWithNumbers(), 0);
    EXPECT_EQ(numbers.GetSize(), 0);
    // Selections that find nothing must not leave a selection set open either.
    EXPECT_EQ(hostOpenSelectionSetCount(), 0);
}

}  // namespace
