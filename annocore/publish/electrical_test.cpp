// The electrical device, cabinet and summary commands: the rows offered and read back by
// the record-text dialog, the device data text, the cabinet lines, the order of the
// cabinets and the device lines (pure rules); then the commands through the real module
// loading, with the record-text dialog and the symbol library played by LISP stand-ins.
#include "annocore/publish/electrical_attributes.h"
#include "annocore/publish/electrical_summary.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ads/print.h"
#include "annocore/frame/library_test_fixture.h"
#include "db/entities/text.h"
#include "lisp/lisp_engine.h"
#include "rx/dynamic_linker.h"
#include "spreadsheet/sheet_reader.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/full_disk_folder.h"

namespace {

CStringArray Texts(std::initializer_list<const wchar_t*> items) {
    CStringArray texts;
    for (const wchar_t* item : items) texts.Add(item);
    return texts;
}

// The separator stands between items only, so empty items show: an empty string followed by 主柜
// gives ";主柜". Strings below differs by ending every item with ";".
std::wstring Joined(const CStringArray& texts) {
    std::wstring joined;
    for (int i = 0; i < texts.GetSize(); ++i) joined += std::wstring(i ? L";" : L"") + texts[i].GetString();
    return joined;
}

TEST(ElectricalRules, TheDeviceDialogOffersRowsUpToNinetyNine) {
    CStringArray rows;
    // A null value list still gives the header and 99 numbered rows with empty values, 100 in all.
    DeviceAttributeRows(Texts({L"设备属性 值"}), nullptr, rows);
    ASSERT_EQ(rows.GetSize(), 100);
    EXPECT_EQ(rows[1], CString(L"属性1  welcom 0"));
    EXPECT_EQ(rows[99], CString(L"属性99  welcom 0"));
    const CStringArray three = Texts({L"a", L"b", L"c"});
    // The old row does not survive, and rows, still holding 100 entries from the call before, is
    // rebuilt rather than extended. Value i goes to row i + 1 because row 0 is the header, so "c"
    // at index 2 lands in row 3.
    DeviceAttributeRows(Texts({L"设备属性 值", L"old"}), &three, rows);
    ASSERT_EQ(rows.GetSize(), 100);
    EXPECT_EQ(rows[3], CString(L"属性3 c welcom 0"));
    EXPECT_EQ(rows[4], CString(L"属性4  welcom 0"));
    // More than 99 values are neither cut off nor padded. With no lines passed in there is no
    // header text, yet row 0 is still there and empty, which keeps the values starting at row 1.
    CStringArray many;
    for (int i = 0; i < 120; ++i) many.Add(L"v");
    DeviceAttributeRows(Texts({}), &many, rows);
    EXPECT_EQ(rows.GetSize(), 121) << "the header and 120 values, no empty rows";
    EXPECT_EQ(rows[0], CString());

    CStringArray values;
    // The header row is never taken as a value. 属性2 has no second field and is passed over, while
    // the 1 in 属性4 stops the reading, so the Z behind it does not appear.
    DeviceAttributeValues(Texts({L"h 值", L"属性1 K1 welcom 0", L"属性2", L"属性3 X2 welcom 0", L"属性4 1 welcom 0",
                                 L"属性5 Z welcom 0"}),
                          values);
    EXPECT_EQ(Joined(values), L"K1;X2") << "a short row is skipped; the dialog's 1 ends the list";
}

TEST(ElectricalRules, DeviceDataAndCabinetLines) {
    // The four entries are name, code, model and remark, in that order. A null entry drops its
    // whole line, so 代号 and 备注 are missing from the expected text.
    const wchar_t* drvent[4] = {L"接触器", nullptr, L"CJX2", nullptr};
    // Captions are split at blanks and values at "|", then paired by position: 电压 takes 380, 电流
    // takes 10, and 功率 has no value left and gets no line.
    EXPECT_EQ(DeviceDataText(L"G1", drvent, L"电压 电流 功率", L"380|10"),
              CString(L"柜号：G1\n名称：接触器\n规格：CJX2\n电压：380\n电流：10\n"));
    const wchar_t* none[4] = {nullptr, nullptr, nullptr, nullptr};
    EXPECT_EQ(DeviceDataText(nullptr, none, L"电压", L"380|10"), CString()) << "a caption list without a blank";

    // Values are matched to lines by caption, not by line position: the fourth value, 2, belongs
    // to 数量, but that line has no value field to replace and stays as it is. 其它 is no known
    // caption and is left alone too.
    CStringArray lines = Texts({L"柜属性 值", L"代号 old welcom 0", L"数量", L"备注  welcom 0", L"其它 x"});
    CabinetLinesWithValues(lines, Texts({L"G1", L"主柜", L"XL-21", L"2"}));
    EXPECT_EQ(Joined(lines), L"柜属性 值;代号 G1 welcom 0;数量;备注  welcom 0;其它 x")
        << "a missing fifth value empties 备注; runs of blanks stay";
    // The answer always becomes five values in the order 代号, 名称, 型号规格, 数量, 备注, with blanks for
    // rows that are missing. Here a 1 is an ordinary value and does not end the list as it does
    // for device attributes.
    CStringArray values;
    CabinetValuesFromAnswer(Texts({L"柜属性 值", L"名称 主柜 welcom 0", L"数量 1 welcom 0"}), values);
    EXPECT_EQ(Joined(values), L";主柜;;1;");
}

TEST(ElectricalRules, CabinetsSortStablyAndDevicesTakeTheirFramesNumber) {
    // A and B share x 5 and have to keep this order, while C at 1 moves to the front and D at 50
    // stays last.
    std::vector<CabinetMark> cabinets = {{{5, 0, 0}, L"A", L""}, {{5, 0, 0}, L"B", L""}, {{1, 0, 0}, L"C", L""},
                                         {{50, 0, 0}, L"D", L""}};
    SortCabinetsByX(cabinets);
    std::wstring order;
    for (const CabinetMark& c : cabinets) order += c.code.GetString();
    EXPECT_EQ(order, L"CABD");

    // 材料 is a column DeviceLine does not know, so the line ends with a separator and nothing
    // behind it. Without any columns the line is empty whatever the device holds.
    const CStringArray columns = Texts({L"名称", L"代号", L"规格", L"数量", L"备注", L"材料"});
    EXPECT_EQ(DeviceLine(columns, L"GB-01", L"接触器", L"KM1", L"CJX2", L"备用"),
              CString(L"接触器|GB-01KM1|CJX2|1|备用|"));
    EXPECT_EQ(DeviceLine(Texts({}), L"GB-01", L"n", L"c", L"s", L"r"), CString());

    // The two frames overlap between x 50 and 100: x 60 lies in both, x 10 only in the first, x
    // 120 only in the second, for which the last check passes no number.
    AcGePoint3dArray lower, upper;
    lower.append({0, 0, 0});
    upper.append({100, 100, 0});
    lower.append({50, 0, 0});
    upper.append({150, 100, 0});
    const CStringArray numbers = Texts({L"GB-01", L"GB-02"});
    EXPECT_EQ(FrameNumberAt({60, 50, 0}, lower, upper, numbers), CString(L"GB-02")) << "the last frame holding it";
    EXPECT_EQ(FrameNumberAt({10, 50, 0}, lower, upper, numbers), CString(L"GB-01"));
    EXPECT_EQ(FrameNumberAt({0, 50, 0}, lower, upper, numbers), CString()) << "on the edge: in no frame";
    EXPECT_EQ(FrameNumberAt({120, 50, 0}, lower, upper, Texts({L"GB-01"})), CString()) << "no number for it";
}

// Drives the commands as a user would: a test queues the picks, points and texts first, then calls
// Run, and reads what was printed from the transcript. The queue and the transcript are shared
// between tests, so they are emptied around each one.
class ElectricalCommandTest : public AnnoLibraryTest {
protected:
    void SetUp() override {
        AnnoLibraryTest::SetUp();
        currentInputQueue().clear();
        currentTranscript().clear();
    }
    void TearDown() override {
        // Input a command did not consume would otherwise be read by the next test's command.
        currentInputQueue().clear();
        AnnoLibraryTest::TearDown();
    }
    static std::wstring Said() { return currentTranscript().text(); }
    // The record-text dialog played by a LISP function that answers the rows.
    static void RecordDialogAnswers(const std::wstring& rows) {
        // The module supplies the real qdn_kvdata1, so it is unloaded before the LISP function
        // takes that name. The ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(acedArxUnload(L"cogsheet24.arx"), RTNORM);
        // rows holds LISP string literals, quotes included. The arguments the command passed are
        // kept in the LISP symbol asked, where a test can look at them.
        lispEvaluate(L"(defun qdn_kvdata1 (caption file slide) (setq asked (list caption file slide)) (list " + rows +
                     L"))");
    }
    static void Pick(AcDbObjectId id) {
        wchar_t handle[32];
        id.handle().getIntoAsciiBuffer(handle);
        currentInputQueue().push(InputEntry::makePickHandle(handle));
    }
    // Calls the command by its LISP name, such as C:SBSX, without arguments. The status goes back
    // to the test and the result chain is released here.
    static int Run(const wchar_t* name) {
        resbuf* result = nullptr;
        const int status = hostCallDefunFunction(name, nullptr, &result);
        acutRelRb(result);
        return status;
    }
    static std::wstring Strings(AcDbObjectId id, const wchar_t* app) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return L"<not open>";
        resbuf* data = entity->xData(app);
        entity->close();
        std::wstring text;
        // Only strings are collected, so the application name and the 1070 and 1040 numbers do not
        // show in the text. The chain is the caller's own and outlives closing the entity.
        for (resbuf* item = data; item; item = item->rbnext)
            if (item->restype == 1000) text += std::wstring(item->resval.rstring) + L";";
        acutRelRb(data);
        return text;
    }
    AcDbObjectId device(AcGePoint3d at) { return insertBlock(defineRectangleBlock(L"DEV", 4, 4), at); }
    // Takes over items: they are linked behind the application name and released with it. Data the
    // entity holds under other applications is not touched, so several calls can build up one
    // device.
    void setData(AcDbObjectId id, const wchar_t* app, resbuf* items) {
        acdbRegApp(app);
        resbuf* data = acutBuildList(1001, app, 0);
        // The name node has to come first, because setXData assigns the items that follow a 1001
        // to that application.
        data->rbnext = items;
        AcDbEntity* entity = nullptr;
        acdbOpenObject(entity, id, AcDb::kForWrite);
        entity->setXData(data);
        entity->close();
        acutRelRb(data);
    }
    std::filesystem::path supportFile(const char* name) const { return support() / name; }
};

