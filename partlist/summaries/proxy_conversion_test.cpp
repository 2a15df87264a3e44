// The conversion of another add-on's drawing of proxies, C:TZZH1: the scale text and sheet
// sizes, and the command on proxies whose graphics are the add-on's sheet frame, title
// block, parts-list row, balloon and a member number beside it, with the suite's border
// routine played by a LISP stand-in and the drafting module unloaded (so that the title
// values stay in title_table.dat for the check).
#include "partlist/summaries/proxy_conversion.h"

#include <gtest/gtest.h>

#include "db/entities/mtext.h"
#include "db/entities/polyline.h"
#include "db/entities/proxy_entity.h"
#include "ed/document.h"
#include "gi/geometry.h"
#include "rx/rx_class.h"
#include "db/entities/text.h"
#include "draftlib/profile_settings.h"
#include "partlist/summaries/summary_test_fixture.h"
#include "rx/dynamic_linker.h"
#include "win/code_pages.h"

// The other add-on's sheet frame while its application is loaded: two rectangles and a
// triangle, drawn as polylines (its proxy graphics once the application is gone).
class CThFrameForTest : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(CThFrameForTest);

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override {
        // The first point is repeated as the fifth, because FrameTest looks for polylines of five
        // vertices. The corner it should find is (40, 30), the smallest in both x and y.
        const AcGePoint3d outer[] = {{40, 30, 0}, {460, 30, 0}, {460, 327, 0}, {40, 327, 0}, {40, 30, 0}};
        const AcGePoint3d inner[] = {{45, 35, 0}, {455, 35, 0}, {455, 322, 0}, {45, 322, 0}, {45, 35, 0}};
        const AcGePoint3d mark[] = {{50, 40, 0}, {60, 40, 0}, {50, 50, 0}};
        mode->geometry().polyline(5, outer);
        mode->geometry().polyline(5, inner);
        mode->geometry().polyline(3, mark);
        // kTrue says that the drawing is complete here and needs no viewport-dependent part.
        return Adesk::kTrue;
    }
};
// The proxy flags are the same as those given to the proxies built directly in the other tests.
ACRX_DXF_DEFINE_MEMBERS(CThFrameForTest, AcDbEntity, AcDb::kDHL_CURRENT, 0, 1 | 32 | 128, TH_FRAME, ThTestApp)

