// The PLM exchange file: the export's GBK layout (mapped column names, values between the
// first two bars, title fields trimmed, an empty bomline after each title block), no file
// for a name not ending in "dwg"; the import after an edit in the file: the row's and the
// balloon's values, the weight, title_table.dat, and the missing-file message.
#include "annocore/publish/plm_exchange.h"

#include "annocore/entity/balloon_row_test_fixture.h"
#include "annocore/frame/support_folders.h"
#include "widgets/xml_file.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/full_disk_folder.h"
#include "win/test_folder.h"

namespace {

class PlmExchangeTest : public dimtest::BalloonRowTest {
protected:
    void SetUp() override {
        dimtest::BalloonRowTest::SetUp();
        curDoc()->setFileName(folder.path(L"Plan.dwg"));
    }
    std::wstring fileText(const wchar_t* name) {
        std::string bytes;
        winReadFileBytes(folder.path(name), bytes);
        return winAnsiToWide(bytes);
    }
    AcDbObjectId titleFrame() {
        acdbRegApp(L"qdn_title_table_data");
        auto* reference = new AcDbBlockReference(AcGePoint3d(0, 0, 0), defineRectangleBlock(L"TK", 420, 297));
        resbuf* data = acutBuildList(1001, L"qdn_title_table_data", 1000, L"  图样名称   齿轮轴 ", 1000, L"审核", 1000,
                                     L"重量 9", 0);
        reference->setXData(data);
        acutRelRb(data);
        return add(reference);
    }
    AcDbObjectId row() {
        const AcDbObjectId id = MakeRow(AcDbObjectId::kNull, 2, {100, 10, 0});
        EditTableRow(id, [](TableRowParam& p) {
            p.iDoRev = 2;
            p.sColumnDetail = L"{[序号]|2|8|1|1}{名称|轴}{[材料]|Q235|20|0|1}{[总重]|2.5|30}{备注}";
        });
        return id;
    }
    // The PLM side's edit of the exported file: the first bomline's material and total weight.
    void EditFirstBomline(const wchar_t* material, const wchar_t* total) {
        CXMLFile file(folder.path(L"Plan.xml").c_str());
        CString message;
        ASSERT_EQ(file.Load(message), 0);
        XMLNodePtr line = file.GetChild(file.FindChild(nullptr, L"bom"), 0);
        for (int i = 0; i < file.GetChildCount(line); ++i) {
            XMLNodePtr property = file.GetChild(line, i);
            const CString name = file.GetAttribute(property, L"propertyName");
            if (name == L"材质") file.SetAttribute(property, L"propertyValue", material);
            if (name == L"总计") file.SetAttribute(property, L"propertyValue", total);
        }
        ASSERT_TRUE(file.Save(folder.path(L"Plan.xml").c_str()));
    }
    resbuf* writeBack() {
        resbuf* result = nullptr;
        EXPECT_EQ(invoke(L"ZrvWriteDataCall", nullptr, &result), RTNORM);
        return result;
    }
    TestFolder folder;
};

TEST_F(PlmExchangeTest, ExportWritesTheTitleAndTheRowsInGbk) {
    titleFrame();
    row();
    ASSERT_EQ(command(L"ZrvGetData"), RTNORM);
    std::string bytes;
    winReadFileBytes(folder.path(L"Plan.xml"), bytes);
    ASSERT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"GBK\"?>", 0), 0u);
    const std::wstring text = winAnsiToWide(bytes);
    for (const wchar_t* part :
         {L"<title>\n        <properties propertyName=\"图样名称\" propertyValue=\"齿轮轴\"/>\n"
          L"        <properties propertyName=\"审核\" propertyValue=\"\"/>\n"
          L"        <properties propertyName=\"重量\" propertyValue=\"9\"/>\n        <bomline/>\n    </title>",
          L"<properties propertyName=\"序号\" propertyValue=\"2\"/>", L"<properties propertyName=\"名称\" propertyValue=\"\"/>",
          L"<properties propertyName=\"材质\" propertyValue=\"Q235\"/>",
          L"<properties propertyName=\"总计\" propertyValue=\"2.5\"/>\n        </bomline>"})
        EXPECT_NE(text.find(part), std::wstring::npos) << part << "\n" << winWideToUtf8(text);
    EXPECT_NE(transcript().find(L"[Alert] 标题栏和明细表的数据 输出 成功。"), std::wstring::npos);

    curDoc()->setFileName(folder.path(L"Other.DWG"));
    command(L"ZrvGetData");
    EXPECT_FALSE(winIsFile(folder.path(L"Other.xml")));
}

