// The older block-reference forms of balloons and rows as a DXF file holds them (written
// by the fixture script with python3-ezdxf, read in and inserted into the drawing):
// whole forms load into the records, forms with a value under a wrong code or cut short
// answer RTERROR and leave the records as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "db/entities/block_reference.h"
#include "db/testing/python_check.h"
#include "partlist/model/balloon_record.h"
#include "partlist/model/model_test_fixture.h"
#include "partlist/model/table_row_record.h"

namespace {

class OlderFormsTest : public ModelTest {
protected:
    // The block references of the drawing from left to right.
    static std::vector<AcDbObjectId> referencesByX() {
        const AcDbObjectIdArray found = selectAll(acutBuildList(RTDXF0, L"INSERT", 0));
        std::vector<std::pair<double, AcDbObjectId>> placed;
        for (int i = 0; i < found.length(); ++i) {
            AcDbBlockReference* reference = nullptr;
            if (acdbOpenObject(reference, found[i], AcDb::kForRead) != Acad::eOk) continue;
            placed.push_back({reference->position().x, found[i]});
            reference->close();
        }
        std::sort(placed.begin(), placed.end());
        std::vector<AcDbObjectId> ids;
        for (const auto& p : placed) ids.push_back(p.second);
        return ids;
    }
};

TEST_F(OlderFormsTest, FormsFromAFileLoadOrAreRefused) {
    const std::string parts = (installCopy / "parts.dxf").string();
    const std::string older = (installCopy / "older.dxf").string();
    const PythonCheckRun made =
        runPythonCheck(SourceFile("partlist/model/testdata/make_fixture_drawing.py"), {parts, older});
    if (made.ezdxfMissing()) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(made.code, 0) << made.output;
    AcDbDatabase read(false, true);
    ASSERT_EQ(read.dxfIn(CString(older.c_str())), Acad::eOk);
    ASSERT_EQ(db()->insert(AcGeMatrix3d::kIdentity, &read), Acad::eOk);
    const std::vector<AcDbObjectId> forms = referencesByX();
    ASSERT_EQ(forms.size(), 6u);

    CKVDoRev balloon;
    ASSERT_EQ(balloon.LoadFromId(forms[0]), RTNORM);
    EXPECT_EQ(balloon.sDesignName, L"设计");
    EXPECT_EQ(balloon.sClassName, L"外购件");
    EXPECT_EQ(balloon.sTableName, L"表A");
    EXPECT_EQ(balloon.dDrawingScale, 2.0);
    EXPECT_EQ(balloon.dValueD, 7.0);
    EXPECT_EQ(balloon.iLineHColor, 2);
    EXPECT_TRUE(balloon.ptBase3.isEqualTo(AcGePoint3d(2, 3, 0)));
    EXPECT_EQ(balloon.sFlag, L"0");
    ASSERT_EQ(balloon.iItemCount, 2);
    CString name;
    EXPECT_EQ(balloon.GetDetailValue(0, L"名称", name), RTNORM);
    EXPECT_EQ(name, L"轴");
    for (int broken : {1, 2}) {
        CKVDoRev kept;
        kept.sClassName = L"kept";
        EXPECT_EQ(kept.LoadFromId(forms[broken]), RTERROR) << broken;
        EXPECT_EQ(kept.sClassName, L"kept") << broken;
    }

    CKVDoRevTableRow row;
    ASSERT_EQ(row.LoadFromId(forms[3]), RTNORM);
    EXPECT_EQ(row.iShow, 2);
    EXPECT_EQ(row.iDoRev, 4);
    EXPECT_EQ(row.dRowHeight, 7.0);
    EXPECT_EQ(row.iXLineColor, 7);
    EXPECT_EQ(row.sFlag, L"00");
    EXPECT_EQ(row.iColumns, 2);
    EXPECT_EQ(row.GetCellValue(L"名称"), L"套");
    for (int broken : {4, 5}) {
        CKVDoRevTableRow kept;
        kept.sClassName = L"kept";
        EXPECT_EQ(kept.LoadFromId(forms[broken]), RTERROR) << broken;
        EXPECT_EQ(kept.sClassName, L"kept") << broken;
    }
    EXPECT_EQ(IsTableRowEntity(forms[3]), RTERROR) << "the older form is read, not recognised as a row";
    EXPECT_EQ(IsBalloonEntity(forms[0]), RTERROR);
}

}  // namespace
