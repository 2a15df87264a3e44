// Table definitions: the standard files written on first use (GBK), loading from the
// ".tbl" file and from the drawing copy (broken copies fall back to the file), the
// column strings, the replace and update modes of the drawing copy, writing a file,
// listing the definitions and names that would leave the folder.
#include "partlist/model/table_define.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "annocore/frame/support_folders.h"
#include "annocore/frame/symbol_lookups.h"
#include "db/entities/point.h"
#include "partlist/model/class_define.h"
#include "partlist/model/model_test_fixture.h"
#include "db/testing/python_check.h"
#include "win/code_pages.h"

namespace {

class TableDefineTest : public ModelTest {
protected:
    std::filesystem::path folder() const { return userData() / "MingXiBiao"; }
    // Selects every POINT with this application's extended data, whatever its name, so the tests
    // can count the copies in the whole drawing.
    AcDbObjectIdArray definitionPoints() const {
        return selectAll(acutBuildList(RTDXF0, L"POINT", -3, 1001, kTableDefineApp, 0));
    }
};

TEST_F(TableDefineTest, FirstUseWritesTheStandardFilesInGbk) {
    // Removing the folder first makes GetTableStandardFolder take its creating path, for the
    // folder as well as for both files.
    std::filesystem::remove_all(folder());
    const CString path = GetTableStandardFolder();
    EXPECT_EQ(path, GetUserDataFolder() + L"\\MingXiBiao");
    const std::string bytes = readFile(folder() / "\xe6\xa0\x87\xe5\x87\x86.tbl");  // 标准.tbl
    ASSERT_FALSE(bytes.empty());
    std::string expected =
        "[TableDefine]\r\nTableName=<\xb1\xea\xd7\xbc>\r\nScale=1.000000\r\nRowHeight=5.500000\r\n"
        "TextHeight=3.500000\r\nBottom=1.000000\r\nSide=1.000000\r\nHLColor=1\r\nVLColor=1\r\nBColor=1\r\n"
        "TColor=7\r\nTStyle=standard\r\nHTColor=7\r\nHTStyle=standard\r\nColumnNums=8\r\n";
    // Only the header part is compared here, byte for byte; the lines after it are covered by the
    // full comparison of the converted text below.
    EXPECT_EQ(bytes.substr(0, expected.size()), expected) << "GBK: 标准 is B1EA D7BC";
    EXPECT_NE(bytes.find("ColDef1=\xd0\xf2\xba\xc5|8|1|\xd0\xf2\xba\xc5|1"), std::string::npos);  // 序号
    EXPECT_TRUE(std::filesystem::exists(folder() / "\xe6\xa0\x87\xe5\x87\x86.cls"));

    // Read through iconv from GBK, the file is the standard definition line by line.
    const std::string command = "iconv -f GBK -t UTF-8 '" + (folder() / "\xe6\xa0\x87\xe5\x87\x86.tbl").string() + "'";
    // If the pipe cannot be opened the text stays empty, so the comparison below fails instead of
    // passing unnoticed.
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
        // iconv exits with a non-zero status when it meets a byte sequence that is not valid in
        // the source encoding, so a status of 0 covers the whole file.
        EXPECT_EQ(pclose(pipe), 0) << "iconv reads every byte as GBK";
    }
    EXPECT_EQ(text,
              "[TableDefine]\r\nTableName=<标准>\r\nScale=1.000000\r\nRowHeight=5.500000\r\nTextHeight=3.500000\r\n"
              "Bottom=1.000000\r\nSide=1.000000\r\nHLColor=1\r\nVLColor=1\r\nBColor=1\r\nTColor=7\r\n"
              "TStyle=standard\r\nHTColor=7\r\nHTStyle=standard\r\nColumnNums=8\r\n[ColumnDefine]\r\n"
              "ColDef1=序号|8|1|序号|1\r\nColDef2=代号|40|0|代号|1\r\nColDef3=名称|44|0|名称|1\r\n"
              "ColDef4=数量|8|0|数量|1\r\nColDef5=材料|38|0|材料|1\r\nColDef6=单重|10|0|单重|1\r\n"
              "ColDef7=总重|12|0|总重|1\r\nColDef8=备注|20|0|备注|1\r\n");

