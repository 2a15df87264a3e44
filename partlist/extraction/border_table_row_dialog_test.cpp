// The extraction dialog through ZRV_GetBorderFromTableRow and from its C++ callers: the
// detail-row mode's class list and mapped result, the title-block mode's one row per
// field and its picking rules, the count list, the mapping dialog, bad arguments, and the
// pictures of dialogs 330 and 331.
#include "partlist/extraction/border_table_row_dialog.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "ed/transcript.h"
#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "partlist/extraction/border_mapping.h"
#include "partlist/extraction/extraction_test_fixture.h"
#include "win/code_pages.h"
#include "win/full_disk_folder.h"

namespace {

class BorderTableRowTest : public ExtractionTest {
protected:
    void SetUp() override {
        ExtractionTest::SetUp();
        currentInputQueue().clear();
        currentTranscript().clear();
    }
    void TearDown() override {
        currentInputQueue().clear();
        ExtractionTest::TearDown();
    }
    void writeMapping(const wchar_t* lines) {
        std::filesystem::create_directories(userData());
        std::ofstream(userData() / "BorderTableRow.Dat", std::ios::binary) << winWideToAnsi(lines);
    }
    static std::string picture(const char* name) { return std::string(std::getenv("SUITE_BINARY_DIR")) + "/" + name; }
    // The LISP call with the dialog actions queued; its value as text ("nil" or the
    // list's one string).
    static std::wstring call(const std::wstring& expression, const std::vector<InputEntry>& actions) {
        for (const InputEntry& a : actions) currentInputQueue().push(a);
        resbuf* value = nullptr;
        lispEvaluate(expression, &value);
        std::wstring text = L"nil";
        if (value && value->restype == RTLB && value->rbnext && value->rbnext->restype == RTSTR)
            text = value->rbnext->resval.rstring;
        else if (value && value->restype == RTSTR)
            text = value->resval.rstring;
        acutRelRb(value);
        return text;
    }
    std::wstring lispPath(const CString& path) {
        CString escaped = path;
        escaped.Replace(L"\\", L"\\\\");
        return std::wstring(L"\"") + escaped.GetString() + L"\"";
    }
};

}  // namespace

TEST_F(BorderTableRowTest, DetailRowModeListsTheClassesAndMapsThePickedRow) {
    addRowWithValues(1, L"", {{L"名称", L"螺栓"}, {L"单重", L"2"}, {L"总重", L"4"}});
    addRowWithValues(2, L"A", {{L"名称", L"垫圈"}, {L"单重", L"0.5"}});
    addRowWithValues(3, L"a", {{L"名称", L"销"}, {L"总重", L"7"}});
    const CString path = saveDrawing("part.dwg");
    writeMapping(L"重量,单重\r\n重量,总重\r\n图样名称,名称\r\n");
    const std::wstring call1 = L"(ZRV_GetBorderFromTableRow " + lispPath(path) + L")";
    EXPECT_EQ(call(call1, {Action(L"focus", L"101", L"1,1"), Action(L"picture", L"",
                                                                      winUtf8ToWide(picture("border_table_row_dialog.png")).c_str()),
                           Action(L"click", L"IDOK")}),
              L"图样名称=螺栓|重量=2|重量=4");
    // "A" and "a" are listed apart, and each shows the rows of both; a column is made the
    // first time a row has a value for it.
    EXPECT_EQ(call(call1, {Action(L"select", L"241", L"#1"), Action(L"focus", L"101", L"2,1"), Action(L"click", L"IDOK")}),
              L"图样名称=销|重量=|重量=7");
    EXPECT_EQ(call(call1, {Action(L"select", L"241", L"a"), Action(L"focus", L"101", L"1,1"), Action(L"click", L"IDOK")}),
              L"图样名称=垫圈|重量=0.5|重量=");
    // OK without a picked row keeps the dialog open with its message.
    EXPECT_EQ(call(call1, {Action(L"click", L"IDOK"), Action(L"answer", L"", L"IDOK"), Action(L"click", L"IDCANCEL")}),
              L"nil");
    EXPECT_NE(currentTranscript().text().find(L"[提取明细表数据] 请选择要提取的明细行。"), std::wstring::npos);
}

TEST_F(BorderTableRowTest, BadArgumentsAndMissingFilesGiveNilWithoutADialog) {
    for (const wchar_t* expression : {L"(ZRV_GetBorderFromTableRow)", L"(ZRV_GetBorderFromTableRow 12)",
                                      L"(ZRV_GetBorderFromTableRow \"C:\\\\nowhere\\\\none.dwg\")"}) {
        currentTranscript().takeNew();
        EXPECT_EQ(call(expression, {}), L"nil") << winWideToUtf8(expression);
        EXPECT_EQ(currentTranscript().takeNew().find(L"[Dialog]"), std::wstring::npos) << winWideToUtf8(expression);
    }
    // An empty path asks to confirm the count list: OK gives one empty text, cancel nil;
    // without a count list there is nothing to confirm.
    EXPECT_EQ(call(L"(ZRV_GetBorderFromTableRow \"\")", {}), L"nil");
    EXPECT_EQ(currentTranscript().takeNew().find(L"[Dialog]"), std::wstring::npos);
    resbuf* list = acutBuildList(1000, L"KM1|接触器|CJX2|2|", 0);
    ASSERT_EQ(acedPutSym(L"Zrv_ElecCountAll_Data", list), RTNORM);
    acutRelRb(list);
    resbuf* value = nullptr;
    currentInputQueue().push(Action(L"click", L"IDOK"));
    lispEvaluate(L"(ZRV_GetBorderFromTableRow \"\")", &value);
    ASSERT_NE(value, nullptr);
    ASSERT_EQ(value->restype, RTLB);
    ASSERT_EQ(value->rbnext->restype, RTSTR);
    EXPECT_STREQ(value->rbnext->resval.rstring, L"");
    acutRelRb(value);
    EXPECT_EQ(call(L"(ZRV_GetBorderFromTableRow \"\")", {Action(L"click", L"IDCANCEL")}), L"nil");
    acedPutSym(L"Zrv_ElecCountAll_Data", nullptr);
}

