// Recognition of a drawn table in the working drawing: lines, texts and multiline texts
// in model space and inside a block reference with a nested block and an attribute,
// their control and format codes cleaned; the entities of the window handed back; the
// three refusals; object snap and the view as they were on every way out after the
// window; C:TestGetTableData's print.
#include "partlist/extraction/table_recognition.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/sysvars.h"
#include "db/entities/attribute.h"
#include "db/entities/block_reference.h"
#include "db/entities/line.h"
#include "db/entities/mtext.h"
#include "db/entities/text.h"
#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "partlist/frame/text_list_testing.h"
#include "win/code_pages.h"

namespace {

using Texts = std::vector<std::wstring>;

AcDbMText* MText(const AcGePoint3d& at, const wchar_t* contents) {
    auto* text = new AcDbMText();
    text->setLocation(at);
    text->setContents(contents);
    return text;
}

class TableRecognitionTest : public DialogCommandTest {
protected:
    // Three rows and three columns between x 100, 120, 160, 180 and y 130, 120, 110, 100.
    // Model space holds the lines x 100, x 120, y 130, y 100 and the texts of the top two
    // rows but one; block "TableSide" (inserted at 100,100) the lines x 160, x 180, a
    // nested "TableMiddle" (at 0,10) with the lines y 110, y 120 and the text 45%%d, the
    // bottom row's first two texts, and the reference carries the third as an attribute.
    struct Drawn {
        AcDbObjectId side, outside;
        std::vector<AcDbObjectId> inside;
    };
    Drawn DrawTable() {
        Drawn d;
        for (auto [from, to] : {std::pair<AcGePoint3d, AcGePoint3d>{{100, 100, 0}, {100, 130, 0}},
                                {{120, 100, 0}, {120, 130, 0}},
                                {{100, 130, 0}, {180, 130, 0}},
                                {{100, 100, 0}, {180, 100, 0}}})
            d.inside.push_back(addLine(from, to));
        d.inside.push_back(add(new AcDbText({102, 122, 0}, L"序号")));
        d.inside.push_back(add(MText({122, 128, 0}, L"{\\fSimSun;名称}")));
        d.inside.push_back(add(new AcDbText({162, 122, 0}, L"数量")));
        d.inside.push_back(add(new AcDbText({102, 112, 0}, L"1")));
        d.inside.push_back(add(new AcDbText({122, 112, 0}, L"轴%%c30")));
        const AcDbObjectId middle = defineBlock(L"TableMiddle", {new AcDbLine({0, 0, 0}, {80, 0, 0}),
                                                                 new AcDbLine({0, 10, 0}, {80, 10, 0}),
                                                                 new AcDbText({62, 2, 0}, L"45%%d")});
        const AcDbObjectId side =
            defineBlock(L"TableSide", {new AcDbLine({60, 0, 0}, {60, 30, 0}), new AcDbLine({80, 0, 0}, {80, 30, 0}),
                                       new AcDbBlockReference({0, 10, 0}, middle), new AcDbText({2, 2, 0}, L"2"),
                                       MText({22, 8, 0}, L"\\S1^2;")});
        d.side = insertBlock(side, {100, 100, 0});
        AcDbBlockReference* reference = nullptr;
        acdbOpenObject(reference, d.side, AcDb::kForWrite);
        auto* attribute = new AcDbAttribute({162, 102, 0}, L"%%p0.1", L"TOL");
        reference->appendAttribute(attribute);
        attribute->close();
        reference->close();
        d.inside.push_back(d.side);
        d.outside = add(new AcDbText({300, 300, 0}, L"外面"));
        return d;
    }
    static void Window(double x1, double y1, double x2, double y2) {
        currentInputQueue().push(InputEntry::makePoint(x1, y1));
        currentInputQueue().push(InputEntry::makePoint(x2, y2));
    }
    struct View {
        double centre[3] = {}, size = 0;
    };
    static View CurrentView() {
        View v;
        hostGetVarPoint(L"VIEWCTR", v.centre);
        v.size = hostGetVarReal(L"VIEWSIZE");
        return v;
    }
    static void ExpectView(const View& before) {
        const View after = CurrentView();
        EXPECT_NEAR(after.size, before.size, 1e-6);
        EXPECT_NEAR(after.centre[0], before.centre[0], 1e-6);
        EXPECT_NEAR(after.centre[1], before.centre[1], 1e-6);
    }
};

TEST_F(TableRecognitionTest, ReadsTheTableOfTheDrawingAndItsNestedBlocks) {
    const Drawn drawn = DrawTable();
    hostSetVarInt(L"OSMODE", 37);
    const View before = CurrentView();
    Window(95, 135, 185, 95);
    CStringArray rows;
    AcDbObjectIdArray ids;
    ASSERT_EQ(RecognizeTableInWindow(rows, ids), 3) << winWideToUtf8(currentTranscript().text());
    EXPECT_EQ(TextsOf(rows), (Texts{L"序号| 名称 |数量", L"1|轴φ30|45°", L"2|1^2|±0.1"}));
    EXPECT_EQ(ids.length(), static_cast<int>(drawn.inside.size()));
    for (AcDbObjectId id : drawn.inside) EXPECT_TRUE(ids.contains(id));
    EXPECT_FALSE(ids.contains(drawn.outside));
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 37);
    ExpectView(before);
}