    // Deleted files come back with the next use of the folder.
    std::filesystem::remove(folder() / "\xe6\xa0\x87\xe5\x87\x86.tbl");
    CKVDoRevTableDefine define;
    // Load itself must bring the file back, since nothing calls GetTableStandardFolder directly
    // after the removal.
    EXPECT_EQ(define.Load(L"<标准>"), RTNORM);
    EXPECT_EQ(define.iColumnNums, 8);
}

TEST_F(TableDefineTest, TheStandardDefinitionAndFreshRecords) {
    // The member defaults differ from the values in the standard file: iHLColor is 7 here and 1
    // there, iTColor 3 here and 7 there. A load that skipped a key would therefore show.
    CKVDoRevTableDefine fresh;
    EXPECT_EQ(fresh.iColumnNums, 0);
    EXPECT_EQ(fresh.iHLColor, 7);
    EXPECT_EQ(fresh.iTColor, 3);
    EXPECT_EQ(fresh.iXColor, 3);
    EXPECT_EQ(fresh.sTStyle, L"standard");

    CKVDoRevTableDefine standard;
    ASSERT_EQ(standard.Load(L"<标准>"), RTNORM);
    EXPECT_EQ(standard.sTableName, L"<标准>");
    EXPECT_EQ(standard.iColumnNums, 8);
    EXPECT_EQ(standard.dRowHeight, 5.5);
    EXPECT_EQ(standard.iHLColor, 1);
    EXPECT_EQ(standard.iTColor, 7);
    // The standard file has no key for iXColor, so it follows TColor, which is 7, and does not
    // keep the member default 3.
    EXPECT_EQ(standard.iXColor, 7);
    // 8 + 40 + 44 + 8 + 38 + 10 + 12 + 20 = 180.
    EXPECT_EQ(standard.GetTotalWidth(), 180.0);
    // GetColumn has to come first: SetColumn rebuilds the whole string from the current-column
    // members, so without it column 2 would lose its title and its width of 44.
    standard.GetColumn(2);
    standard.iColShow = 0;
    standard.SetColumn(2);
    EXPECT_EQ(standard.GetTotalWidth(), 180.0) << "hidden columns count";

    CKVDoRevTableDefine unnamed;
    // An empty name reads the standard file. Load then puts back the name it was given, while
    // LoadFromFile on its own leaves the name "<标准>".
    ASSERT_EQ(unnamed.Load(L""), RTNORM);
    EXPECT_EQ(unnamed.sTableName, L"");
    EXPECT_EQ(unnamed.iColumnNums, 8);
    CKVDoRevTableDefine fromFile;
    ASSERT_EQ(fromFile.LoadFromFile(L""), RTNORM);
    EXPECT_EQ(fromFile.sTableName, L"<标准>");
}