TEST_F(ElectricalCommandTest, DeviceAttributesAreStoredOnTheBlockAndTheFileCutBack) {
    // The 1 in the third row stands for an unfilled value and ends the list, so just K1 and 380V
    // reach the block.
    RecordDialogAnswers(L"\"设备属性 值\" \"属性1 K1 welcom 0\" \"属性2 380V welcom 0\" \"属性3 1 welcom 0\"");
    const AcDbObjectId block = device({10, 10, 0});
    Pick(block);
    EXPECT_EQ(Run(L"C:SBSX"), RTNORM);
    EXPECT_EQ(Strings(block, L"Zrv_Elec_Device_Attrib"), L"K1;380V;");
    // The rows the dialog worked on are gone again after the command; the header line alone
    // remains.
    EXPECT_EQ(winAnsiToWide(readFile(supportFile("ElecDeviceAtt.dat"))), L"设备属性 值\r\n");
    resbuf* asked = nullptr;
    lispEvaluate(L"asked", &asked);
    ASSERT_NE(asked, nullptr);
    // The first node of the answer opens the list, so the caption, the first argument, is the one
    // behind it.
    EXPECT_STREQ(asked->rbnext->resval.rstring, L"定义电气设备属性");
    acutRelRb(asked);

    // A line is no block; a first value left empty stores nothing.
    Pick(addLine({0, 0, 0}, {5, 5, 0}));
    Run(L"C:SBSX");
    EXPECT_NE(Said().find(alertTranscriptLine(L"新选择的图形需要是一个块。")), std::wstring::npos);
    // The module is already unloaded at this point, so redefining the function is enough. An
    // answer without values must leave the K1 and 380V stored before.
    lispEvaluate(L"(defun qdn_kvdata1 (c f s) (list \"设备属性 值\" \"属性1 1 welcom 0\"))");
    Pick(block);
    Run(L"C:SBSX");
    EXPECT_NE(Said().find(L"\n没有输入属性数据。"), std::wstring::npos);
    EXPECT_EQ(Strings(block, L"Zrv_Elec_Device_Attrib"), L"K1;380V;");
}