// A folder the file cannot be written into is said as such, not as a drawing without data.
TEST_F(PlmExchangeTest, ExportIntoAFolderItCannotWriteSaysSo) {
    titleFrame();
    row();
    curDoc()->setFileName(folder.path(L"missing/Plan.dwg"));
    command(L"ZrvGetData");
    EXPECT_NE(transcript().find(L"无法写入。"), std::wstring::npos) << winWideToUtf8(transcript());
    EXPECT_EQ(transcript().find(L"没有"), std::wstring::npos) << winWideToUtf8(transcript());
}

// An export that cannot be written (a full disk) says so, reports no success and leaves
// the file exported before as it was.
TEST_F(PlmExchangeTest, AnExportOnAFullDiskKeepsTheOldFileAndSaysWhy) {
    FullDiskFolder disk;
    curDoc()->setFileName(disk.path(L"Plan.dwg"));
    titleFrame();
    row();
    ASSERT_EQ(command(L"ZrvGetData"), RTNORM);
    const std::string old = bytesOf(disk.native() + "/Plan.xml");
    ASSERT_FALSE(old.empty());
    row();
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    SCOPED_TRACE(disk.way());
    currentTranscript().clear();
    command(L"ZrvGetData");
    EXPECT_NE(transcript().find(L"[Alert] 文件" + disk.path(L"Plan.xml") + L"无法写入。"), std::wstring::npos)
        << winWideToUtf8(transcript());
    EXPECT_EQ(transcript().find(L"成功"), std::wstring::npos);
    EXPECT_TRUE(bytesOf(disk.native() + "/Plan.xml") == old);
}

TEST_F(PlmExchangeTest, ImportBringsEditedValuesBackIntoRowsBalloonsAndTitle) {
    titleFrame();
    const AcDbObjectId rowId = row();
    const AcDbObjectId balloon = MakeBalloon({10, 10, 0}, {20, 20, 0}, L"序号=2|名称=轴");
    SetDetail(balloon, L"{2|1|||[材料]=Q235@@[数量]=1}{7|1|||[材料]=钢}");
    ASSERT_EQ(command(L"ZrvGetData"), RTNORM);

    // The PLM side changes the material and the total weight.
    EditFirstBomline(L"45", L"3.20");

    resbuf* result = writeBack();
    EXPECT_EQ(result, nullptr) << "no title block (qdn_title_table) in the drawing: nil";
    acutRelRb(result);
    // 名称|轴 has no second bar: it went out empty and comes back empty.
    EXPECT_EQ(std::wstring(RowOf(rowId).sColumnDetail.GetString()), L"{[序号]|2|8|1|1}{名称||}{[材料]|45|20|0|1}{[总重]|3.20|30}");
    EXPECT_EQ(DetailOf(balloon), L"{2|1|||[名称]=@@[材料]=45@@[总重]=3.20}")
        << "entry 7 has no bomline";

    // With a title block the fields go to title_table.dat, 重量 as the matched weight. The
    // block has title data already, so the drafting-command module's fill that the import
    // calls takes the prepared file as it stands (one without data would be rewritten).
    acdbRegApp(L"qdn_title_table");
    acdbRegApp(L"qdn_title_table_data");
    auto* mark = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    resbuf* data = acutBuildList(1001, L"qdn_title_table", 1000, L"x", 1001, L"qdn_title_table_data", 1002, L"{", 1000,
                                 L"名称 内容", 1002, L"}", 0);
    mark->setXData(data);
    acutRelRb(data);
    add(mark);
    result = writeBack();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->restype, RTT);
    acutRelRb(result);
    std::string dat;
    winReadFileBytes((GetSupportFolder() + L"\\title_table.dat").GetString(), dat);
    std::wstring lines = winAnsiToWide(dat);
    std::erase(lines, L'\r');
    EXPECT_NE(lines.find(L"名称           内容\n图样名称\n齿轮轴\n审核\n\n重量\n3.2\n"), std::wstring::npos)
        << winWideToUtf8(lines);
}

