// The conversion of older balloons and rows on the drawing of all four older classes
// (both style records present) and on one without style records: the new rows' blocks
// and corners, the new balloons' blocks, the links both ways by part number, what is left
// unconverted, the summary, and the second run that finds nothing.
#include "annocore/commands/old_annotation_conversion.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/legacy/do_rev.h"
#include "rx/rx_class.h"
#include "ed/transcript.h"

namespace {

class OldAnnotationConversion : public dimtest::DimEntityTest {
protected:
    // Reads a built fixture drawing into the working drawing.
    void Open(const char* name) {
        const std::filesystem::path path =
            std::filesystem::path(std::getenv("SUITE_BINARY_DIR")) / "fixtures" / "legacy" / name;
        ASSERT_EQ(acdbHostApplicationServices()->workingDatabase()->readDwgFile(path.wstring().c_str()), Acad::eOk);
    }
    struct Found {
        std::vector<TableRowParam> rows;
        std::vector<AcDbObjectId> rowIds;
        std::vector<DoRevParam> balloons;
        std::vector<AcDbObjectIdArray> balloonLinks;
        std::vector<AcDbObjectId> balloonIds;
        std::vector<AcDbObjectIdArray> rowLinks;
        int old = 0;
    };
    static Found Walk() {
        Found found;
        ads_name name;
        for (int ok = acdbEntNext(nullptr, name); ok == RTNORM; ok = acdbEntNext(name, name)) {
            AcDbObjectId id;
            acdbGetObjectId(id, name);
            AcDbEntity* e = nullptr;
            if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
            if (auto* a = CZRVDimEntity::cast(e)) {
                if (a->GetKindName() == CString(L"_ZRV_REG_TABLEROW")) {
                    TableRowParam p;
                    a->GetTableRowParam(p);
                    found.rows.push_back(p);
                    found.rowIds.push_back(id);
                    found.rowLinks.push_back(a->GetTableRowLinkIds());
                } else if (a->GetKindName() == CString(L"_ZRV_REG_DOREV")) {
                    DoRevParam p;
                    a->GetDoRevParam(p);
                    found.balloons.push_back(p);
                    found.balloonIds.push_back(id);
                    found.balloonLinks.push_back(a->GetDoRevLinkIds());
                }
            } else if (std::wstring(e->isA()->name()).rfind(L"AcDbDoRev", 0) == 0 ||
                       std::wstring(e->isA()->name()).rfind(L"AcDbMXBLine", 0) == 0) {
                ++found.old;
            }
            e->close();
        }
        return found;
    }
};

TEST_F(OldAnnotationConversion, RowsAndBalloonsOfBothFormatsBecomeLinkedAnnotations) {
    Open("legacy.dwg");
    const size_t before = currentTranscript().text().size();
    EXPECT_EQ(Eval(L"(progn (CoverKV2006_LSP) \"done\")"), L"done");
    EXPECT_NE(currentTranscript().text().find(L"转换序号标注8处，明细表5行", before), std::wstring::npos)
        << currentTranscript().text().substr(before);
    const Found found = Walk();
    EXPECT_EQ(found.old, 0);
    ASSERT_EQ(found.rows.size(), 5u);
    ASSERT_EQ(found.balloons.size(), 8u);

    // The second-format row 12: its columns, the corners from the bottom-right corner.
    const TableRowParam* twelve = nullptr;
    for (const TableRowParam& r : found.rows)
        if (r.iDoRev == 12) twelve = &r;
    ASSERT_NE(twelve, nullptr);
    EXPECT_EQ(CString(twelve->sColumnDetail),
              CString(L"{[序号]|12|15.00|21|1}{[名称]|M10#<+0.1#/-0.2#>|45.00|20|1}{[数量]|2|10.00|21|1}"));
    EXPECT_EQ(twelve->sClassName, CString(L"A"));
    EXPECT_EQ(twelve->iColumns, 3);
    EXPECT_EQ(twelve->ptBase0, AcGePoint3d(110, 40, 0));
    EXPECT_EQ(twelve->ptBase2, AcGePoint3d(180, 47, 0));
    EXPECT_EQ(twelve->dTextOffset, 1.0);
    EXPECT_EQ(twelve->dTextDist, 1.5);
    EXPECT_EQ(twelve->iXLineColor, 7);

    // Every balloon item with a row of its number links that row, and the row it.
    int linked = 0;
    for (size_t b = 0; b < found.balloons.size(); ++b) {
        const AcDbObjectIdArray& links = found.balloonLinks[b];
        for (int k = 0; k < links.length(); ++k) {
            if (links[k].isNull()) continue;
            ++linked;
            const auto row = std::find(found.rowIds.begin(), found.rowIds.end(), links[k]) - found.rowIds.begin();
            ASSERT_LT(static_cast<size_t>(row), found.rows.size());
            EXPECT_TRUE(found.rowLinks[row].contains(found.balloonIds[b]));
        }
    }
    EXPECT_GT(linked, 0);

    // The first-format balloon of word 20032 (entries 1 A, 2 B, a column growing up,
    // numbering not reversed): its style from the drawing's balloon style.
    const DoRevParam* first = nullptr;
    for (const DoRevParam& p : found.balloons)
        if (p.ptBase1 == AcGePoint3d(200, 120, 0)) first = &p;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CString(first->sDoRevDetail), CString(L"{1|0|||[名称]=轴|}{2|0|||[名称]=套筒|}"));
    EXPECT_EQ(first->iDoRevStyle, 2);
    EXPECT_EQ(first->dValueD, 7.0);
    EXPECT_EQ(first->dTextHeight, 3.5);
    EXPECT_EQ(first->iArrow, 1);
    EXPECT_EQ(first->iArray, 1);
    EXPECT_EQ(first->iOrder, 0);
    EXPECT_EQ(first->sFlag, CString(L"0"));

    EXPECT_EQ(Eval(L"(progn (CoverKV2006_LSP) \"again\")"), L"again");
    EXPECT_EQ(Walk().rows.size(), 5u) << "nothing left to convert";
}

TEST_F(OldAnnotationConversion, WithoutStyleRecordsTheBlocksKeepThePlacementStartValues) {
    Open("no_style_records.dwg");
    EXPECT_EQ(Eval(L"(progn (CoverKV2006_LSP) \"done\")"), L"done");
    const Found found = Walk();
    ASSERT_EQ(found.rows.size(), 1u);
    ASSERT_EQ(found.balloons.size(), 1u);
    EXPECT_EQ(found.rows[0].dRowHeight, 6.0);
    EXPECT_EQ(found.rows[0].iColumns, 0);
    EXPECT_EQ(found.balloons[0].dValueD, 7.0) << "start value, not the zeros of a missing style";
    EXPECT_EQ(found.balloons[0].dTextHeight, 3.5);
}

}  // namespace