namespace {

TEST(ProxyConversion, ScaleTextsAndSheetSizes) {
    struct Case {
        double scale;
        const wchar_t* text;
    } cases[] = {{2, L"1:2"}, {0.5, L"2:1"}, {1.5, L"1:1.5"}, {1, L"1:1"}, {0.4, L"2.5:1"}, {10, L"1:10"}};
    for (const Case& c : cases) EXPECT_EQ(ScaleText(c.scale), CString(c.text)) << c.scale;
    EXPECT_EQ(ProxySheetSize(L"A3"), CString(L"297X420"));
    EXPECT_EQ(ProxySheetSize(L"a3"), CString(L"297X420")) << "upper-cased first";
    EXPECT_EQ(ProxySheetSize(L"A4"), CString(L"210X297"));
    EXPECT_EQ(ProxySheetSize(L"B5"), CString());
}

// The closed flag is not set, so a rectangle has to repeat its first point to count five vertices.
// The caller takes over the new entity, as with the two helpers below.
AcDbPolyline* Polyline(std::initializer_list<AcGePoint2d> points) {
    auto* polyline = new AcDbPolyline;
    unsigned i = 0;
    for (const AcGePoint2d& p : points) polyline->addVertexAt(i++, p);
    return polyline;
}

AcDbText* Text(AcGePoint3d at, const wchar_t* text) { return new AcDbText(at, text, AcDbObjectId::kNull, 2.5); }

AcDbMText* MText(AcGePoint3d at, const wchar_t* text) {
    auto* mtext = new AcDbMText;
    mtext->setLocation(at);
    mtext->setTextHeight(2.5);
    mtext->setContents(text);
    return mtext;
}

class ProxyConversionTest : public SummaryTest {
protected:
    // The order of the pieces matters: ReadBalloon treats the first polyline differently from the
    // later ones, and the title texts are listed in piece order.
    AcDbObjectId proxy(std::initializer_list<AcDbEntity*> pieces) {
        auto* entity = new AcDbProxyEntity;
        entity->hostSetOriginal(L"THThing", L"TH_THING", L"TH add-on", 1 | 32 | 128);
        AcDbVoidPtrArray graphics;
        for (AcDbEntity* piece : pieces) graphics.append(piece);
        entity->hostSetGraphics(graphics);
        return add(entity);
    }
    CString setting(const wchar_t* file, const wchar_t* section, const wchar_t* key) {
        CString value;
        // The result is not checked, so a key that was never written shows up as an empty string.
        ReadProfileString(winPathFromNative((userData() / file).string()).c_str(), section, key, value);
        return value;
    }
};

TEST_F(ProxyConversionTest, TheProxiesGiveBorderTitleBalloonsAndTheirRows) {
    const CString settings = winPathFromNative((userData() / "ZRVKavel.ini").string()).c_str();
    // Half the width of 180 drawn below, which makes the scale 2.
    WriteProfileString(settings, L"ChangeEnt", L"BtlLength", L"90");
    WriteProfileString(settings, L"ChangeEnt", L"0", L"图幅|60,10|90,0");
    // Has two parts where three are needed. It must be reported without ending the reading, or the
    // field under key 2 would be lost.
    WriteProfileString(settings, L"ChangeEnt", L"1", L"坏|1,2");
    WriteProfileString(settings, L"ChangeEnt", L"2", L"图样名称|0,15|30,10");
    ASSERT_EQ(acedArxUnload(L"draftcmd24.arx"), RTNORM);
    // Keeps the insertion point in a global variable, where the test can read it after the
    // command.
    lispEvaluate(L"(defun ZrvInsertTK (p) (setq tkpoint p))");

    // The sheet frame: two rectangles and a triangle.
    const AcDbObjectId frame =
        proxy({Polyline({{10, 10}, {430, 10}, {430, 307}, {10, 307}, {10, 10}}),
               Polyline({{15, 15}, {425, 15}, {425, 302}, {15, 302}, {15, 15}}), Polyline({{20, 20}, {30, 20}, {20, 30}})});
    // The title block: 180 wide (twice the nominal width), cells found from its lines.
    std::vector<AcDbEntity*> title;
    // Level 20 comes twice, so the merging of lines at equal heights is exercised too.
    for (double y : {10.0, 20.0, 30.0, 40.0, 20.0}) title.push_back(new AcDbLine({250, y, 0}, {430, y, 0}));
    // With the five horizontal lines this makes nine pieces. Slanted lines, which are neither
    // levels nor columns, fill up to 48, and the two texts bring the block to 50, the least that
    // is read as a title block.
    for (double x : {250.0, 310.0, 370.0, 430.0}) title.push_back(new AcDbLine({x, 10, 0}, {x, 40, 0}));
    while (title.size() < 48) title.push_back(new AcDbLine({260, 12, 0}, {262, 14, 0}));
    // Inside the first field, which at scale 2 spans x 370 to 430 and y 10 to 30.
    title.push_back(Text({400, 20, 0}, L"A3"));
    // The field of key 2 spans x 250 to 310 and y 30 to 40. An MTEXT is located by its top left
    // corner, so the baseline of the exploded text lies lower than 36 and still has to be above
    // 30.
    title.push_back(MText({280, 36, 0}, L"减速器"));
    auto* titleProxy = new AcDbProxyEntity;
    titleProxy->hostSetOriginal(L"THThing", L"TH_THING", L"TH add-on", 1 | 32 | 128);
    AcDbVoidPtrArray titleGraphics;
    for (AcDbEntity* piece : title) titleGraphics.append(piece);
    titleProxy->hostSetGraphics(titleGraphics);
    add(titleProxy);
    // A parts-list row: nine column boundaries, two levels, three cells.
    std::vector<AcDbEntity*> row;
    // Nine boundaries from 500 to 580, ten apart. With the two levels and three texts the row has
    // 14 pieces, within the range read as a row.
    for (int c = 0; c < 9; ++c) row.push_back(Polyline({{500.0 + 10 * c, 100}, {500.0 + 10 * c, 107}}));
    row.push_back(Polyline({{500, 100}, {580, 100}}));
    row.push_back(Polyline({{500, 107}, {580, 107}}));
    // The x values 503, 523 and 533 fall into cells 0, 2 and 3: number, name and quantity.
    row.push_back(Text({503, 102, 0}, L"3"));
    row.push_back(Text({523, 102, 0}, L"轴"));
    row.push_back(Text({533, 102, 0}, L"2"));
    auto* rowProxy = new AcDbProxyEntity;
    rowProxy->hostSetOriginal(L"THThing", L"TH_THING", L"TH add-on", 1 | 32 | 128);
    AcDbVoidPtrArray rowGraphics;
    for (AcDbEntity* piece : row) rowGraphics.append(piece);
    rowProxy->hostSetGraphics(rowGraphics);
    add(rowProxy);
    // A balloon 3 (underline and leader meeting at its left end) and the member 4 beside it.
    proxy({MText({602, 204, 0}, L"3"), Polyline({{600, 200}, {610, 200}}), Polyline({{590, 180}, {600, 200}})});
    // Three vertices and then two make this a member and not a balloon. Its text lies 12 to the
    // right at the same height, so the distance in x is the larger one.
    proxy({MText({614, 204, 0}, L"4"), Polyline({{610, 200}, {620, 200}, {620, 201}}), Polyline({{620, 201}, {621, 201}})});
    // Two pieces: neither read nor erased.
    const AcDbObjectId small = proxy({new AcDbLine({0, 0, 0}, {1, 1, 0}), new AcDbLine({1, 1, 0}, {2, 0, 0})});

    ASSERT_EQ(hostCallDefunFunction(L"C:TZZH1", nullptr, nullptr), RTNORM);
    EXPECT_TRUE(Printed(L"\n 标题栏点定义数据错误：坏|1,2"));
    // 180 / 90 = 2, written as 1:2.
    EXPECT_EQ(setting(L"trev.cfg", L"绘制图框", L"应用比例"), CString(L"1:2"));
    EXPECT_EQ(setting(L"trev.cfg", L"绘制图框", L"应用图幅"), CString(L"297X420"));
    resbuf* point = nullptr;
    lispEvaluate(L"tkpoint", &point);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(AcGePoint3d(point->resval.rpoint[0], point->resval.rpoint[1], 0), AcGePoint3d(10, 10, 0))
        << "the border goes to the frame's lowest-left corner";
    acutRelRb(point);
    // The entries follow the pieces, A3 before 减速器, and the malformed field has none.
    EXPECT_EQ(winAnsiToWide(readFile(support() / "title_table.dat")),
              L"名称           内容\r\n图幅\r\nA3\r\n图样名称\r\n减速器\r\n");
    EXPECT_TRUE(Printed(L"程序加载错误:函数不存在!\n")) << "no title fill without the drafting module";
    EXPECT_TRUE(frame.isErased());
    EXPECT_FALSE(small.isErased());
    // One balloon with its member, carrying row 3's values.
    std::wstring balloons;
    for (AcDbObjectId id : modelSpace([](AcDbObjectId) { return true; })) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        if (const CZRVDimEntity* annotation = CZRVDimEntity::cast(entity))
            if (annotation->GetKindName().CompareNoCase(L"_ZRV_REG_DOREV") == 0)
                balloons += balloonBlock(id).sDoRevDetail.GetString();
        entity->close();
    }
    EXPECT_NE(balloons.find(L"{3|"), std::wstring::npos) << winWideToUtf8(balloons);
    // The name comes from row 3. Number 4 has no row and adds nothing, and the fallback text is
    // not used because one row was found.
    EXPECT_NE(balloons.find(L"轴"), std::wstring::npos) << winWideToUtf8(balloons);
    // A balloon without members would have written 1, so the 0 also shows that member 4 was
    // joined.
    EXPECT_EQ(setting(L"ZRVKavel.ini", L"DimDoRev", L"iArray"), CString(L"0")) << "the member lies beside it";
    // This equals the default, so it does not prove the joining by itself; it shows that the
    // member was not taken to lie on the left.
    EXPECT_EQ(setting(L"ZRVKavel.ini", L"DimDoRev", L"iOrder"), CString(L"0"));
}

