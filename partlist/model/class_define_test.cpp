// Balloon class definitions: listing the ".cls" files, loading from the drawing copy
// (broken copies passed over) or the file, storing and rewriting the drawing copy, the
// standard file written over an older one, and names that would leave the folder.
#include "partlist/model/class_define.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "db/entities/point.h"
#include "draftlib/profile_settings.h"
#include "partlist/model/model_test_fixture.h"
#include "partlist/model/table_define.h"

namespace {

// Exercises class definitions against a real user-data folder and a real drawing. SetUp gives each
// test an emptied folder holding just the freshly written standard files. Tests then add class
// files through the profile-string calls, and drawing copies either through SaveToDrawing or built
// item by item through addCopy. classPoints counts the POINTs that carry the class data, which
// tells a copy rewritten in place from a second one appended.
class ClassDefineTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The folder is removed before GetTableStandardFolder runs, as the other order would
        // delete the files it writes. Class files left by an earlier test would also raise the
        // counts the listing test expects.
        std::filesystem::remove_all(folder());
        GetTableStandardFolder();  // writes the two standard files
    }
    std::filesystem::path folder() const { return userData() / "MingXiBiao"; }
    static AcDbObjectIdArray classPoints() {
        // The -3 and 1001 items narrow the search to POINTs with extended data under
        // kClassDefineApp, so other points in the drawing do not count.
        return selectAll(acutBuildList(RTDXF0, L"POINT", -3, 1001, kClassDefineApp, 0));
    }
    // A POINT carrying the items after the application item.
    AcDbObjectId addCopy(resbuf* items) {
        // The application name has to be registered before setXData, which refuses data under an
        // unknown name.
        acdbRegApp(kClassDefineApp);
        resbuf* data = acutBuildList(1001, kClassDefineApp, 0);
        // The caller's items become the tail of this chain, so the one acutRelRb below frees them
        // too. A caller must neither release nor reuse them.
        data->rbnext = items;
        auto* point = new AcDbPoint(AcGePoint3d::kOrigin);
        point->setXData(data);
        acutRelRb(data);
        return add(point);
    }
};

TEST_F(ClassDefineTest, ClassFilesAreListedStandardFirst) {
    CStringArray names, paths;
    EXPECT_EQ(ListClassDefines(names, paths), 1);
    EXPECT_EQ(names[0], L"<标准>");
    EXPECT_EQ(paths[0], GetTableStandardFolder() + L"\\标准.cls");

    WriteDefaultClassFile(GetTableStandardFolder() + L"\\外购件.cls");
    std::filesystem::remove(folder() / "\xe6\xa0\x87\xe5\x87\x86.cls");  // 标准.cls comes back
    // The standard file was deleted just above, yet the count is 2: the listing itself writes the
    // file again, which the last check of this test confirms.
    EXPECT_EQ(ListClassDefines(names, paths), 2);
    EXPECT_EQ(names[0], L"<标准>");
    EXPECT_EQ(names[1], L"外购件");
    EXPECT_TRUE(std::filesystem::exists(folder() / "\xe6\xa0\x87\xe5\x87\x86.cls"));
}

TEST_F(ClassDefineTest, LoadingFromTheFileTakesOnlyNonEmptyValues) {
    CKVDoRevClassDefine standard;
    // Both members are set beforehand to show that an empty key in the file leaves a member as it
    // was. A Load that cleared the members first would lose "H" and "L".
    standard.sDimUpHeadDefault = L"H";
    standard.sDimUpLastDefault = L"L";
    ASSERT_EQ(standard.Load(L"<标准>"), RTNORM);
    EXPECT_EQ(standard.sTableName, L"<标准>");
    EXPECT_EQ(standard.sDimUpHeadDefault, L"H") << "empty in the standard file";
    EXPECT_EQ(standard.sDimUpLastDefault, L"L");

    const CString path = GetTableStandardFolder() + L"\\借用件.cls";
    WriteProfileString(path, L"ClassDefine", L"TableName", L"借用表");
    WriteProfileString(path, L"ClassDefine", L"DimUpLastDefault", L"-J");
    // This key is in the file, but Load does not take it: sDimDownExpress must still be empty
    // afterwards.
    WriteProfileString(path, L"ClassDefine", L"DimDownExpress", L"not read");
    CKVDoRevClassDefine borrowed;
    ASSERT_EQ(borrowed.Load(L"借用件"), RTNORM);
    EXPECT_EQ(borrowed.sTableName, L"借用表");
    EXPECT_EQ(borrowed.sDimUpLastDefault, L"-J");
    EXPECT_EQ(borrowed.sDimDownExpress, L"");
    EXPECT_EQ(borrowed.sClassName, L"") << "the caller names the class";

    // The standard file written again over it: its eight keys, other keys kept.
    WriteProfileString(path, L"ClassDefine", L"Extra", L"kept");
    WriteDefaultClassFile(path);
    CString value;
    ReadProfileString(path, L"ClassDefine", L"ClassName", value);
    EXPECT_EQ(value, L"<标准>");
    // ReadProfileString answers non-zero for a key with an empty value, so this shows that "-J"
    // was overwritten rather than kept.
    EXPECT_NE(ReadProfileString(path, L"ClassDefine", L"DimUpLastDefault", value), 0) << "empty now";
    ReadProfileString(path, L"ClassDefine", L"Extra", value);
    EXPECT_EQ(value, L"kept");

    // An empty name, a name with no file, and three that would leave the folder by a parent step,
    // a subfolder or a drive prefix. 借用件.cls does exist here, so a Load that merely stripped the
    // path part would find it and fail the check.
    for (const wchar_t* name : {L"", L"无此类", L"..\\借用件", L"sub/借用件", L"C:借用件"}) {
        CKVDoRevClassDefine missing;
        EXPECT_EQ(missing.Load(name), RTNONE) << CString(name).GetString();
    }
}

