// The row-content input dialog: ZRV_InvokeXHTableInput's table in and out (roles, row
// tools, added and deleted rows, refused texts, the weight step), the balloon mode
// writing the items and the balloons of the same number, the row mode, the RB twin's
// borrowed-part switch and names, and the pictures of dialogs 235 and 345.
#include "partlist/input/row_input_dialog.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "ed/transcript.h"
#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "partlist/dialogs/dialog_seams.h"
#include "partlist/input/row_input_commands.h"
#include "partlist/input/row_input_rb_dialog.h"
#include "win/code_pages.h"

namespace {

class RowInputTest : public DialogCommandTest {
protected:
    static std::string picture(const char* name) { return std::string(std::getenv("SUITE_BINARY_DIR")) + "/" + name; }
    // The LISP call's value: "nil", or the one text of its list.
    static std::wstring invoke(const std::wstring& arguments, const std::vector<InputEntry>& actions) {
        for (const InputEntry& a : actions) currentInputQueue().push(a);
        resbuf* value = nullptr;
        lispEvaluate(L"(ZRV_InvokeXHTableInput " + arguments + L")", &value);
        std::wstring text = L"nil";
        if (value && value->restype == RTLB && value->rbnext && value->rbnext->restype == RTSTR)
            text = value->rbnext->resval.rstring;
        acutRelRb(value);
        return text;
    }
    static int runOn(AcDbObjectId id, const std::vector<InputEntry>& actions, bool rb = false, int passOn = 1,
                     int rowTools = 0) {
        for (const InputEntry& a : actions) currentInputQueue().push(a);
        RowInputRun run;
        run.rb = rb;
        run.object = id;
        run.passOn = passOn;
        run.extraControls = rowTools;
        const int answer = Seams().rowInputDialog(run);
        return answer == IDOK ? run.rowsEntered : -1;
    }
};

}  // namespace