TEST_F(ProxyConversionTest, AFrameOfAClassThatIsGoneIsRecognisedFromItsSavedGraphics) {
    // Drawn while the class is there, saved, and read again without it: a proxy.
    CThFrameForTest::rxInit();
    acrxBuildClassHierarchy();
    add(new CThFrameForTest);
    const std::wstring saved = winPathFromNative((installCopy / "th_frame.dwg").string());
    ASSERT_EQ(db()->saveAs(saved.c_str()), Acad::eOk);
    // The documents have to go before the class is deleted, because the open drawing still holds
    // an object of it.
    acDocManager->destroyAllDocuments();
    // With the class gone, reading the file below turns its object into a proxy that draws from
    // the saved graphics.
    deleteAcRxClass(CThFrameForTest::desc());
    AcApDocument* document = acDocManager->createDocument(L"Without.dwg");
    ASSERT_EQ(document->database()->readDwgFile(saved.c_str()), Acad::eOk);
    const AcDbObjectIdArray proxies = modelSpace([](AcDbObjectId id) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
        const bool proxy = entity->isKindOf(AcDbProxyEntity::desc());
        entity->close();
        return proxy;
    });
    ASSERT_EQ(proxies.length(), 1);

    // The command does nothing without this key. The number itself has no effect here, as there is
    // no title block to measure.
    WriteProfileString(winPathFromNative((userData() / "ZRVKavel.ini").string()).c_str(), L"ChangeEnt", L"BtlLength",
                       L"180");
    lispEvaluate(L"(setq zidur_scale 1.0)");
    lispEvaluate(L"(defun ZrvInsertTK (p) (setq tkpoint p))");
    ASSERT_EQ(hostCallDefunFunction(L"C:TZZH1", nullptr, nullptr), RTNORM);
    resbuf* point = nullptr;
    lispEvaluate(L"tkpoint", &point);
    ASSERT_NE(point, nullptr);
    // The lower left corner of the outer rectangle, so the saved graphics exploded into polylines
    // with their vertices intact.
    EXPECT_EQ(AcGePoint3d(point->resval.rpoint[0], point->resval.rpoint[1], 0), AcGePoint3d(40, 30, 0));
    acutRelRb(point);
    EXPECT_TRUE(proxies[0].isErased());
}

TEST_F(ProxyConversionTest, WithoutATitleLayoutNothingChanges) {
    // Three pieces are enough for erasing, so the proxy survives only because the command stops
    // before it selects anything.
    const AcDbObjectId frame = proxy({new AcDbLine({0, 0, 0}, {1, 1, 0}), new AcDbLine({1, 1, 0}, {2, 0, 0}),
                                      new AcDbLine({2, 0, 0}, {3, 1, 0})});
    ASSERT_EQ(hostCallDefunFunction(L"C:TZZH1", nullptr, nullptr), RTNORM);
    EXPECT_FALSE(frame.isErased());
    // Empty because the scale is not written either when the layout is missing.
    EXPECT_EQ(setting(L"trev.cfg", L"绘制图框", L"应用比例"), CString());
}

}  // namespace