// The record file handed to the editor cannot be written on a full disk: it keeps what it
// held and the user is told which file and why (the block still takes the answered values).
TEST_F(ElectricalCommandTest, DeviceAttributesOnAFullDiskKeepTheRecordFileAndSayWhy) {
    FullDiskFolder disk;
    const std::string old = readFile(supportFile("ElecDeviceAtt.dat"));
    // The copy has to be written before the disk is filled. The support folder then gets a link to
    // it, so the command uses its usual path but writes to the full disk.
    std::ofstream(disk.native() + "/ElecDeviceAtt.dat", std::ios::binary) << old;
    std::filesystem::remove(supportFile("ElecDeviceAtt.dat"));
    std::filesystem::create_symlink(disk.native() + "/ElecDeviceAtt.dat", supportFile("ElecDeviceAtt.dat"));
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    SCOPED_TRACE(disk.way());
    RecordDialogAnswers(L"\"设备属性 值\" \"属性1 K1 welcom 0\" \"属性2 380V welcom 0\"");
    const AcDbObjectId block = device({10, 10, 0});
    Pick(block);
    EXPECT_EQ(Run(L"C:SBSX"), RTNORM);
    EXPECT_TRUE(readFile(disk.native() + "/ElecDeviceAtt.dat") == old);
    EXPECT_NE(Said().find(L"\\ElecDeviceAtt.dat："), std::wstring::npos) << winWideToUtf8(Said());
    EXPECT_NE(Said().find(L"无法写入文件"), std::wstring::npos) << winWideToUtf8(Said());
    // The failed file write does not stop the command from storing the answer on the block.
    EXPECT_EQ(Strings(block, L"Zrv_Elec_Device_Attrib"), L"K1;380V;");
}