// Values of the file that hold the detail's separators come back as text: they neither
// shift nor add fields of the row or pairs of the balloon.
TEST_F(PlmExchangeTest, ImportedValuesHoldingSeparatorsStayText) {
    const AcDbObjectId rowId = row();
    const AcDbObjectId balloon = MakeBalloon({10, 10, 0}, {20, 20, 0}, L"序号=2|名称=轴");
    SetDetail(balloon, L"{2|1|||[材料]=Q235}");
    ASSERT_EQ(command(L"ZrvGetData"), RTNORM);
    EditFirstBomline(L"45|调质}{[总重]|9", L"3@@[备注]=x");
    acutRelRb(writeBack());
    EXPECT_EQ(std::wstring(RowOf(rowId).sColumnDetail.GetString()),
              L"{[序号]|2|8|1|1}{名称||}{[材料]|45 调质  [总重] 9|20|0|1}{[总重]|3@@[备注]=x|30}");
    EXPECT_EQ(DetailOf(balloon), L"{2|1|||[名称]=@@[材料]=45 调质  [总重] 9@@[总重]=3@ [备注]=x}");
}

// Characters GBK lacks go out as character references of the GBK file, not as '?', and
// the import brings them back as they were.
TEST_F(PlmExchangeTest, CharactersGbkLacksGoOutAsReferencesAndComeBack) {
    const AcDbObjectId rowId = row();
    EditTableRow(rowId, [](TableRowParam& p) { p.sColumnDetail = L"{[序号]|2|8|1|1}{名称|H.01한😀|10}"; });
    ASSERT_EQ(command(L"ZrvGetData"), RTNORM);
    std::string bytes;
    winReadFileBytes(folder.path(L"Plan.xml"), bytes);
    EXPECT_NE(bytes.find(winWideToAnsi(L"propertyName=\"名称\" propertyValue=\"H.01&#xD55C;&#x1F600;\"")), std::string::npos)
        << bytes;
    EXPECT_EQ(bytes.find("H.01?"), std::string::npos) << bytes;
    EditTableRow(rowId, [](TableRowParam& p) { p.sColumnDetail = L"{[序号]|2|8|1|1}{名称|旧|10}"; });
    acutRelRb(writeBack());
    EXPECT_EQ(std::wstring(RowOf(rowId).sColumnDetail.GetString()), L"{[序号]|2|8|1|1}{名称|H.01한😀|10}");
}

TEST_F(PlmExchangeTest, ImportOfAMissingFileSaysSoAndChangesNothing) {
    resbuf* result = writeBack();
    EXPECT_EQ(result, nullptr);
    EXPECT_NE(transcript().find(L"xml文件不存在，请确认！"), std::wstring::npos);
}

// 序号 matches within 1e-4 (3.00001 does, 3.001 does not); a bomline without 序号 is
// number 0; a row without a bomline stays as it was.
TEST_F(PlmExchangeTest, RowsMatchTheirBomlineBySerialWithinATenThousandth) {
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"GBK\"?>\n<root><title/><bom>"
        "<bomline><properties propertyName=\"序号\" propertyValue=\"3.001\"/><properties propertyName=\"名称\" propertyValue=\"远\"/></bomline>"
        "<bomline><properties propertyName=\"序号\" propertyValue=\"3.00001\"/><properties propertyName=\"名称\" propertyValue=\"近\"/></bomline>"
        "<bomline><properties propertyName=\"名称\" propertyValue=\"零\"/></bomline>"
        "</bom></root>";
    winWriteFileBytes(folder.path(L"Plan.xml"), winWideToAnsi(winUtf8ToWide(xml)));
    struct Case {
        int number;
        const wchar_t* detail;
    } cases[] = {{3, L"{名称|近|}"}, {0, L"{名称|零|}"}, {5, L"{名称|轴}"}};
    std::vector<AcDbObjectId> rows;
    for (const Case& c : cases) {
        rows.push_back(MakeRow(AcDbObjectId::kNull, 1, {100, 10.0 * rows.size(), 0}));
        EditTableRow(rows.back(), [&](TableRowParam& p) {
            p.iDoRev = c.number;
            p.sColumnDetail = L"{名称|轴}";
        });
    }
    acutRelRb(writeBack());
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(std::wstring(RowOf(rows[i]).sColumnDetail.GetString()), cases[i].detail) << cases[i].number;
}

}  // namespace
