// C:WriteToExcel: nothing without the managed module's file; with it, the exchange file
// in the layout of the publish frame XML with rows in reading order (empty class names
// left out), handed to zrv_writeToExcel, or the load error when nothing defines it.
#include "annocore/publish/excel_export.h"

#include <filesystem>

#include "annocore/entity/balloon_row_test_fixture.h"
#include "annocore/frame/support_folders.h"
#include "win/file_system.h"

namespace {

class ExcelExportTest : public dimtest::BalloonRowTest {
protected:
    // A file that cannot be read gives an empty string, which the first test uses as proof that
    // nothing was written.
    static std::string exchange() {
        std::string bytes;
        winReadFileBytes((GetUserDataFolder() + L"\\WriteToExcelTemplete.xml").GetString(), bytes);
        return bytes;
    }
    // The command checks only that the file exists, so two bytes are enough to get past that
    // check. They are no loadable module and define no writer.
    static void placeModule() {
        const CString folder = GetSupportFolder() + L"\\supportMgd";
        winCreateDirectory(folder.GetString());
        winWriteFileBytes((folder + L"\\zrvkavelsnet2014.dll").GetString(), "MZ");
    }
};

TEST_F(ExcelExportTest, WithoutTheModuleNothingIsWritten) {
    MakeRow(AcDbObjectId::kNull, 1, {100, 10, 0});
    EXPECT_EQ(command(L"WriteToExcel"), RTNORM);
    EXPECT_NE(transcript().find(L"\n未找到应用程序"), std::wstring::npos);
    EXPECT_TRUE(exchange().empty());
}

TEST_F(ExcelExportTest, RowsGoInReadingOrderToTheSpreadsheetWriter) {
    placeModule();
    const AcDbObjectId left = MakeRow(AcDbObjectId::kNull, 1, {100, 10, 0});
    const AcDbObjectId right = MakeRow(AcDbObjectId::kNull, 2, {200, 10, 0});
    // The rows differ in their number: 1 for the one at x 100 and 2 for the one at x 200, both at
    // the same height.
    EditTableRow(left, [](TableRowParam& p) { p.iShow = 1; p.sClassName = L""; });
    EditTableRow(right, [](TableRowParam& p) { p.iShow = 2; });
    Lisp(L"(defun zrv_writeToExcel (support file drawing) (setq handed (list support file drawing)) 1)");
    EXPECT_EQ(command(L"WriteToExcel"), RTNORM);
    const std::string xml = exchange();
    // The search must hit at position 0, so the row numbered 2, the right one, has to open the
    // file; row 1 follows directly behind it.
    EXPECT_EQ(xml.rfind("<Design><TableRow ID=\"0\" ClassName=\"&lt;标准&gt;\" TableName=\"T\" 序号=\"2\"", 0), 0u) << xml;
    EXPECT_NE(xml.find("/><TableRow ID=\"0\" ClassName=\"&lt;标准&gt;\" TableName=\"T\" 序号=\"1\""), std::string::npos) << xml;
    EXPECT_TRUE(Lisp(L"(if (= (length handed) 3) (setq ok 1) (exit))"));
    EXPECT_EQ(transcript().find(L"无法加载"), std::wstring::npos);
}

TEST_F(ExcelExportTest, AnUndefinedWriterIsALoadError) {
    placeModule();
    EXPECT_EQ(command(L"WriteToExcel"), RTNORM);
    // The exchange file is written before the writer is called, so it exists even though the call
    // fails; a drawing without frames or rows gives the bare root element.
    EXPECT_EQ(exchange(), "<Design/>");
    EXPECT_NE(transcript().find(L"\n无法加载"), std::wstring::npos) << winWideToUtf8(transcript());
}

}  // namespace