TEST_F(TableRecognitionTest, RefusalsAlertAndPutSnapAndViewBack) {
    struct Case {
        const char* name;
        std::function<void(double)> draw;  // at x offset
        const wchar_t* alert;
    };
    const Case cases[] = {
        {"an empty window", [](double x) { add(new AcDbText({x + 10, 10, 0}, L"孤字")); }, L"表格不符合要求或无任何数据。"},
        {"rows without columns",
         [](double x) {
             addLine({x, 0, 0}, {x + 50, 0, 0});
             addLine({x, 10, 0}, {x + 50, 10, 0});
         },
         L"表格不规范或选择区域范围没有全部包含表格线和文字。"},
        {"more than a thousand rows",
         [](double x) {
             for (int i = 0; i <= 1001; ++i) addLine({x, i * 0.01, 0}, {x + 50, i * 0.01, 0});
             addLine({x, 0, 0}, {x, 10.01, 0});
             addLine({x + 50, 0, 0}, {x + 50, 10.01, 0});
         },
         L"表格总行数超过一千。"},
    };
    double x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        x += 1000;
        c.draw(x);
        hostSetVarInt(L"OSMODE", 5);
        const View before = CurrentView();
        currentTranscript().clear();
        Window(x - 1, 20, x + 60, -1);
        CStringArray rows;
        AcDbObjectIdArray ids;
        EXPECT_EQ(RecognizeTableInWindow(rows, ids), 0);
        EXPECT_TRUE(Printed(c.alert)) << winWideToUtf8(currentTranscript().text());
        EXPECT_EQ(rows.GetSize(), 0);
        EXPECT_EQ(hostGetVarInt(L"OSMODE"), 5);
        ExpectView(before);
    }
}

TEST_F(TableRecognitionTest, ACancelledWindowReadsNothingAndAlertsNothing) {
    DrawTable();
    currentInputQueue().push(InputEntry::makePoint(95, 135));
    currentInputQueue().push(InputEntry::makeCancel());
    CStringArray rows;
    AcDbObjectIdArray ids;
    EXPECT_EQ(RecognizeTableInWindow(rows, ids), 0);
    EXPECT_FALSE(Printed(L"表格"));
}

TEST_F(TableRecognitionTest, TheTestCommandPrintsTheRows) {
    DrawTable();
    Window(95, 135, 185, 95);
    lispEvaluate(L"(c:TestGetTableData)");
    EXPECT_TRUE(Printed(L"\nayTxt=3\n序号| 名称 |数量\n1|轴φ30|45°\n2|1^2|±0.1")) << winWideToUtf8(currentTranscript().text());
}

}  // namespace