TEST_F(RowInputTest, TheLispTableComesBackAsEditedInItsBraceForm) {
    const std::wstring table = L"\"{序号|名称|数量}{1|螺栓|2}\"";
    struct Case {
        const char* what;
        std::wstring arguments;
        std::vector<InputEntry> actions;
        const wchar_t* result;
    } cases[] = {
        {"OK unchanged", table + L" \"Name=1|Num=2\"", {Action(L"click", L"IDOK")}, L"{序号|名称|数量}{1|螺栓|2}"},
        {"cancel", table, {Action(L"click", L"IDCANCEL")}, L"nil"},
        {"a typed cell", table, {Action(L"set", L"101", L"1,1 垫圈"), Action(L"click", L"IDOK")}, L"{序号|名称|数量}{1|垫圈|2}"},
        {"an added row numbered after the last", table, {Action(L"click", L"240"), Action(L"click", L"IDOK")},
         L"{序号|名称|数量}{1|螺栓|2}{2||}"},
        {"rows deleted, never the title row", table,
         {Action(L"click", L"241"), Action(L"click", L"241"), Action(L"click", L"IDOK")}, L"{序号|名称|数量}"},
        {"a text with a bar is refused where typed", table,
         {Action(L"set", L"101", L"1,1 a|b"), Action(L"answer", L"", L"IDOK"), Action(L"click", L"IDOK")},
         L"{序号|名称|数量}{1|螺栓|2}"},
        {"a first argument that is no text", L"12", {Action(L"click", L"IDOK")}, L"{}"},
        {"a title group without bars gives no columns", L"\"{名称}{螺栓}\"", {Action(L"click", L"IDOK")}, L"{}{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(invoke(c.arguments, c.actions), c.result);
    }
    EXPECT_NE(currentTranscript().text().find(L"文字中不能含有 | { } 字符。"), std::wstring::npos);
    // A table text without any brace group is no table: nil, and no dialog takes the OK.
    for (const wchar_t* text : {L"\"序号|名称\"", L"\"\""}) {
        EXPECT_EQ(invoke(text, {Action(L"click", L"IDOK")}), L"nil") << text;
        EXPECT_EQ(currentInputQueue().size(), 1u) << text;
        currentInputQueue().clear();
    }
}

TEST_F(RowInputTest, WithoutArgumentsItSaysSoAndTheThirdArgumentHidesTheRowTools) {
    currentTranscript().takeNew();
    EXPECT_EQ(invoke(L"", {}), L"nil");
    EXPECT_EQ(currentTranscript().takeNew(), L"\n无参数");
    // Tools off: a click on the hidden add button does nothing.
    EXPECT_EQ(invoke(L"\"{序号|名称}{1|a}\" \"Name=1\" 0", {Action(L"click", L"240"), Action(L"click", L"IDOK")}),
              L"{序号|名称}{1|a}");
    // A third argument without a role text is not looked at: the tools stay.
    EXPECT_EQ(invoke(L"\"{序号|名称}{1|a}\" nil 0", {Action(L"click", L"240"), Action(L"click", L"IDOK")}),
              L"{序号|名称}{1|a}{2|}");
}

TEST_F(RowInputTest, EditingAQuantityOrUnitWeightFillsTheTotal) {
    const std::wstring table = L"\"{序号|名称|数量|单重|总重}{1|轴|1|1.5|}{2|套|1|1|9}\" \"Num=2|Weight=3|SumWeight=4\"";
    // The total is written when empty or with the auto-weight box ticked (its default).
    EXPECT_EQ(invoke(table, {Action(L"set", L"101", L"1,2 4"), Action(L"uncheck", L"380"), Action(L"set", L"101", L"2,2 3"),
                             Action(L"click", L"IDOK")}),
              L"{序号|名称|数量|单重|总重}{1|轴|4|1.5|6}{2|套|3|1|9}");
    // Emptying a total and ending the edit computes it again.
    EXPECT_EQ(invoke(table, {Action(L"set", L"101", L"2,4 "), Action(L"click", L"IDOK")}),
              L"{序号|名称|数量|单重|总重}{1|轴|1|1.5|}{2|套|1|1|1}");
    // Roles that are no numbers (column 0) or a role text without bars set no total.
    const std::wstring rows = L"\"{序号|名称|数量|单重|总重}{1|轴|1|1.5|}\"";
    for (const wchar_t* roles : {L" \"Num=2|Weight=3|SumWeight=x\"", L" \"SumWeight=4\""})
        EXPECT_EQ(invoke(rows + roles, {Action(L"set", L"101", L"1,2 4"), Action(L"click", L"IDOK")}),
                  L"{序号|名称|数量|单重|总重}{1|轴|4|1.5|}")
            << winWideToUtf8(roles);
}

TEST_F(RowInputTest, BalloonModeWritesTheItemsAndTheBalloonsOfTheSameNumber) {
    const AcDbObjectId balloon = makeBalloonWithDetail(L"{5|0|||[名称]=轴@@[数量]=1|}");
    const AcDbObjectId twin = makeBalloonWithDetail(L"{5|0|||[名称]=旧轴|}");
    const AcDbObjectId other = makeBalloonWithDetail(L"{5|0|||[名称]=旧轴|}", L"A");
    EXPECT_EQ(runOn(balloon, {Action(L"set", L"101", L"1,2 传动轴"), Action(L"set", L"101", L"1,4 45"), Action(L"click", L"IDOK")}),
              1);
    EXPECT_EQ(balloonBlock(balloon).sDoRevDetail, CString(L"{5|0|||[名称]=传动轴@@[数量]=1@@[材料]=45|}"));
    EXPECT_EQ(balloonBlock(twin).sDoRevDetail, CString(L"{5|0|||[名称]=传动轴@@[数量]=1@@[材料]=45|}"));
    EXPECT_EQ(balloonBlock(other).sDoRevDetail, CString(L"{5|0|||[名称]=旧轴|}")) << "another class";
    // Without passing on, only the edited balloon changes; a row added in the run becomes
    // a new item.
    EXPECT_EQ(runOn(twin, {Action(L"set", L"101", L"1,2 套")}, false, 0), -1);
    EXPECT_EQ(balloonBlock(twin).sDoRevDetail, CString(L"{5|0|||[名称]=传动轴@@[数量]=1@@[材料]=45|}")) << "cancel";
    EXPECT_EQ(runOn(twin, {Action(L"click", L"240"), Action(L"set", L"101", L"2,2 套"), Action(L"click", L"241"),
                           Action(L"click", L"241"), Action(L"click", L"240"), Action(L"set", L"101", L"2,2 垫"),
                           Action(L"click", L"IDOK")},
                    false, 0, 1),
              2)
        << "the filled row stays, the added one is deleted and added again";
    EXPECT_EQ(balloonBlock(twin).sDoRevDetail,
              CString(L"{5|0|||[名称]=传动轴@@[数量]=1@@[材料]=45|}{6|0|||[名称]=垫|}"));
    EXPECT_EQ(balloonBlock(balloon).sDoRevDetail, CString(L"{5|0|||[名称]=传动轴@@[数量]=1@@[材料]=45|}"));
}

TEST_F(RowInputTest, RowModeStoresTheCellsAndEmptyOnesAsNull) {
    const AcDbObjectId row = addStandardRow(3, 3, L"", {300, 20, 0}, [](CKVDoRevTableRow& r) {
        r.SetCellValue(L"名称", L"轴");
        r.SetCellValue(L"材料", L"45");
    });
    EXPECT_EQ(runOn(row, {Action(L"set", L"101", L"1,2 传动轴"), Action(L"set", L"101", L"1,4 "), Action(L"click", L"IDOK")}), 1);
    CKVDoRevTableRow record;
    ASSERT_EQ(record.LoadFromId(row), RTNORM);
    EXPECT_EQ(record.GetCellValue(L"名称"), CString(L"传动轴"));
    EXPECT_EQ(record.GetCellValue(L"材料"), CString(L"NULL"));
}

TEST_F(RowInputTest, TheRbTwinOffersTheBorrowedPartForItsClassOnly) {
    const AcDbObjectId borrowed = makeBalloonWithDetail(L"{1|0|||[名称]=轴|}", L"借用件");
    const AcDbObjectId plain = makeBalloonWithDetail(L"{2|0|||[名称]=套|}");
    for (auto [id, shown] : {std::pair{borrowed, true}, {plain, false}}) {
        currentTranscript().clear();
        runOn(id, {Action(L"click", L"268"), Action(L"click", L"IDCANCEL"), Action(L"click", L"IDCANCEL")}, true);
        const std::wstring text = currentTranscript().text();
        // 268 opens the drawings-to-database dialog; hidden, a click on it is only noted,
        // and the buttons it replaces are hidden in its turn.
        EXPECT_EQ(text.find(L"[Dialog] Dialog\n") != std::wstring::npos, shown) << winWideToUtf8(text);
        EXPECT_EQ(text.find(L"click 268: the control is hidden") != std::wstring::npos, !shown) << winWideToUtf8(text);
    }
}

TEST_F(RowInputTest, PicturesThroughTheModulesCommands) {
    const AcDbObjectId plain = makeBalloonWithDetail(L"{2|0|||[名称]=套@@[数量]=2@@[单重]=1.5@@[总重]=3|}");
    const std::string standard = picture("row_input_dialog.png"), rb = picture("row_input_rb_dialog.png");
    for (const InputEntry& a : {Action(L"picture", L"", winUtf8ToWide(standard).c_str()), Action(L"click", L"IDCANCEL")})
        currentInputQueue().push(a);
    lispEvaluate(L"(ZRV_DimEntity_TableRow_Edit (entlast))");
    for (const InputEntry& a : {PickOf(plain), Action(L"picture", L"", winUtf8ToWide(rb).c_str()), Action(L"click", L"IDCANCEL"),
                                InputEntry::makeCancel()})
        currentInputQueue().push(a);
    lispEvaluate(L"(C:ZrvRBYHSJ)");
    EXPECT_TRUE(std::filesystem::exists(standard));
    EXPECT_TRUE(std::filesystem::exists(rb));
}

TEST(BorrowedPartNames, TheDrawingNameGivesTheProductCodeAndTheNumbersPrefix) {
    struct Case {
        const wchar_t *name, *partNumber, *productCode;
    } cases[] = {{L"AB-123", L"127", L"AB"}, {L"A-B-9", L"97", L"A-B"}, {L"AB-", L"7", L"AB"}, {L"AB", L"7", L"AB"}};
    for (const Case& c : cases) {
        CString number, code;
        BorrowedPartNames(c.name, L"7", number, code);
        EXPECT_EQ(number, CString(c.partNumber)) << winWideToUtf8(c.name);
        EXPECT_EQ(code, CString(c.productCode)) << winWideToUtf8(c.name);
    }
}

TEST_F(RowInputTest, TitleBlockValuesOfAnotherDrawingFillTheRowByColumnTitle) {
    addFrame({0, 0, 0}, L"*Model_Space", {L"图样名称 轴", L"材料 45", L"比例 1:1"});
    const std::filesystem::path file = installCopy / "part.dwg";
    const CString path = winPathFromNative(file.string()).c_str();
    ASSERT_EQ(db()->saveAs(path.GetString()), Acad::eOk);
    std::filesystem::create_directories(userData());
    std::ofstream(userData() / "BorderTableRow.Dat", std::ios::binary) << winWideToAnsi(L"图样名称,名称\r\n材料,材料\r\n比例,图号\r\n");
    const AcDbObjectId balloon = makeBalloonWithDetail(L"{4|0|||[名称]=旧|}");
    // Without the row tools one drawing is chosen and its only title block taken at OK;
    // a mapped name that no column has (图号) is dropped.
    EXPECT_EQ(runOn(balloon, {Action(L"click", L"266"), InputEntry::makeText(path.GetString()), Action(L"click", L"IDOK"),
                              Action(L"click", L"IDOK")}),
              1);
    EXPECT_EQ(balloonBlock(balloon).sDoRevDetail, CString(L"{4|0|||[名称]=轴@@[材料]=45|}"));
}

TEST_F(RowInputTest, StandardPartsFillTheirRowsAndAPartIsTakenOnce) {
    const AcDbObjectId nut = addCircle({300, 300, 0}, 5);
    acdbRegApp(L"NUTGB");
    resbuf* data = acutBuildList(1001, L"NUTGB", 1000, L"螺母M10", 1000, L"GB/T 6170", 1000, L"0.011", 1000, L"x", 1000,
                                 L"4", 0);
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, nut, AcDb::kForWrite), Acad::eOk);
    object->setXData(data);
    object->close();
    acutRelRb(data);
    const AcDbObjectId balloon = makeBalloonWithDetail(L"{1|0||||}{2|0||||}");
    // Both rows are offered the same nut: only the first takes it.
    EXPECT_EQ(runOn(balloon, {Action(L"click", L"265"), PickOf(nut), PickOf(nut), Action(L"click", L"IDOK")}), 2);
    EXPECT_EQ(balloonBlock(balloon).sDoRevDetail,
              CString(L"{1|0|||[代号]=GB/T 6170@@[名称]=螺母M10@@[数量]=4@@[单重]=0.011|}{2|0||||}"));
    EXPECT_NE(currentTranscript().text().find(L"请选择标准件[1]:"), std::wstring::npos);
    EXPECT_NE(currentTranscript().text().find(L"请选择标准件[2]:"), std::wstring::npos);
}

