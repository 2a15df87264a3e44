// Drawing frames: INSERTs with frame XData in model space and in a layout, the
// IgnoreBorder switch, and drawing numbers from the title data.
#include "annocore/frame/drawing_frames.h"

#include <gtest/gtest.h>

#include <vector>

#include "ads/selection/selection_sets.h"
#include "annocore/frame/drawing_databases.h"
#include "annocore/frame/library_test_fixture.h"

namespace {

class DrawingFramesTest : public AnnoLibraryTest {
protected:
    int collect(int (*collector)(CStringArray&, AcGePoint3dArray&, AcGePoint3dArray&)) {
        return collector(handles, minimums, maximums);
    }
    int collectWithNumbers() { return CollectFramesWithNumbers(handles, minimums, maximums, numbers); }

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

    handles.Add(L"stale");
    ASSERT_EQ(collect(CollectFrames), 1);
    ASSERT_EQ(handles.GetSize(), 1);
    EXPECT_EQ(handles[0], GetHandleString(frame));
    EXPECT_EQ(minimums[0], AcGePoint3d(1000, 0, 0));
    EXPECT_EQ(maximums[0], AcGePoint3d(1210, 297, 0));
    ASSERT_EQ(collect(CollectModelSpaceFrames), 1);
    EXPECT_EQ(handles[0], GetHandleString(frame));
    EXPECT_EQ(maximums.length(), 1);
}

TEST_F(DrawingFramesTest, AFrameInALayoutIsNotAModelSpaceFrame) {
    addFrame(AcGePoint3d(0, 0, 0));
    AcDbObjectId inLayout = addFrame(AcGePoint3d(0, 0, 0), L"*Paper_Space", {L"图样代号 L-1"});
    EXPECT_EQ(collect(CollectFrames), 2);
    EXPECT_EQ(collectWithNumbers(), 2);
    EXPECT_EQ(numberList(), std::vector<std::wstring>{L"L-1"});
    EXPECT_EQ(collect(CollectModelSpaceFrames), 1);
    EXPECT_NE(handles[0], GetHandleString(inLayout));
}

TEST_F(DrawingFramesTest, IgnoreBorderSwitchesTheTwoCollectorsOff) {
    addFrame(AcGePoint3d(0, 0, 0));
    addFrame(AcGePoint3d(500, 0, 0), L"*Paper_Space");
    struct Case {
        const wchar_t* setting;  // null: key missing
        int frames;
        int modelSpaceFrames;
    } cases[] = {{nullptr, 2, 1}, {L"0", 2, 1}, {L"2", 2, 1}, {L"1", 0, 0}, {L"1.5", 0, 0}, {L"0.9", 2, 1}};
    for (const Case& c : cases) {
        WriteProfileString(userSettingsFile(), L"DimDoRev", L"IgnoreBorder", c.setting ? c.setting : L"");
        EXPECT_EQ(collect(CollectFrames), c.frames) << (c.setting ? c.setting : L"missing");
        EXPECT_EQ(collect(CollectModelSpaceFrames), c.modelSpaceFrames) << (c.setting ? c.setting : L"missing");
        EXPECT_EQ(handles.GetSize(), c.modelSpaceFrames);
        EXPECT_EQ(collectWithNumbers(), 2) << "the numbering collector does not read the switch";
    }
}

TEST_F(DrawingFramesTest, DrawingNumbersFromTheTitleData) {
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
        numbers.RemoveAll();
        ASSERT_EQ(collectWithNumbers(), 1);
        EXPECT_EQ(numberList(), std::vector<std::wstring>{c.number}) << c.number;
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, frame, AcDb::kForWrite), Acad::eOk);
        entity->erase();
        entity->close();
    }
}

TEST_F(DrawingFramesTest, TwoFramesOneWithTitleDataGiveOneNumber) {
    addFrame(AcGePoint3d(0, 0, 0), L"*Model_Space", {L"图样代号 ABC-01"});
    addFrame(AcGePoint3d(300, 0, 0));
    numbers.Add(L"kept");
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
    EXPECT_EQ(hostOpenSelectionSetCount(), 0);
}

}  // namespace