TEST_F(TableDefineTest, ColumnStringsParse) {
    // Each case pairs a stored string with what GetColumn must leave in the current-column
    // members. Parts that are absent give the defaults, as "A|12.5" does for alignment, field and
    // show, and an alignment of "11.7" is cut to 11.
    const struct {
        const wchar_t* column;
        const wchar_t* title;
        double width;
        int align;
        const wchar_t* field;
        int show;
    } cases[] = {
        {L"序号|8|1|序号|1", L"序号", 8, 1, L"序号", 1},
        {L"", L"", 10, 0, L"", 1},
        {L"A||0|B|1", L"A", 0, 0, L"B", 1},        // an empty width reads as 0
        {L"A|wide|11.7|null|2", L"A", 10, 11, L"", 2},  // letters keep 10; NULL: no field
        {L"A|12.5", L"A", 12.5, 0, L"", 1},
    };
    // One object parses all the cases in turn, so a value left over from the column before would
    // be caught: the empty second string must give width 10 and alignment 0 after a column with 8
    // and 1.
    CKVDoRevTableDefine define;
    for (const auto& c : cases) define.asColumns.Add(c.column);
    define.iColumnNums = static_cast<int>(define.asColumns.GetSize());
    for (int i = 0; i < define.iColumnNums; ++i) {
        ASSERT_EQ(define.GetColumn(i), RTNORM);
        EXPECT_EQ(define.sColTitle, cases[i].title) << i;
        EXPECT_EQ(define.dColWidth, cases[i].width) << i;
        EXPECT_EQ(define.iColAlign, cases[i].align) << i;
        EXPECT_EQ(define.sColField, cases[i].field) << i;
        EXPECT_EQ(define.iColShow, cases[i].show) << i;
    }
    // The index equal to the count is already out of range. The call also resets the current
    // column: the width goes from the last case's 12.5 back to 10.
    EXPECT_EQ(define.GetColumn(define.iColumnNums), RTNONE);
    EXPECT_EQ(define.dColWidth, 10);

    CKVDoRevTableDefine built;
    built.sColTitle = L"序号";
    built.dColWidth = 8;
    built.sColField = L"序号";
    // Index -1 adds the column at the end, and so works on an empty list too.
    EXPECT_EQ(built.InsertColumn(-1), 1);
    // In memory the width is written with four decimals, unlike the "8" of the standard file;
    // GetColumn accepts both forms.
    EXPECT_EQ(built.asColumns[0], L"序号|8.0000|0|序号|1");
    EXPECT_EQ(built.RemoveColumn(5), RTNONE);
    EXPECT_EQ(built.iColumnNums, 1);
    // A "|" inside the title would shift every later part of the stored string by one, so both
    // calls must refuse it and leave the count and the string alone.
    built.sColTitle = L"名|称";
    EXPECT_EQ(built.InsertColumn(-1), RTERROR);
    EXPECT_EQ(built.SetColumn(0), RTERROR);
    EXPECT_EQ(built.iColumnNums, 1);
    EXPECT_EQ(built.asColumns[0], L"序号|8.0000|0|序号|1");
}

TEST_F(TableDefineTest, DrawingCopiesReplaceUpdateAndLoad) {
    CKVDoRevTableDefine define;
    ASSERT_EQ(define.Load(L"<标准>"), RTNORM);
    define.sTableName = L"表A";
    // A zero scale checks that SaveToDrawing puts 1.0 in its place, on the object itself as well
    // as in the copy.
    define.dScale = 0;
    define.dRowHeight = 7;
    define.iTColor = 5;
    // Chosen different from iTColor, because Load first fills iXColor from the text colour; with
    // equal values the test could not tell whether the trailing item was read.
    define.iXColor = 6;
    define.iFlagCell = 2;
    define.sFlag0 = L"10";
    // The ninth column after the eight standard ones; it is stored as the text "NULL" and must
    // still count when loaded.
    define.asColumns.Add(L"NULL");
    EXPECT_EQ(define.SaveToDrawing(1), RTNORM);
    EXPECT_EQ(define.dScale, 1.0);
    const CString first = define.sHandle;
    define.sTableName = L"表a";  // the same copy, letter case ignored
    EXPECT_EQ(define.SaveToDrawing(1), RTNORM);
    const AcDbObjectIdArray points = definitionPoints();
    // One POINT left, under a new handle, shows that the second save replaced the copy and did not
    // rewrite it in place.
    ASSERT_EQ(points.length(), 1) << "the old copy was erased after the new one was added";
    EXPECT_EQ(GetHandleString(points[0]), define.sHandle);
    EXPECT_NE(define.sHandle, first);
    AcDbEntity* point = nullptr;
    ASSERT_EQ(acdbOpenObject(point, points[0], AcDb::kForRead), Acad::eOk);
    AcDbObjectId baseLayer;
    ASSERT_EQ(GetLayerId(L"QDN_BASE", baseLayer), Acad::eOk);
    EXPECT_EQ(point->layerId(), baseLayer);
    EXPECT_TRUE(point->isKindOf(AcDbPoint::desc()));
    // Closed here because the later steps rewrite and erase this POINT, which an object still open
    // for read would block.
    point->close();

    CKVDoRevTableDefine loaded;
    ASSERT_EQ(loaded.Load(L"表A"), RTNORM);
    EXPECT_EQ(loaded.sTableName, L"表A") << "the name as given";
    EXPECT_EQ(loaded.dRowHeight, 7);
    EXPECT_EQ(loaded.iTColor, 5);
    EXPECT_EQ(loaded.iXColor, 6);
    EXPECT_EQ(loaded.iFlagCell, 2);
    EXPECT_EQ(loaded.sFlag0, L"10");
    ASSERT_EQ(loaded.iColumnNums, 9);
    EXPECT_EQ(loaded.asColumns[8], L"") << "a NULL column is an empty string";

    // Update mode rewrites the copy in place and adds nothing; without a copy it writes nothing.
    loaded.dRowHeight = 9;
    // Update mode answers RTNONE even when it has rewritten the copy, so success is checked by
    // loading again and finding the row height 9. The copy is found by its name; this object never
    // saved one itself.
    EXPECT_EQ(loaded.SaveToDrawing(0), RTNONE);
    EXPECT_EQ(definitionPoints().length(), 1);
    CKVDoRevTableDefine again;
    again.Load(L"表A");
    EXPECT_EQ(again.dRowHeight, 9);
    loaded.sTableName = L"无此表";
    loaded.SaveToDrawing(0);
    EXPECT_EQ(definitionPoints().length(), 1);

    again.sTableName = L"表A";
    EXPECT_EQ(again.EraseFromDrawing(), RTNORM);
    EXPECT_EQ(definitionPoints().length(), 0);
}