TEST_F(RowInputTest, ASectionFillsNameCodeWeightAndLengthOrOnlyTheFocusCellInTheRbTwin) {
    const std::vector<InputEntry> material = {Action(L"select", L"378", L"扁钢"), Action(L"focus", L"101", L"3,1"),
                                              Action(L"set", L"247", L"1,2 1500"), Action(L"click", L"IDOK")};
    auto withMaterial = [&](std::vector<InputEntry> before) {
        before.insert(before.end(), material.begin(), material.end());
        before.push_back(Action(L"click", L"IDOK"));
        return before;
    };
    // From the unit-weight column the name goes to 名称, and the weight step runs.
    const AcDbObjectId balloon = makeBalloonWithDetail(L"{1|0|||[数量]=2|}");
    EXPECT_EQ(runOn(balloon, withMaterial({Action(L"focus", L"101", L"1,5"), Action(L"click", L"267")})), 1);
    EXPECT_EQ(balloonBlock(balloon).sDoRevDetail,
              CString(L"{1|0|||[代号]=GB/T 702-2017@@[名称]=扁钢3X20@@[数量]=2@@[单重]=0.705@@[总重]=1.41@@[备注]=L=1500|}"));
    // The RB twin writes the name alone, into the focus cell whatever its column.
    const AcDbObjectId rb = makeBalloonWithDetail(L"{1|0|||[数量]=2|}");
    EXPECT_EQ(runOn(rb, withMaterial({Action(L"focus", L"101", L"1,1"), Action(L"click", L"267")}), true), 1);
    EXPECT_EQ(balloonBlock(rb).sDoRevDetail, CString(L"{1|0|||[代号]=扁钢3X20@@[数量]=2|}"));
}
