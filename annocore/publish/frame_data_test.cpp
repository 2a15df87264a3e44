// The frame collector and the publish frame XML: frames with their title fields, sizes
// and scales; parts-list rows and balloon entries as sorted records; the XML's Borders
// holding the rows inside them, the rows outside after them, and the field rules.
#include "annocore/publish/frame_data.h"

#include <regex>

#include "annocore/entity/balloon_row_test_fixture.h"
#include "annocore/publish/frame_xml.h"
#include "ed/transcript.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/full_disk_folder.h"
#include "win/test_folder.h"

namespace {

// Adds frames to the balloon and row fixture, so a test can mix the three in one drawing. The
// temporary folder takes the XML files.
class FrameDataTest : public dimtest::BalloonRowTest {
protected:
    // A 420 x 297 frame at the point with the size data "A3" 420 297 and scale 2, and the
    // title items ("name value").
    AcDbObjectId addA3Frame(AcGePoint3d at, std::vector<const wchar_t*> items, const wchar_t* size = L"A3") {
        // The block is 297 high while the size data says 297.5, so a test can tell a size read
        // from the data from one measured on the geometry. The 0.5 also shows the trimming of
        // "297.50".
        auto* reference = new AcDbBlockReference(at, defineRectangleBlock(L"TK_A3", 420, 297));
        acdbRegApp(L"qdn_tk_data");
        acdbRegApp(L"qdn_title_table_data");
        // The full form puts the scale 2.0 five items after the opening 1002. The form without a
        // size name has neither name nor scale, so it tests both fallbacks. Each ends with the
        // title application's name, under which the items below are hung.
        resbuf* data = size ? acutBuildList(1001, L"qdn_tk_data", 1002, L"{", 1000, size, 1040, 420.0, 1040, 297.5, 1070,
                                            1, 1040, 2.0, 1002, L"}", 1001, L"qdn_title_table_data", 0)
                            : acutBuildList(1001, L"qdn_tk_data", 1002, L"{", 1040, 420.0, 1040, 297.5, 1002, L"}", 1001,
                                            L"qdn_title_table_data", 0);
        // The title items must follow the last 1001 group, so the chain is walked to its end and
        // then extended one item at a time.
        resbuf* tail = data;
        while (tail->rbnext) tail = tail->rbnext;
        for (const wchar_t* item : items) {
            tail->rbnext = acutBuildList(1000, item, 0);
            tail = tail->rbnext;
        }
        reference->setXData(data);
        // setXData copies the chain into the reference, so the list built here is still this
        // method's to release.
        acutRelRb(data);
        return add(reference);
    }
    static std::string readFile(const std::wstring& path) {
        std::string bytes;
        winReadFileBytes(path, bytes);
        return bytes;
    }
    TestFolder folder;
};

TEST_F(FrameDataTest, FramesCarryTheirTrimmedTitleFieldsSizeAndScale) {
    // Of the four items only the first and last become fields. "审核" has no space, and "重量 " loses
    // its space when the line is trimmed.
    const AcDbObjectId frame = addA3Frame({0, 0, 0}, {L"  图样代号   A.00  ", L"审核", L"重量 ", L"材料 45"});
    addA3Frame({500, 0, 0}, {L"审核"});  // no field: no frame
    FrameData data;
    ASSERT_EQ(CollectFrameData(CString(), data), 0);
    // The second reference does carry title data, but its only item gives no field, so it is not
    // counted.
    ASSERT_EQ(data.frameTexts.GetSize(), 1);
    EXPECT_EQ(data.frameTexts[0], L"{图样代号=A.00}{材料=45}{Handle=" + CString(HandleOf(frame).c_str()) + L"}");
    EXPECT_EQ(data.frameSizes[0], L"A3|420|297.5");
    EXPECT_EQ(data.frameScales[0], L"2.000000");
    EXPECT_DOUBLE_EQ(data.frameMaxes[0].x, 420);
    addA3Frame({0, 500, 0}, {L"图样代号 B"}, nullptr);
    // The same FrameData is used again: two sizes, not three, show that the arrays are emptied
    // before each collection.
    ASSERT_EQ(CollectFrameData(CString(), data), 0);
    ASSERT_EQ(data.frameSizes.GetSize(), 2);
    EXPECT_EQ(data.frameSizes[1], L"|420|297.5") << "a frame without a size name";
    EXPECT_EQ(data.frameScales[1], L"1.000000") << "no scale: 1:1";
    // The arrays still hold two frames here, so the zero count after this failure shows that they
    // are cleared even when the file is missing.
    EXPECT_EQ(CollectFrameData(L"C:\\no\\such.dwg", data), 1);
    EXPECT_EQ(data.frameTexts.GetSize(), 0);
}

TEST_F(FrameDataTest, RowsAndUnlinkedBalloonEntriesBecomeSortedRecords) {
    const AcDbObjectId balloon = MakeBalloon({10, 10, 0}, {20, 20, 0}, L"序号=1|名称=轴");
    // Row 3 is made before row 1, so the order expected below comes from sorting and not from the
    // walk.
    const AcDbObjectId row3 = MakeRow(AcDbObjectId::kNull, 3, {100, 10, 0});
    const AcDbObjectId row1 = MakeRow(AcDbObjectId::kNull, 1, {100, 20, 0});
    // Only "代号" survives: "[名称]" has the value NULL and "备注" an empty one.
    EditTableRow(row1, [](TableRowParam& p) { p.iShow = 1; p.sColumnDetail = L"{[名称]|NULL|1}{代号|A-1|2}{备注||}"; });
    EditTableRow(row3, [](TableRowParam& p) { p.iShow = 3; });
    // Style 5 with two entries: the first has number 2 and one usable pair, the second has "x"
    // where the number belongs.
    EditDoRev(balloon, [](DoRevParam& p) {
        p.iDoRevStyle = 5;
        p.sDoRevDetail = L"{2|1|||[名称]=销@@[数量]=NULL}{x|1|||代号=B}";
    });
    FrameData data;
    ASSERT_EQ(CollectFrameData(CString(), data), 0);
    // Two rows and two balloon entries, with keys 0, 1, 2 and 3 in the sorted result.
    ASSERT_EQ(data.rowTexts.GetSize(), 4);
    const CString balloonHandle = L"{Handle=" + CString(HandleOf(balloon).c_str()) + L"}";
    EXPECT_EQ(data.rowTexts[0], L"{代号=B}" + balloonHandle) << "an entry without a number sorts as 0";
    EXPECT_EQ(data.rowTexts[1], L"{代号=A-1}{Handle=" + CString(HandleOf(row1).c_str()) + L"}");
    EXPECT_EQ(data.rowTexts[2], L"{名称=销}" + balloonHandle);
    // Eight characters cover the whole first field and the start of the next, enough to recognise
    // row 3 without fixing the rest of its detail.
    EXPECT_EQ(data.rowTexts[3].Left(8), L"{序号=3}{名");
    EXPECT_EQ(data.rowClasses[1], L"<标准>");
    EXPECT_DOUBLE_EQ(data.rowPoints[1].y, 20);
}

TEST_F(FrameDataTest, PublishFrameXmlPlacesRowsUnderTheFirstFrameThatHoldsThem) {
    addA3Frame({0, 0, 0}, {L"图样名称  齿轮轴 ", L"ID 7"});
    // This frame runs from x = 200 to 620, so the row at (420, 297) is inside it and also on the
    // corner of the first frame. The first one has to win.
    addA3Frame({200, 0, 0}, {L"图样代号 B"});  // overlaps the first
    const AcDbObjectId edge = MakeRow(AcDbObjectId::kNull, 1, {420, 297, 0});
    const AcDbObjectId outside = MakeRow(AcDbObjectId::kNull, 2, {1000, 0, 0});
    // Three field rules in one row: the spaces around "销" are kept, "=X" gives a field with an
    // empty key, and "K=a=b" puts further equals signs behind the key.
    EditTableRow(edge, [](TableRowParam& p) { p.iShow = 1; p.sColumnDetail = L"{名称| 销 |1}{=X|a}{K=a=b|v}"; });
    EditTableRow(outside, [](TableRowParam& p) { p.iShow = 2; });
    FrameData data;
    CollectFrameData(CString(), data);
    const std::wstring path = folder.path(L"Part.A.xml");
    ASSERT_EQ(WriteFrameXml(path.c_str(), data, FrameXmlOptions()), 5100);
    const std::string xml = readFile(path);
    // The title field "ID 7" replaces the running number 0 that the Border was given first.
    EXPECT_EQ(xml.rfind("<Design><Border ID=\"7\" 图样名称=\"齿轮轴\" Handle=", 0), 0u) << xml;
    EXPECT_NE(xml.find("BorderSize=\"A3|420|297.5\"><TableRow ID=\"0\" ClassName=\"&lt;标准&gt;\" TableName=\"T\" 名称=\" 销 \" K=\"a=b=v\" Handle="),
              std::string::npos)
        << xml;
    EXPECT_EQ(std::regex_search(xml, std::regex("<Border ID=\"1\"[^>]*/>")), true) << "the second frame is empty";
    // Rows outside the frames get the number of frames as their ID, here 2.
    EXPECT_NE(xml.find("/><TableRow ID=\"2\""), std::string::npos) << "the row outside follows the Borders";
    EXPECT_NE(xml.find(" K=\"a=b=v\""), std::string::npos) << "the key ends at the first \"=\"";
    EXPECT_EQ(xml.find("=X"), std::string::npos) << "no attribute without a key";
    EXPECT_EQ(xml.find("<?xml"), std::string::npos);
}

// A publish XML that cannot be written whole (a full disk) answers 5000, leaves the file
// published before byte for byte and tells the user which file and why.
TEST_F(FrameDataTest, APublishXmlOnAFullDiskKeepsTheOldFileAndSaysWhy) {
    addA3Frame({0, 0, 0}, {L"图样名称  齿轮轴 ", L"ID 7"});
    const AcDbObjectId row = MakeRow(AcDbObjectId::kNull, 1, {100, 100, 0});
    FrameData data;
    CollectFrameData(CString(), data);
    FullDiskFolder disk;
    const std::wstring path = disk.path(L"Part.xml");
    // The first write has to succeed, so that there is an old file to compare with after the
    // failure.
    ASSERT_EQ(WriteFrameXml(path.c_str(), data, FrameXmlOptions()), 5100);
    const std::string old = readFile(path);
    // 6000 characters make the second XML far larger than the first, so it cannot fit in the space
    // the old file takes.
    EditTableRow(row, [](TableRowParam& p) { p.sColumnDetail = (L"{名称|" + std::wstring(6000, L'轴') + L"|1}").c_str(); });
    CollectFrameData(CString(), data);
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    SCOPED_TRACE(disk.way());
    // Cleared so that the message looked for below can come only from the failing write.
    currentTranscript().clear();
    EXPECT_EQ(WriteFrameXml(path.c_str(), data, FrameXmlOptions()), 5000);
    EXPECT_TRUE(readFile(path) == old);
    EXPECT_NE(currentTranscript().text().find(L"无法写入文件" + path + L"："), std::wstring::npos)
        << winWideToUtf8(currentTranscript().text());
}

TEST(FrameXml, ReadingOrderRunsColumnsRightToLeftAndRowsBottomUp) {
    AcGePoint3dArray points;
    // The x distances lie around the column limit of 5: 100 and 104 are 4 apart, 104 and 105 are 1
    // apart, and 100 and 105 are exactly 5 apart, which already counts as another column.
    for (auto [x, y] : {std::pair{100.0, 20.0}, {104.0, 10.0}, {105.0, 30.0}, {200.0, 5.0}}) points.append({x, y, 0});
    std::vector<int> order{0, 1, 2, 3};
    SortIntoReadingOrder(points, order);
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2, 0})) << "104 and 105 share a column; 100 and 105 do not";
    EXPECT_TRUE(IsXmlName(L"图样代号"));
    // A digit is accepted in a name but not as its first character.
    EXPECT_FALSE(IsXmlName(L"1st"));
    EXPECT_FALSE(IsXmlName(L"a b"));
}

}  // namespace