TEST_F(TableDefineTest, BrokenDrawingCopiesFallBackToTheFile) {
    // A copy of "<标准>" whose row height is a short, and one that ends without
    // "{EndColumn}": both are passed over for 标准.tbl.
    acdbRegApp(kTableDefineApp);
    // The scale is read, then the 1070 item stands where the real for the row height is expected,
    // and reading stops there.
    resbuf* wrongCode = acutBuildList(1001, kTableDefineApp, 1000, L"<标准>", 1040, 1.0, 1070, 9, 0);
    // Every item up to the one column is well formed, so the column loop runs off the end of the
    // chain without meeting the marker. By then the row height 9.0 has been stored; the 5.5
    // expected below shows that the file's value replaced it.
    resbuf* unended = acutBuildList(1001, kTableDefineApp, 1000, L"<标准>", 1040, 1.0, 1040, 9.0, 1040, 3.5, 1040,
                                    1.0, 1040, 1.0, 1070, 1, 1070, 1, 1070, 1, 1070, 2, 1000, L"standard", 1070, 7,
                                    1000, L"standard", 1000, L"{BeginColumn}", 1070, 1, 1000, L"A|1|0|A|1", 0);
    for (resbuf* data : {wrongCode, unended}) {
        auto* point = new AcDbPoint(AcGePoint3d::kOrigin);
        point->setXData(data);
        // setXData copies the list into the object, so the chain still belongs to the test and is
        // released here.
        acutRelRb(data);
        const AcDbObjectId id = add(point);
        CKVDoRevTableDefine define;
        EXPECT_EQ(define.Load(L"<标准>"), RTNORM);
        EXPECT_EQ(define.iColumnNums, 8) << "read from 标准.tbl";
        EXPECT_EQ(define.dRowHeight, 5.5);
        AcDbEntity* entity = nullptr;
        // Erased at the end of each round, so the second broken copy is the only one carrying the
        // name when it is tried.
        acdbOpenObject(entity, id, AcDb::kForWrite);
        entity->erase();
        entity->close();
    }
}

