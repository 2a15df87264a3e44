// Writing a title-block field: the cell text made once and replaced after, its width
// squeezed to fit the cell, the title-block data made with the earlier fields' names or
// its entry replaced, and the frames and fields that change nothing.
#include "partlist/frame/title_block_writer.h"

#include <gtest/gtest.h>

#include "db/entities/text.h"
#include "partlist/frame/partlist_test_fixture.h"

namespace {

// Each test starts with a frame that has a cell table but no title-block data, so a first write
// has to make both the cell text and the data group.
class TitleBlockWriterTest : public PartlistTest {
protected:
    void SetUp() override {
        PartlistTest::SetUp();
        // New cell texts are put on this layer, so it has to exist before the first write.
        makeLayer(L"border");
        frame = addFrame(AcGePoint3d(0, 0, 0));
        acdbRegApp(L"QDN_TITLE_TABLE");
        // Two fields: 名称 in (100,10)-(180,20), 重量 in (150,0)-(170,8).
        const ads_point n1 = {100, 10, 0}, n2 = {180, 20, 0}, w1 = {150, 0, 0}, w2 = {170, 8, 0};
        resbuf* table = acutBuildList(1001, L"QDN_TITLE_TABLE", 1000, L"名称", 1000, L"5", 1011, n1, 1011, n2, 1000,
                                      L"重量", 1000, L"3.5", 1011, w1, 1011, w2, 0);
        setXData(table);
    }
    // Takes over the list and releases it. Only the group of the application named in it is
    // replaced, so a test can add title-block data without losing the cell table.
    void setXData(resbuf* data) {
        AcDbObject* object = nullptr;
        ASSERT_EQ(acdbOpenObject(object, frame, AcDb::kForWrite), Acad::eOk);
        object->setXData(data);
        object->close();
        acutRelRb(data);
    }
    int write(const wchar_t* field, const wchar_t* value) {
        ads_name name;
        acdbGetAdsName(name, frame);
        return SetTitleBlockField(name, field, value);
    }
    // Selects by the mark alone, as the writer's own search does, so a second text made by mistake
    // would be counted.
    static AcDbObjectIdArray cellTexts() { return selectAll(acutBuildList(-3, 1001, L"qdn_tk_table_data", 0)); }
    // The title-block data's items as "code text" lines.
    std::vector<std::wstring> titleData() const {
        std::vector<std::wstring> items;
        AcDbObject* object = nullptr;
        if (acdbOpenObject(object, frame, AcDb::kForRead) != Acad::eOk) return items;
        // Asked for in small letters although written in capitals: application names are compared
        // without regard to case.
        resbuf* data = object->xData(L"qdn_title_table_data");
        object->close();
        for (const resbuf* item = data; item; item = item->rbnext)
            items.push_back(std::to_wstring(item->restype) + L" " + (item->resval.rstring ? item->resval.rstring : L""));
        acutRelRb(data);
        return items;
    }
    AcDbObjectId frame;
};

TEST_F(TitleBlockWriterTest, TheFirstWriteMakesTheCellTextAndTheDataTheSecondReplacesThem) {
    // The drawing scale for new cell texts: the listed height 3.5 becomes 3.5 * 2 = 7.
    lispEvaluate(L"(setq zidur_scale 2.0)");
    // 重量 is the second field of the table, so 名称 comes before it and must appear in the new group.
    ASSERT_EQ(write(L"重量", L"12.5"), RTNORM);
    AcDbObjectIdArray texts = cellTexts();
    ASSERT_EQ(texts.length(), 1);
    AcDbText* text = nullptr;
    ASSERT_EQ(acdbOpenObject(text, texts[0], AcDb::kForRead), Acad::eOk);
    EXPECT_STREQ(text->textStringConst(), L"12.5");
    EXPECT_DOUBLE_EQ(text->height(), 7.0) << "the field's height times the drawing scale";
    EXPECT_EQ(text->horizontalMode(), AcDb::kTextMid);
    // The middle of the cell: (150 + 170) / 2 = 160 and (0 + 8) / 2 = 4.
    EXPECT_TRUE(text->alignmentPoint().isEqualTo(AcGePoint3d(160, 4, 0)));
    EXPECT_DOUBLE_EQ(text->widthFactor(), 1.0) << "a short value keeps the style's factor";
    ACHAR* layer = text->layer();
    EXPECT_STREQ(layer, L"border");
    // layer() hands out an allocated copy that the caller has to free.
    acutDelString(layer);
    text->close();
    const std::vector<std::wstring> made = {L"1001 QDN_TITLE_TABLE_DATA", L"1002 {", L"1000 名称", L"1000 重量 12.5",
                                            L"1002 }"};
    EXPECT_EQ(titleData(), made) << "earlier fields by name only, without their height texts";

    ASSERT_EQ(write(L"重量", L"13"), RTNORM);
    texts = cellTexts();
    // The second write has to find the first text by its mark and its insertion point inside the
    // cell.
    ASSERT_EQ(texts.length(), 1) << "no second text";
    ASSERT_EQ(acdbOpenObject(text, texts[0], AcDb::kForRead), Acad::eOk);
    EXPECT_STREQ(text->textStringConst(), L"13");
    text->close();
    const std::vector<std::wstring> replaced = {L"1001 QDN_TITLE_TABLE_DATA", L"1002 {", L"1000 名称",
                                                L"1000 重量 13", L"1002 }"};
    EXPECT_EQ(titleData(), replaced);
}

TEST_F(TitleBlockWriterTest, AValueTooWideForItsCellIsSqueezed) {
    // 25 digits at height 3.5, for a cell 20 wide.
    const CString value = L"1234567890123456789012345";
    ASSERT_EQ(write(L"重量", value), RTNORM);
    const AcDbObjectIdArray texts = cellTexts();
    ASSERT_EQ(texts.length(), 1);
    AcDbText* text = nullptr;
    ASSERT_EQ(acdbOpenObject(text, texts[0], AcDb::kForRead), Acad::eOk);
    // Measured with the style's factor and not the text's own, so this is the width before
    // squeezing.
    const double width = MeasureText(value, text->textStyle(), text->height()).x;
    // Makes sure the value really is too wide; otherwise the check below would not reach the
    // squeezing.
    ASSERT_GT(width, 20.0);
    // The factor is (20 - 1.75) / width, so the squeezed text is 18.25 wide.
    EXPECT_NEAR(width * text->widthFactor(), 20.0 - 3.5 / 2, 1e-9) << "fits with half the height to spare";
    text->close();
    // (20 - 4 / 2) / 40 = 0.45, which is below the style's 0.5.
    EXPECT_DOUBLE_EQ(FittedWidthFactor(40, 20, 4, 0.5), 0.45);
    EXPECT_DOUBLE_EQ(FittedWidthFactor(40, 20, 4, 0.3), 0.3) << "the style's factor when it is smaller";
}

TEST_F(TitleBlockWriterTest, AnExistingDataGroupKeepsItsEntries) {
    // The group is set here without the writer, which registers the name only when it makes a new
    // group itself.
    acdbRegApp(L"QDN_TITLE_TABLE_DATA");
    setXData(acutBuildList(1001, L"QDN_TITLE_TABLE_DATA", 1002, L"{", 1000, L"名称 轴", 1000, L"重量 1", 1002, L"}", 0));
    ASSERT_EQ(write(L"重量", L"2.5"), RTNORM);
    EXPECT_EQ(titleData(), (std::vector<std::wstring>{L"1001 QDN_TITLE_TABLE_DATA", L"1002 {", L"1000 名称 轴",
                                                      L"1000 重量 2.5", L"1002 }"}));
    // Replaces the whole group by one that lacks the 重量 entry, though the cell table still lists
    // that field.
    setXData(acutBuildList(1001, L"QDN_TITLE_TABLE_DATA", 1002, L"{", 1000, L"名称 轴", 1002, L"}", 0));
    // Still RTNORM: the result depends on the cell table, and the value goes into the cell even
    // when the data has no entry for it.
    ASSERT_EQ(write(L"重量", L"3"), RTNORM);
    EXPECT_EQ(titleData(), (std::vector<std::wstring>{L"1001 QDN_TITLE_TABLE_DATA", L"1002 {", L"1000 名称 轴",
                                                      L"1002 }"}))
        << "a missing entry is not added";
}

TEST_F(TitleBlockWriterTest, AMissingFieldOrAFrameThatIsNoReferenceChangesNothing) {
    // The search runs through both listed fields without a match and ends before anything is
    // written.
    EXPECT_EQ(write(L"材料", L"45"), RTNONE);
    EXPECT_EQ(cellTexts().length(), 0);
    EXPECT_TRUE(titleData().empty());
    ads_name line;
    // A line can be opened like a frame, so this call gets as far as the test for a block
    // reference.
    acdbGetAdsName(line, addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    EXPECT_EQ(SetTitleBlockField(line, L"重量", L"1"), RTNONE);
    ads_name none = {0, 0};
    EXPECT_EQ(SetTitleBlockField(none, L"重量", L"1"), RTNONE);
    // Counted once for both calls above, since neither may leave a text behind.
    EXPECT_EQ(cellTexts().length(), 0);
}

}  // namespace
