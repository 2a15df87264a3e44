// The balloon-class and table-definition points: the XData written, the sizes at scale
// 1, the columns, the hidden layer, and which older points a writer replaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/selection/selection_sets.h"
#include "annocore/entity/definition_points.h"
#include "annocore/frame/library_test_fixture.h"
#include "db/entities/point.h"
#include "draftlib/sysvar_access.h"

namespace {

// Runs the writers against a drawing and compares what they left there as plain text. PointsOf
// selects the points of one application and turns each into a string of its layer, texts, integers
// and reals in stored order, so one comparison covers both content and order. The tests save
// definitions, some of them repeatedly under one name, and then check which points remain; the
// last one also looks at the layer itself.
class DefinitionPointsTest : public AnnoLibraryTest {
protected:
    // The XData (after the application name) of each point of the application, as text.
    static std::vector<std::wstring> PointsOf(const wchar_t* app) {
        std::vector<std::wstring> points;
        resbuf* filter = acutBuildList(RTDXF0, L"POINT", 1001, app, 0);
        ads_name set;
        const int status = acedSSGet(L"X", nullptr, nullptr, filter, set);
        acutRelRb(filter);
        // Without a match there is no selection set to read or free, and the result is empty.
        if (status != RTNORM) return points;
        int32_t length = 0;
        acedSSLength(set, &length);
        for (int32_t i = 0; i < length; ++i) {
            ads_name name;
            acedSSName(set, i, name);
            AcDbObjectId id;
            acdbGetObjectId(id, name);
            AcDbPoint* point = nullptr;
            if (acdbOpenObject(point, id, AcDb::kForRead) != Acad::eOk) continue;
            // A point away from the origin gets a prefix that no expected text contains, so the
            // comparison fails.
            std::wstring text = point->position() == AcGePoint3d::kOrigin ? L"" : L"<moved>";
            ACHAR* layer = point->layer();
            text += std::wstring(layer) + L":";
            // The host allocates the layer name for the caller, who must free it once it is
            // copied.
            acutDelString(layer);
            resbuf* data = point->xData(app);
            point->close();
            // The first node holds the application name, so reading starts at the second.
            for (const resbuf* rb = data ? data->rbnext : nullptr; rb; rb = rb->rbnext) {
                if (rb->restype == 1000) text += L" \"" + std::wstring(rb->resval.rstring) + L"\"";
                if (rb->restype == 1070) text += L" " + std::to_wstring(rb->resval.rint);
                if (rb->restype == 1040) {
                    wchar_t real[32];
                    // The g format drops trailing zeros: 5.5 stays 5.5 and 2.0 becomes 2, as the
                    // expected texts have them.
                    swprintf(real, 32, L" %g", rb->resval.rreal);
                    text += real;
                }
            }
            acutRelRb(data);
            points.push_back(text);
        }
        acedSSFree(set);
        return points;
    }
};

TEST_F(DefinitionPointsTest, AClassPointReplacesOnlyThePointOfItsClass) {
    SaveDoRevClassPoint(L"<标准>", L"<标准>");
    ASSERT_EQ(PointsOf(kDoRevClassApp),
              std::vector<std::wstring>{L"QDN_BASE: \"<标准>\" \"<标准>\" 0 \"\" \"\" \"\" \"\" \"\" \"\""});
    SaveDoRevClassPoint(L"A", L"T1");
    SaveDoRevClassPoint(L"B", L"T1");
    // Differs from the class saved as A in case alone, so it replaces that point: A with T1 goes
    // and a with T2 stays.
    SaveDoRevClassPoint(L"a", L"T2");
    std::vector<std::wstring> points = PointsOf(kDoRevClassApp);
    // Sorted so that the order of the selection does not matter; by character code the names
    // follow as <, B, a.
    std::sort(points.begin(), points.end());
    const std::wstring empties = L" 0 \"\" \"\" \"\" \"\" \"\" \"\"";
    EXPECT_EQ(points, (std::vector<std::wstring>{L"QDN_BASE: \"<标准>\" \"<标准>\"" + empties,
                                                 L"QDN_BASE: \"B\" \"T1\"" + empties,
                                                 L"QDN_BASE: \"a\" \"T2\"" + empties}))
        << "the other two classes keep their points";
}

TEST_F(DefinitionPointsTest, ATablePointHoldsSizesAtScaleOneAndItsColumns) {
    TableRowParam row;
    row.sTableName = L"T";
    // At scale 2 the sizes 11, 7, 2 and 1 are expected as 5.5, 3.5, 1 and 0.5.
    row.dDrawingScale = 2;
    row.dRowHeight = 11;
    row.dTextHeight = 7;
    row.dTextDist = 2;
    row.dTextOffset = 1;
    row.iHLineColor = 1;
    row.iVLineColor = 2;
    row.iBorderColor = 3;
    row.iTextColor = 4;
    row.sTextStyle = L"standard";
    row.iXLineColor = 5;
    row.iFlagCell = 6;
    row.sFlag = L"01";
    CStringArray titles, fields;
    AcGeDoubleArray widths;
    CUIntArray alignments;
    // With all arrays empty the column count is 0, yet both column markers are still written.
    SaveTableDefinePoint(row, titles, widths, alignments, fields);
    EXPECT_EQ(PointsOf(kTableDefineApp),
              std::vector<std::wstring>{L"QDN_BASE: \"T\" 2 5.5 3.5 1 0.5 1 2 3 4 \"standard\" 4 \"standard\" "
                                        L"\"{BeginColumn}\" 0 \"{EndColumn}\" 5 6 \"01\""});

    // Three titles but two widths: two columns. A scale of 0 counts as 1.
    titles.Add(L"序号");
    titles.Add(L"名称");
    titles.Add(L"数量");
    // Widths are written with four decimals, so 8 becomes 8.0000 and 40.25 becomes 40.2500.
    widths.append(8);
    widths.append(40.25);
    for (const wchar_t* f : {L"[序号]", L"[名称]", L"[数量]"}) fields.Add(f);
    alignments.Add(1);
    alignments.Add(0);
    alignments.Add(1);
    // Dividing by 1 instead of 0 leaves the sizes as they are: 11, 7, 2 and 1. The table name is
    // unchanged, so the point of the first save must be gone.
    row.dDrawingScale = 0;
    SaveTableDefinePoint(row, titles, widths, alignments, fields);
    EXPECT_EQ(PointsOf(kTableDefineApp),
              std::vector<std::wstring>{L"QDN_BASE: \"T\" 1 11 7 2 1 1 2 3 4 \"standard\" 4 \"standard\" "
                                        L"\"{BeginColumn}\" 2 \"序号|8.0000|1|[序号]|1\" \"名称|40.2500|0|[名称]|1\" "
                                        L"\"{EndColumn}\" 5 6 \"01\""});
}

TEST_F(DefinitionPointsTest, TheBaseLayerIsMadeHiddenAndTheCurrentLayerKept) {
    makeLayer(L"WORK");
    // Another layer is made current first, so that a writer switching to QDN_BASE and staying
    // there would show.
    SetSysVarString(L"CLAYER", L"WORK");
    SaveDoRevClassPoint(L"<标准>", L"<标准>");
    CString current;
    GetSysVarString(L"CLAYER", current);
    EXPECT_EQ(std::wstring(current.GetString()), L"WORK");
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(db()->getLayerTable(table, AcDb::kForRead), Acad::eOk);
    AcDbLayerTableRecord* layer = nullptr;
    const Acad::ErrorStatus es = table->getAt(L"QDN_BASE", layer, AcDb::kForRead);
    // Closed before the status is asserted, because a failing assertion leaves the test at once
    // and would leave the table open.
    table->close();
    ASSERT_EQ(es, Acad::eOk);
    EXPECT_TRUE(layer->isOff());
    EXPECT_TRUE(layer->isFrozen());
    layer->close();
    // The point must still be found although its layer is off and frozen, since later saves rely
    // on finding it.
    EXPECT_EQ(PointsOf(kDoRevClassApp).size(), 1u);
}

}  // namespace