TEST_F(TableDefineTest, FilesAreWrittenListedAndKeptInsideTheFolder) {
    CKVDoRevTableDefine define;
    define.sColTitle = L"代号";
    define.dColWidth = 40;
    define.sColField = L"代号";
    define.InsertColumn(-1);
    define.sColTitle = L"单重";
    define.dColWidth = 12.5;
    define.sColField.Empty();
    define.InsertColumn(-1);
    const CString folderPath = GetTableStandardFolder();
    const CString path = folderPath + L"\\两列.tbl";
    // The file starts with eight columns so that saving two over them leaves ColDef3 to ColDef8
    // behind. The loader must go by ColumnNums and stop after the second.
    WriteDefaultTableFile(path);  // eight columns first
    EXPECT_EQ(define.SaveToFile(path), RTNORM);
    CString value;
    ReadProfileString(path, L"ColumnDefine", L"ColDef2", value);
    // The file holds the width without trailing zeros, 12.5 and not 12.5000, and an empty field
    // stays as an empty part between two bars.
    EXPECT_EQ(value, L"单重|12.5|0||1");
    ReadProfileString(path, L"ColumnDefine", L"ColDef8", value);
    EXPECT_EQ(value, L"备注|20|0|备注|1") << "later keys stay, unread";
    ReadProfileString(path, L"TableDefine", L"TableName", value);
    // The definition was never given a name; the saved TableName comes from the file's title.
    EXPECT_EQ(value, L"两列");
    CKVDoRevTableDefine loaded;
    ASSERT_EQ(loaded.LoadFromFile(L"两列"), RTNORM);
    EXPECT_EQ(loaded.iColumnNums, 2);
    EXPECT_EQ(loaded.asColumns[0], L"代号|40|0|代号|1");

    CStringArray names, paths;
    // The count includes the standard entry, which is listed once and first although "标准.tbl" lies
    // in the same folder.
    EXPECT_EQ(ListTableDefines(names, paths), 2);
    EXPECT_EQ(names[0], L"<标准>");
    EXPECT_EQ(names[1], L"两列");

    // Names that would reach outside the folder load nothing.
    writeFile(userData() / "outside.tbl", "[TableDefine]\r\nColumnNums=1\r\n[ColumnDefine]\r\nColDef1=x|1|0|x|1\r\n");
    for (const wchar_t* name : {L"..\\outside", L"../outside", L"C:outside", L"sub\\两列"}) {
        CKVDoRevTableDefine unsafe;
        EXPECT_EQ(unsafe.LoadFromFile(name), RTNONE) << CString(name).GetString();
        EXPECT_EQ(unsafe.Load(name), RTNONE) << CString(name).GetString();
        EXPECT_EQ(unsafe.iColumnNums, 0);
    }
}

}  // namespace

namespace {

// The drawing copy written in replace mode, saved as DXF and read by python3-ezdxf: one
// POINT at the origin on QDN_BASE, off and frozen, with the definition's items.
TEST_F(TableDefineTest, TheSavedDrawingCopyReadsBackInOtherSoftware) {
    CKVDoRevTableDefine define;
    ASSERT_EQ(define.Load(L"<标准>"), RTNORM);
    ASSERT_EQ(define.SaveToDrawing(1), RTNORM);
    // Saved twice on purpose: the script's output must still hold a single TABLEDEFINE line, so
    // the replaced copy may not reach the DXF.
    ASSERT_EQ(define.SaveToDrawing(1), RTNORM);
    const std::string dxf = (installCopy / "copy.dxf").string();
    ASSERT_EQ(db()->dxfOut(CString(dxf.c_str())), Acad::eOk);
    const PythonCheckRun read = runPythonCheck(SourceFile("partlist/model/rows_dxf_check.py"), {dxf});
    // Without the Python module the check is skipped, not failed.
    if (read.ezdxfMissing()) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(read.code, 0) << read.output;
    // The items appear in the order BuildTableDefineXData writes them; the 7 and 0 after
    // "{EndColumn}" are iXColor and iFlagCell.
    EXPECT_EQ(read.output,
              "TABLEDEFINE|(0,0,0)|QDN_BASE|True|True|<标准>|1.0|5.5|3.5|1.0|1.0|1|1|1|7|standard|7|standard|"
              "{BeginColumn}|8|序号|8|1|序号|1|代号|40|0|代号|1|名称|44|0|名称|1|数量|8|0|数量|1|材料|38|0|材料|1|"
              "单重|10|0|单重|1|总重|12|0|总重|1|备注|20|0|备注|1|{EndColumn}|7|0|\n");
}

}  // namespace