TEST_F(BorderTableRowTest, TitleBlockModeSharesOneRowPerFieldAndNeedsAPickWithSeveralBlocks) {
    addFrame({0, 0, 0}, L"*Model_Space", {L"图样名称 轴", L"重量 3"});
    const CString one = saveDrawing("one.dwg");
    writeMapping(L"重量,单重\r\n重量,总重\r\n图样名称,名称\r\n");
    {
        CDLGBorderTableRow dialog;
        dialog.m_strDwgPath = one;
        currentInputQueue().push(Action(L"click", L"IDOK"));
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_strResult, CString(L"名称=轴|单重=3")) << "one title block: OK takes it";
    }
    addFrame({300, 0, 0}, L"*Model_Space", {L"重量 5", L"图样名称 盖"});
    const CString two = saveDrawing("two.dwg");
    CDLGBorderTableRow dialog;
    dialog.m_strDwgPath = two;
    for (const InputEntry& a : {Action(L"click", L"IDOK"), Action(L"answer", L"", L"IDOK"), Action(L"focus", L"101", L"1,2"),
                                Action(L"click", L"IDOK")})
        currentInputQueue().push(a);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_NE(currentTranscript().text().find(L"[提取标题栏数据] 请选择要提取的标题栏。"), std::wstring::npos);
    EXPECT_EQ(dialog.m_strResult, CString(L"名称=盖|单重=5"));
}

TEST_F(BorderTableRowTest, TheCountListReplacesTheDrawing) {
    addRowWithValues(1, L"", {{L"名称", L"螺栓"}});
    const CString path = saveDrawing("count.dwg");
    resbuf* list = acutBuildList(RTLB, 1000, L"KM1|接触器|CJX2|2|", 1000, L"QF1|断路器", RTSTR, L"skipped", RTLE, 0);
    ASSERT_EQ(acedPutSym(L"Zrv_Elec" L"CountAll_Data", list), RTNORM);
    acutRelRb(list);
    bool set = false;
    const CStringArray lines = ReadElecCountList(set);
    EXPECT_TRUE(set);
    ASSERT_EQ(lines.GetSize(), 2);
    // The count list's numbers in column 0 map as title-block field names.
    writeMapping(L"1,名称\r\n2,名称\r\n");
    CDLGBorderTableRow dialog;
    dialog.m_strDwgPath = path;
    for (const InputEntry& a : {Action(L"focus", L"101", L"2,2"), Action(L"click", L"IDOK")}) currentInputQueue().push(a);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strResult, CString(L"名称=接触器|名称=断路器"));
    acedPutSym(L"Zrv_ElecCountAll_Data", nullptr);
    ReadElecCountList(set);
    EXPECT_FALSE(set);
}

TEST_F(BorderTableRowTest, TheMappingDialogEditsTheFileAndKeepsABlankRow) {
    writeMapping(L"重量,单重\r\n名称\r\n,名称\r\n");
    CDLGBorderTableRowSet dialog;
    for (const InputEntry& a : {Action(L"set", L"101", L"4,1 材料"), Action(L"set", L"101", L"5,2 材料"),
                                Action(L"set", L"101", L"1,2 "), Action(L"set", L"101", L"1,1 "),
                                Action(L"picture", L"", winUtf8ToWide(picture("border_mapping_dialog.png")).c_str()),
                                Action(L"click", L"IDOK")})
        currentInputQueue().push(a);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    CStringArray lines;
    std::ifstream file(userData() / "BorderTableRow.Dat", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(winAnsiToWide(bytes), L"名称,\r\n,名称,\r\n材料,\r\n,材料\r\n");
}

// OK when the mapping cannot be written (a full disk) keeps the file as it was, shows why
// and leaves the dialog open: it ends only as cancelled.
TEST_F(BorderTableRowTest, AMappingOnAFullDiskKeepsTheOldFileAndTheDialogSaysWhy) {
    FullDiskFolder disk;
    const std::string old = winWideToAnsi(L"重量,单重\r\n");
    std::ofstream(disk.native() + "/BorderTableRow.Dat", std::ios::binary) << old;
    std::filesystem::create_directories(userData());
    std::filesystem::create_symlink(disk.native() + "/BorderTableRow.Dat", userData() / "BorderTableRow.Dat");
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    SCOPED_TRACE(disk.way());
    CDLGBorderTableRowSet dialog;
    const std::wstring longTitle = L"2,1 " + std::wstring(5000, L'材');
    for (const InputEntry& a : {Action(L"set", L"101", longTitle.c_str()), Action(L"click", L"IDOK")})
        currentInputQueue().push(a);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "still open when the queue ran out";
    EXPECT_TRUE(bytesOf(disk.native() + "/BorderTableRow.Dat") == old);
    const std::wstring said = currentTranscript().text();
    EXPECT_NE(said.find(L"[错误] 无法写入文件" + std::wstring(BorderMappingPath().GetString()) + L"："), std::wstring::npos)
        << winWideToUtf8(said);
}