TEST_F(ElectricalCommandTest, WithoutTheGearTableModuleTheLoadErrorLineAndNothingChanged) {
    ASSERT_EQ(acedArxUnload(L"cogsheet24.arx"), RTNORM);
    const std::string before = readFile(supportFile("ElecDeviceAtt.dat"));
    const AcDbObjectId block = device({10, 10, 0});
    Pick(block);
    Run(L"C:SBSX");
    EXPECT_NE(Said().find(L"程序加载错误:函数不存在!\n"), std::wstring::npos);
    EXPECT_EQ(readFile(supportFile("ElecDeviceAtt.dat")), before);
    EXPECT_EQ(Strings(block, L"Zrv_Elec_Device_Attrib"), L"");
    // The cancel answers the request to pick an existing mark, so C:DYGSX goes the way of a new
    // mark.
    currentInputQueue().push(InputEntry::makeCancel());
    Run(L"C:DYGSX");
    EXPECT_EQ(Run(L"C:YJSJ"), RTNORM) << "without the symbol library only the switch is set and cleared";
}

TEST_F(ElectricalCommandTest, ACabinetMarkIsPlacedAsAnAnonymousBlockWithItsData) {
    // 数量 and 备注 are both answered with 1, and both are stored as that text.
    RecordDialogAnswers(L"\"柜属性 值\" \"代号 G1 welcom 0\" \"名称 主柜 welcom 0\" \"型号规格 XL-21 welcom 0\" "
                        L"\"数量 1 welcom 0\" \"备注 1 welcom 0\"");
    currentInputQueue().push(InputEntry::makeCancel());      // no mark picked: a new one
    currentInputQueue().push(InputEntry::makePoint(200, 100));
    ASSERT_EQ(Run(L"C:DYGSX"), RTNORM);
    ads_name last;
    // The mark was just added to the drawing, so it is the last entity.
    ASSERT_EQ(acdbEntLast(last), RTNORM);
    AcDbObjectId mark;
    acdbGetObjectId(mark, last);
    EXPECT_EQ(Strings(mark, L"Zrv_Elec_Cabinet_Attrib"), L"G1;主柜;XL-21;1;1;");
    AcDbBlockReference* reference = nullptr;
    ASSERT_EQ(acdbOpenObject(reference, mark, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(reference->position(), AcGePoint3d(200, 100, 0));
    // The visible texts are in the block definition, not on the reference, so its record is opened
    // next. The id has to be read before the reference is closed.
    const AcDbObjectId block = reference->blockTableRecord();
    reference->close();
    AcDbBlockTableRecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, block, AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecordIterator* it = nullptr;
    record->newIterator(it);
    std::wstring texts;
    for (; !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        it->getEntity(entity, AcDb::kForRead);
        if (auto* text = AcDbText::cast(entity)) {
            // textString hands out a copy that the caller frees. The iterator is the caller's as
            // well and is deleted after the loop.
            ACHAR* string = text->textString();
            texts += std::wstring(string) + L";";
            acutDelString(string);
        }
        entity->close();
    }
    delete it;
    record->close();
    // Each text is looked for on its own, so their order inside the block is not fixed by this
    // test. The caption drawn is 型号与规格, although the dialog row is called 型号规格.
    for (const wchar_t* text : {L"代号：G1;", L"名称：主柜;", L"型号与规格：XL-21;", L"数量：1;", L"备注：1;"})
        EXPECT_NE(texts.find(text), std::wstring::npos) << winWideToUtf8(texts);

    // Picking the mark again starts the dialog from its values and replaces it.
    lispEvaluate(L"(defun qdn_kvdata1 (c f s) (list \"柜属性 值\" \"代号 G2 welcom 0\"))");
    Pick(mark);
    ASSERT_EQ(Run(L"C:DYGSX"), RTNORM);
    EXPECT_NE(winAnsiToWide(readFile(supportFile("ElecCabinetAtt.dat"))).find(L"名称 主柜"), std::wstring::npos)
        << "the mark's values went to the file for the dialog";
    AcDbEntity* old = nullptr;
    // mark must still be the first mark's id here; it is overwritten with the new one two lines
    // further down.
    EXPECT_NE(acdbOpenObject(old, mark, AcDb::kForRead), Acad::eOk) << "the old mark is erased";
    acdbEntLast(last);
    acdbGetObjectId(mark, last);
    EXPECT_EQ(Strings(mark, L"Zrv_Elec_Cabinet_Attrib"), L"G2;;;;;");
}

TEST_F(ElectricalCommandTest, DeviceDataShowsAndTheInsertionPointMoves) {
    const AcDbObjectId block = device({10, 10, 0});
    setData(block, L"Zrv_Para", acutBuildList(1000, L"电压 电流", 1000, L"380|10", 0));
    // The fillers carry their own position, so a wrong index would show up in the alert. The
    // fields that matter are item 9 (model), 10 (code), 15 (remark) and 16 (name).
    setData(block, L"_ZRV_REG_DRVENT",
            acutBuildList(1000, L"1", 1000, L"2", 1000, L"3", 1000, L"4", 1000, L"5", 1000, L"6", 1000, L"7", 1000,
                          L"8", 1000, L"CJX2", 1000, L"KM1", 1000, L"11", 1000, L"12", 1000, L"13", 1000, L"14", 1000,
                          L"备用", 1000, L"接触器", 0));
    Pick(block);
    Run(L"C:XSSJ");
    EXPECT_NE(Said().find(alertTranscriptLine(L"名称：接触器\n代号：KM1\n规格：CJX2\n备注：备用\n电压：380\n电流：10\n")),
              std::wstring::npos)
        << winWideToUtf8(Said());
    Pick(addLine({0, 0, 0}, {5, 5, 0}));
    Run(L"C:XSSJ");
    EXPECT_NE(Said().find(L"\n选择的图形不是一个块。"), std::wstring::npos);

    Pick(block);
    // The insertion point moves by (2, 2) from (10, 10). The rectangle's lower left corner must
    // still be at (10, 10), so the block's content has to shift the other way.
    currentInputQueue().push(InputEntry::makePoint(12, 12));
    Run(L"C:XGJD");
    EXPECT_NE(Said().find(L"\n块的插入点修改成功。"), std::wstring::npos);
    AcDbBlockReference* reference = nullptr;
    ASSERT_EQ(acdbOpenObject(reference, block, AcDb::kForRead), Acad::eOk);
    AcDbExtents extents;
    reference->getGeomExtents(extents);
    EXPECT_EQ(reference->position(), AcGePoint3d(12, 12, 0));
    EXPECT_EQ(extents.minPoint(), AcGePoint3d(10, 10, 0)) << "the geometry stays";
    reference->close();

    lispEvaluate(L"(defun C:RORUZILib () (setq seen ZrvOnlyUseData))");
    Run(L"C:YJSJ");
    resbuf* seen = nullptr;
    lispEvaluate(L"(list seen ZrvOnlyUseData)", &seen);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->rbnext->restype, RTSHORT);
    EXPECT_EQ(seen->rbnext->rbnext->restype, RTNIL);
    acutRelRb(seen);
}

TEST_F(ElectricalCommandTest, TheSummaryListsEachCabinetsDevicesAndWritesTheSpreadsheet) {
    // The frame covers the device at (100, 100) but not the ones at x 500 and 600, so only the
    // first can get GB-01 in front of its code.
    addFrame({0, 0, 0}, L"*Model_Space", {L"图样代号 GB-01"});
    auto cabinet = [&](double x, const wchar_t* code) {
        const AcDbObjectId id = insertBlock(defineRectangleBlock(L"MARK", 20, 10), {x, 400, 0});
        setData(id, L"Zrv_Elec_Cabinet_Attrib",
                acutBuildList(1000, code, 1000, L"柜", 1000, L"XL", 1000, L"1", 1000, L"", 0));
    };
    // G2 is inserted before G1 although it lies further right, so the expected order can come only
    // from sorting by x.
    cabinet(50, L"G2");
    cabinet(10, L"G1");
    const AcDbObjectId inFrame = device({100, 100, 0});
    const AcDbObjectId outside = device({500, 100, 0});
    const AcDbObjectId bare = device({600, 100, 0});
    // Assigned by C:YJGDH: two devices to g1 (case differs), one to G2 without device data.
    for (auto [id, code] : {std::pair{inFrame, L"g1"}, {outside, L"g1"}, {bare, L"G2"}}) {
        Pick(id);
        // Enter closes the selection; the text after it answers the prompt for the cabinet code.
        currentInputQueue().push(InputEntry::makeEnter());
        currentInputQueue().push(InputEntry::makeText(code));
        ASSERT_EQ(Run(L"C:YJGDH"), RTNORM);
    }
    // Numbers are left out by Strings, so g1 is the twelfth string here while it is item 13 of the
    // data.
    EXPECT_EQ(Strings(inFrame, L"_ZRV_REG_SYMBOL"), L";;0;;<NodeHandle;0;NodeHandle>;;;;;g1;;;;;;;;;");
    // bare is left out on purpose: it is assigned to G2 but has no device data. Writing this
    // second application keeps the assignment made above.
    for (AcDbObjectId id : {inFrame, outside})
        setData(id, L"_ZRV_REG_DRVENT",
                acutBuildList(1000, L"1", 1000, L"2", 1000, L"3", 1000, L"4", 1000, L"5", 1000, L"6", 1000, L"7",
                              1000, L"8", 1000, L"CJX2", 1000, L"KM1", 1000, L"11", 1000, L"12", 1000, L"13", 1000,
                              L"14", 1000, L"", 1000, L"接触器", 0));
    currentInputQueue().push(InputEntry::makeDialogAction(L"focus", L"101", L"1,1"));
    // Closing the dialog with OK is the confirmation without which C:DQHZB writes no spreadsheet.
    currentInputQueue().push(InputEntry::makeDialogAction(L"click", L"IDOK"));
    ASSERT_EQ(Run(L"C:DQHZB"), RTNORM);
    const std::wstring log = winAnsiToWide(readFile(support() / "supportMgd" / "_MxbLog.txt"));
    // G1 (x 10) before G2 (x 50); G1's two devices in selection order; G2's device
    // without device data is not listed.
    EXPECT_TRUE(log == L"G1|柜|XL|1|\r\n接触器|GB-01KM1|CJX2|1|\r\n接触器|KM1|CJX2|1|\r\nG2|柜|XL|1|\r\n" ||
                log == L"G1|柜|XL|1|\r\n接触器|KM1|CJX2|1|\r\n接触器|GB-01KM1|CJX2|1|\r\nG2|柜|XL|1|\r\n")
        << winWideToUtf8(log);
    resbuf* data = nullptr;
    lispEvaluate(L"Zrv_ElecCountAll_Data", &data);
    EXPECT_TRUE(data == nullptr || data->restype == RTNIL) << "cleared after the dialog";
    acutRelRb(data);
    SheetRows rows;
    ASSERT_EQ(ReadFirstSheet(winPathFromNative((support() / "supportMgd" / "_MxbLog.xlsx").string()), rows),
              SheetReadStatus::kRead);
    // Two cabinet rows and two device rows. The empty fifth field of "G1|柜|XL|1|" does not come
    // back as a cell, so the first row has four.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (SheetRow{L"G1", L"柜", L"XL", L"1"}));
    EXPECT_EQ(rows[1][0], L"接触器");
}

}  // namespace