TEST_F(ClassDefineTest, DrawingCopiesAreStoredOncePerNameAndReadBeforeTheFile) {
    CKVDoRevClassDefine cls;
    cls.sClassName = L"Part";
    cls.sTableName = L"表A";
    cls.sDimUpHeadDefault = L"P-";
    cls.sDimDownLastDefault = L"down";
    ASSERT_EQ(cls.SaveToDrawing(), RTNORM);
    // SaveToDrawing leaves the handle of the POINT it wrote in sHandle. It is kept here to compare
    // with the second save.
    const CString first = cls.sHandle;
    ASSERT_FALSE(first.IsEmpty());
    cls.sClassName = L"PART";  // letter case ignored: the same copy
    cls.sTableName = L"表B";
    ASSERT_EQ(cls.SaveToDrawing(), RTNORM);
    EXPECT_EQ(cls.sHandle, first) << "rewritten in place";
    ASSERT_EQ(classPoints().length(), 1);

    CKVDoRevClassDefine loaded;
    ASSERT_EQ(loaded.Load(L"part"), RTNORM);
    EXPECT_EQ(loaded.sTableName, L"表B");
    EXPECT_EQ(loaded.sDimUpHeadDefault, L"P-");
    EXPECT_EQ(loaded.sDimDownLastDefault, L"down");

    loaded.sClassName = L"Part";
    loaded.sHandle = first;
    loaded.sTableName = L"表C";
    EXPECT_EQ(loaded.UpdateDrawing(), RTNORM);
    CKVDoRevClassDefine updated;
    updated.Load(L"Part");
    EXPECT_EQ(updated.sTableName, L"表C");
    // UpdateDrawing goes by sHandle and not by the class name: with a handle that names no object
    // it gives RTNONE, although a copy of "Part" is in the drawing.
    loaded.sHandle = L"FFFFFF";
    EXPECT_EQ(loaded.UpdateDrawing(), RTNONE);

    // sHandle still holds the useless "FFFFFF" here, so the erase must find its copy without
    // relying on that handle.
    EXPECT_EQ(loaded.EraseFromDrawing(), RTNORM);
    EXPECT_EQ(classPoints().length(), 0);
    EXPECT_EQ(CKVDoRevClassDefine().Load(L"Part"), RTNONE) << "no copy and no file";
    EXPECT_EQ(loaded.EraseFromDrawing(), RTNORM) << "nothing to erase";
}

TEST_F(ClassDefineTest, BrokenCopiesArePassedOver) {
    // A copy whose fourth item is a text: read up to there, then the next POINT and the file.
    addCopy(acutBuildList(1000, L"<标准>", 1000, L"半表", 1000, L"0", 0));
    CKVDoRevClassDefine fromFile;
    ASSERT_EQ(fromFile.Load(L"<标准>"), RTNORM);
    EXPECT_EQ(fromFile.sTableName, L"<标准>") << "the file's value over the broken copy's";

    // A whole copy is a name, a table, an integer and six more texts, and "H" as the sixth item is
    // read into sDimUpHeadDefault. The broken POINT is still in the drawing, so Load has to get
    // past it to this one.
    addCopy(acutBuildList(1000, L"<标准>", 1000, L"整表", 1070, 0, 1000, L"", 1000, L"", 1000, L"H", 1000, L"",
                          1000, L"", 1000, L"", 0));
    CKVDoRevClassDefine whole;
    ASSERT_EQ(whole.Load(L"<标准>"), RTNORM);
    EXPECT_EQ(whole.sTableName, L"整表");
    EXPECT_EQ(whole.sDimUpHeadDefault, L"H");
}

}  // namespace
