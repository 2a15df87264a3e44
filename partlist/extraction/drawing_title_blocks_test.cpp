// The title-block and row collector on saved part drawings: title fields (blanks, values
// missing), frame data, row cells (NULL and short cells), style-5 balloon items without a
// row of their own, classes, refused brace values, and the failure codes.
#include "partlist/extraction/drawing_title_blocks.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "ed/transcript.h"
#include "partlist/extraction/extraction_test_fixture.h"

namespace {

class TitleBlockCollectorTest : public ExtractionTest {};

}  // namespace

TEST_F(TitleBlockCollectorTest, TitleBlocksGiveTheirFieldsInOrderAndOnlyWithAValue) {
    addFrame({0, 0, 0}, L"*Model_Space", {L"图号  GB-01 ", L"备注", L"图样名称 轴", L"重量 "});
    addFrame({300, 0, 0}, L"*Model_Space", {L"备注"});  // no field with a value: no title block
    addFrame({600, 0, 0}, L"*Model_Space", {L"图样名称 盖"});
    const CString path = saveDrawing("titles.dwg");
    TitleBlocksAndRows found;
    ASSERT_EQ(CollectTitleBlocksAndRows(path, found), kCollectDone);
    ASSERT_EQ(found.titleTexts.GetSize(), 2);
    EXPECT_EQ(found.titleTexts[0], CString(L"{图号=GB-01}{图样名称=轴}"));
    EXPECT_EQ(found.titleTexts[1], CString(L"{图样名称=盖}"));
    ASSERT_EQ(found.frameDataTexts.GetSize(), 2);
    EXPECT_EQ(found.titleLowerCorners.length(), 2);
    EXPECT_NEAR(found.titleUpperCorners[1].x, 810, 1e-9);
    EXPECT_EQ(found.rowTexts.GetSize(), 0);
}

TEST_F(TitleBlockCollectorTest, RowsAndRowlessBalloonItemsGiveTheirValuesWithClassAndTable) {
    addRowWithValues(1, L"", {{L"名称", L"螺栓"}, {L"数量", L"2"}, {L"材料", L""}});
    addRowWithValues(2, L"A", {{L"名称", L"垫圈"}});
    addRowWithValues(3, L"", {});  // every cell empty: nothing
    // A style-5 balloon with three items and no linked rows; an item of four fields is
    // skipped; a balloon of another style gives nothing.
    const AcDbObjectId balloon =
        makeBalloonWithDetail(L"{4|0|||[名称]=轴@@[数量]=NULL@@[代号]= A-1 |}{5|0|||[名称]=套|}{6|0||}", L"");
    CZRVDimEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, balloon, AcDb::kForWrite), Acad::eOk);
    DoRevParam p;
    entity->GetDoRevParam(p);
    p.iDoRevStyle = 5;
    entity->SetDoRevParam(p);
    entity->close();
    makeBalloonWithDetail(L"{7|0|||[名称]=销|}", L"B");  // style 1
    const CString path = saveDrawing("rows.dwg");
    TitleBlocksAndRows found;
    ASSERT_EQ(CollectTitleBlocksAndRows(path, found), kCollectDone);
    ASSERT_EQ(found.rowTexts.GetSize(), 4);
    EXPECT_NE(found.rowTexts[0].Find(L"{名称=螺栓}"), -1) << found.rowTexts[0].GetString();
    EXPECT_NE(found.rowTexts[0].Find(L"{数量=2}"), -1);
    EXPECT_EQ(found.rowTexts[0].Find(L"材料"), -1);
    EXPECT_EQ(found.rowClasses[0], CString(L"<标准>"));
    EXPECT_EQ(found.rowTables[0], CString(L"<标准>"));
    EXPECT_EQ(found.rowClasses[1], CString(L"A"));
    EXPECT_EQ(found.rowTexts[2], CString(L"{名称=轴}{代号=A-1}"));
    EXPECT_EQ(found.rowTexts[3], CString(L"{名称=套}"));
    EXPECT_EQ(found.rowClasses[3], CString(L"<标准>"));
    EXPECT_EQ(found.rowPositions.length(), 4);
}

TEST_F(TitleBlockCollectorTest, AValueWithABraceIsLeftOutWithANote) {
    addFrame({0, 0, 0}, L"*Model_Space", {L"图样名称 轴{1}", L"材料 45"});
    const CString path = saveDrawing("braces.dwg");
    currentTranscript().takeNew();
    TitleBlocksAndRows found;
    ASSERT_EQ(CollectTitleBlocksAndRows(path, found), kCollectDone);
    ASSERT_EQ(found.titleTexts.GetSize(), 1);
    EXPECT_EQ(found.titleTexts[0], CString(L"{材料=45}"));
    EXPECT_NE(currentTranscript().takeNew().find(L"\n字段图样名称含有{ }，未提取。"), std::wstring::npos);
}

TEST_F(TitleBlockCollectorTest, MissingAndUnreadableFilesEmptyTheListsWithTheirCodes) {
    TitleBlocksAndRows found;
    found.rowTexts.Add(L"stale");
    found.titleTexts.Add(L"stale");
    EXPECT_EQ(CollectTitleBlocksAndRows(CString(winPathFromNative((installCopy / "none.dwg").string()).c_str()), found),
              kCollectNoFile);
    EXPECT_EQ(found.rowTexts.GetSize(), 0);
    EXPECT_EQ(found.titleTexts.GetSize(), 0);
    writeFile(installCopy / "broken.dwg", "not a drawing");
    currentTranscript().takeNew();
    EXPECT_EQ(CollectTitleBlocksAndRows(CString(winPathFromNative((installCopy / "broken.dwg").string()).c_str()), found),
              kCollectUnreadable);
    EXPECT_NE(currentTranscript().takeNew().find(L"读错误"), std::wstring::npos);
}

TEST_F(TitleBlockCollectorTest, OlderRowsGiveTheirCellsUnderTheirHeadersInTheStandardClass) {
    const std::filesystem::path fixture =
        std::filesystem::path(std::getenv("SUITE_BINARY_DIR")) / "fixtures" / "legacy" / "mxbline_v2_rows.dwg";
    ASSERT_TRUE(std::filesystem::exists(fixture));
    TitleBlocksAndRows found;
    ASSERT_EQ(CollectTitleBlocksAndRows(winPathFromNative(fixture.string()).c_str(), found), kCollectDone);
    // The row of no columns gives nothing; the stored class "A" is not used.
    ASSERT_EQ(found.rowTexts.GetSize(), 1);
    EXPECT_EQ(found.rowTexts[0], CString(L"{序号=12}{名称=M10#<+0.1#/-0.2#>}{数量=2}"));
    EXPECT_EQ(found.rowClasses[0], CString(L"<标准>"));
    EXPECT_EQ(found.rowTables[0], CString(L"<标准>"));
    EXPECT_EQ(found.rowPositions[0], AcGePoint3d(180, 40, 0));
}
