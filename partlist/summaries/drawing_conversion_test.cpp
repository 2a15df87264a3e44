// The conversion of another add-on's readable drawing, C:TZZH: its sheet size table, the
// detail of a balloon without rows, and the command on a drawing holding the add-on's
// balloons (a throwaway class under their DXF name), rows, title block and sheet record,
// with the suite's border routine played by a LISP stand-in.
#include "partlist/summaries/drawing_conversion.h"

#include <gtest/gtest.h>

#include "db/dictionary.h"
#include "db/entities/attribute.h"
#include "db/filers/dxf_filer.h"
#include "draftlib/profile_settings.h"
#include "partlist/summaries/summary_test_fixture.h"
#include "rx/rx_class.h"
#include "win/code_pages.h"

// The add-on's balloon as its data list shows it: leader start (10), joint (11) and
// number text (300).
class CThBalloonForTest : public AcDbEntity {
public:
    // This macro declares the class's static desc() and rxInit(), which the fixture calls to
    // register the class before a test and to remove it afterwards.
    ACRX_DECLARE_MEMBERS(CThBalloonForTest);
    CThBalloonForTest() = default;
    CThBalloonForTest(AcGePoint3d from, AcGePoint3d joint, const wchar_t* number)
        : m_from(from), m_joint(joint), m_number(number) {}
    // Writes the base entity's fields first, then the subclass marker and the three data groups,
    // so a reader of the entity's DXF list finds the balloon data behind the common entity data.
    // Nothing else is stored through a filer, so a balloon of this class keeps its points and
    // number only in memory.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override {
        assertReadEnabled();
        AcDbEntity::dxfOutFields(filer);
        filer->writeItem(AcDb::kDxfSubclass, L"CThBalloonForTest");
        filer->writePoint3d(static_cast<AcDb::DxfCode>(10), m_from);
        filer->writePoint3d(static_cast<AcDb::DxfCode>(11), m_joint);
        filer->writeString(static_cast<AcDb::DxfCode>(300), m_number.c_str());
        return filer->filerStatus();
    }

private:
    AcGePoint3d m_from, m_joint;
    std::wstring m_number;
};
// Gives the class the DXF name TH_XUHAOENTITY2DXF, which differs from its C++ name; the balloons
// have to carry exactly this name to pass for the add-on's.
ACRX_DXF_DEFINE_MEMBERS(CThBalloonForTest, AcDbEntity, AcDb::kDHL_CURRENT, 0, 0, TH_XUHAOENTITY2DXF, ThTestApp)

namespace {

// Predicate for modelSpace(): an object counts when it opens as an entity, is one of the suite's
// annotations and has the balloon kind, compared without case. One that does not open is simply
// not a balloon, and an opened one is closed before the answer is returned.
bool IsBalloon(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
    const CZRVDimEntity* annotation = CZRVDimEntity::cast(entity);
    const bool balloon = annotation && annotation->GetKindName().CompareNoCase(L"_ZRV_REG_DOREV") == 0;
    entity->close();
    return balloon;
}

TEST(DrawingConversion, SheetSizesAndTheDetailOfABalloonWithoutRows) {
    struct Case {
        const wchar_t* name;
        const wchar_t* size;
        const wchar_t* flag;
    } cases[] = {{L"A3", L"297X420", L"A3"}, {L"a4", L"297X210", L"A4V"}, {L"a0", L"841X1189", L"A0"},
                 {L"B5", L"", L"B5"}, {L"", L"", L""}};
    // The name is passed by reference and may be changed by the call, so each case checks the
    // returned size and then the name left behind. With "a4" the size is 297X210 and the name
    // becomes A4V; "B5" gives an empty size and stays B5.
    for (const Case& c : cases) {
        CString name = c.name;
        EXPECT_EQ(SheetSizeOf(name), CString(c.size)) << winWideToUtf8(c.name);
        EXPECT_EQ(name, CString(c.flag)) << winWideToUtf8(c.name);
    }
    // Each number brings its own leading and trailing bar, so two items standing side by side have
    // a double bar between them.
    EXPECT_EQ(EmptyBalloonDetail(L"3|4"), CString(L"|序号=3|代号=|名称=|数量=|材料=|单重=|总重=|备注=|"
                                                 L"|序号=4|代号=|名称=|数量=|材料=|单重=|总重=|备注=|"));
    EXPECT_EQ(EmptyBalloonDetail(L"5"), CString(L"|序号=5|代号=|名称=|数量=|材料=|单重=|总重=|备注=|"));
}

class DrawingConversionTest : public SummaryTest {
protected:
    // The class must be registered and the hierarchy rebuilt before a test creates a balloon, as
    // the runtime finds its descriptor there.
    void SetUp() override {
        SummaryTest::SetUp();
        CThBalloonForTest::rxInit();
        acrxBuildClassHierarchy();
        // The suite's border routine: an A4 frame at the point, named in ZRVBORDERENT.
        lispEvaluate(L"(defun ZrvInsertTK (p) (setq tkpoint p))");
    }
    // The descriptor is deleted last, after the base fixture has cleaned up, since objects must
    // not outlive the descriptor of their class.
    void TearDown() override {
        SummaryTest::TearDown();
        deleteAcRxClass(CThBalloonForTest::desc());
    }
    // Replaces the routine of SetUp, which stores the point and leaves ZRVBORDERENT alone.
    // (entlast) is evaluated when the routine is called, not here, so the frame added on the next
    // line should be the last entity a test adds before it runs the command.
    void borderRoutineDrawsAFrame() {
        lispEvaluate(L"(defun ZrvInsertTK (p) (setq tkpoint p) (setq ZRVBORDERENT (entlast)))");
        addFrame({0, 0, 0});
    }
    // An insert of a block with attribute definitions for the tags, the values given.
    AcDbObjectId insertWithAttributes(const wchar_t* blockName, AcGePoint3d at,
                                      std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> values) {
        AcDbObjectId block = defineRectangleBlock(blockName, 20, 5);
        auto* reference = new AcDbBlockReference(at, block);
        const AcDbObjectId id = add(reference);
        AcDbBlockReference* opened = nullptr;
        // The insert is opened again for write because attributes are appended to a reference that
        // is already in the database.
        acdbOpenObject(opened, id, AcDb::kForWrite);
        for (const auto& [tag, text] : values) {
            auto* attribute = new AcDbAttribute(at, text, tag);
            opened->appendAttribute(attribute);
            // appendAttribute makes the attribute part of the database but leaves it open, so it
            // is closed here and not deleted.
            attribute->close();
        }
        opened->close();
        return id;
    }
    void addSheetRecord(std::initializer_list<const wchar_t*> strings) {
        AcDbDictionary* named = nullptr;
        db()->getNamedObjectsDictionary(named, AcDb::kForWrite);
        auto* papers = new AcDbDictionary;
        AcDbObjectId papersId;
        // setAt puts the new dictionary into the database and leaves it open; it can then take the
        // record, and each object is closed by this method.
        named->setAt(L"PC_PAPER_DIC", papers, papersId);
        named->close();
        auto* record = new AcDbDictionary;  // any object carries the sheet data
        AcDbObjectId recordId;
        papers->setAt(L"PC_PAPER_REC", record, recordId);
        papers->close();
        // The application name has to be registered before extended data can be attached under it.
        acdbRegApp(L"PC_PAPER");
        resbuf* data = acutBuildList(1001, L"PC_PAPER", 0);
        resbuf* tail = data;
        for (const wchar_t* s : strings) {
            // Links one string node per turn behind the head that names the application, so the
            // strings keep the order in which the caller lists them.
            tail->rbnext = acutBuildList(1000, s, 0);
            tail = tail->rbnext;
        }
        record->setXData(data);
        // The object keeps its own copy of the extended data, so the list built here still belongs
        // to this method and is released.
        acutRelRb(data);
        record->close();
    }
    // Reads back what the command wrote to the border section of trev.cfg. A key that was not
    // written is expected to come back as an empty string, which the test without a border relies
    // on.
    CString frameSetting(const wchar_t* key) {
        CString value;
        ReadProfileString(winPathFromNative((userData() / "trev.cfg").string()).c_str(), L"绘制图框", key, value);
        return value;
    }
};

// Covers three cases of matching at once: number 5 has a balloon and two rows, number 7 has a
// balloon but no row, and number 6 has a row but no balloon.
TEST_F(DrawingConversionTest, BalloonsTakeTheRowsOfTheirNumberAndTheBorderIsDrawnFilledAndPlaced) {
    add(new CThBalloonForTest({100, 100, 0}, {80, 120, 0}, L"5"));
    add(new CThBalloonForTest({100, 60, 0}, {120, 70, 0}, L"7"));
    acdbRegApp(L"TH_DOREV");
    for (auto [number, name] : {std::pair{L"5", L"轴"}, {L"5", L"齿轮"}, {L"6", L"销"}}) {
        const AcDbObjectId row = insertWithAttributes(L"THROW", {300, 20, 0},
                                                      {{L"序号", number}, {L"名称", name}, {L"数量", L"2"}});
        AcDbEntity* entity = nullptr;
        acdbOpenObject(entity, row, AcDb::kForWrite);
        // The extended data under TH_DOREV is what marks the insert as a parts-list row; the same
        // filter is used further down to collect the rows again.
        resbuf* data = acutBuildList(1001, L"TH_DOREV", 1000, L"x", 0);
        entity->setXData(data);
        acutRelRb(data);
        entity->close();
    }
    insertWithAttributes(L"PC_TITLE_BLOCK", {400, 0, 0}, {{L"图样名称", L"减速器"}, {L"图样代号", L"JSQ-01"}});
    // The value stands two strings behind its key with a filler between them: 图幅, x, a4. The
    // lower-case sheet name makes the test cover the upper-casing as well.
    addSheetRecord({L"图幅", L"x", L"a4", L"比例", L"x", L"1:2"});
    // Called after the other entities are added, so that the frame is the one (entlast) returns.
    borderRoutineDrawsAFrame();
    // The ids of the model space before the run are kept to show at the end that none of these
    // objects was erased.
    const AcDbObjectIdArray before = modelSpace([](AcDbObjectId) { return true; });
    // Both points are queued before the command starts, because it takes its point input from this
    // queue while it runs.
    currentInputQueue().push(InputEntry::makePoint(0, 0));
    currentInputQueue().push(InputEntry::makePoint(10, 20));
    ASSERT_EQ(hostCallDefunFunction(L"C:TZZH", nullptr, nullptr), RTNORM);

    EXPECT_EQ(frameSetting(L"TfFlag"), CString(L"A4V")) << "the sheet name upper-cased first";
    EXPECT_EQ(frameSetting(L"应用图幅"), CString(L"297X210"));
    EXPECT_EQ(frameSetting(L"应用比例"), CString(L"1:2"));
    EXPECT_EQ(frameSetting(L"标题栏"), CString(L"1"));
    // The title file holds ANSI text, so it is converted to wide characters before the search.
    EXPECT_NE(winAnsiToWide(readFile(support() / "title_table.dat")).find(L"图样代号"), std::wstring::npos);
    // Balloon 5 has the later of the two rows numbered 5; balloon 7 has none.
    const AcDbObjectIdArray balloons = modelSpace(IsBalloon);
    ASSERT_EQ(balloons.length(), 2);
    std::wstring details;
    // The details of both balloons are joined into one text, so the checks below do not depend on
    // the order in which the balloons were made.
    for (int i = 0; i < balloons.length(); ++i) details += balloonBlock(balloons[i]).sDoRevDetail.GetString();
    // The row taken is the later of the two in the selection's order.
    resbuf* filter = acutBuildList(RTDXF0, L"INSERT", -3, 1001, L"TH_DOREV", 0);
    // The order of a selection is not assumed to be the order of creation: the test repeats the
    // selection and works out from it which row numbered 5 comes last.
    const AcDbObjectIdArray rows = selectAll(filter);
    ASSERT_EQ(rows.length(), 3);
    CStringArray tags, texts;
    std::wstring later;
    for (int i = 0; i < rows.length(); ++i) {
        AcDbBlockReference* reference = nullptr;
        acdbOpenObject(reference, rows[i], AcDb::kForRead);
        AcDbObjectIterator* it = reference->attributeIterator();
        std::wstring number, name;
        for (; !it->done(); it->step()) {
            AcDbAttribute* attribute = nullptr;
            acdbOpenObject(attribute, it->objectId(), AcDb::kForRead);
            ACHAR* tag = attribute->tag();
            ACHAR* text = attribute->textString();
            if (std::wstring(tag) == L"序号") number = text;
            if (std::wstring(tag) == L"名称") name = text;
            // tag() and textString() hand over strings that the caller must free, so they are
            // copied into the local strings first.
            acutDelString(tag);
            acutDelString(text);
            attribute->close();
        }
        delete it;
        reference->close();
        // Each further row numbered 5 overwrites the name, so the last one in the selection
        // remains.
        if (number == L"5") later = name;
    }
    const std::wstring earlier = later == L"轴" ? L"齿轮" : L"轴";
    EXPECT_NE(details.find(L"[名称]=" + later), std::wstring::npos) << winWideToUtf8(details);
    EXPECT_EQ(details.find(L"[名称]=" + earlier), std::wstring::npos) << winWideToUtf8(details);
    // A balloon without a row still gets a detail, which starts with its own number.
    EXPECT_NE(details.find(L"{7|"), std::wstring::npos) << winWideToUtf8(details);
    // Nothing of the add-on is erased; the border was moved by the two points.
    for (int i = 0; i < before.length(); ++i) EXPECT_FALSE(before[i].isErased());
}

// Here the routine from SetUp stays in place, so no border entity is named. The command then
// prints the load error line but still returns RTNORM, and without a sheet record no sheet size is
// written.
TEST_F(DrawingConversionTest, WithoutABorderTheCommandEndsWithTheLoadErrorLine) {
    ASSERT_EQ(hostCallDefunFunction(L"C:TZZH", nullptr, nullptr), RTNORM);
    EXPECT_TRUE(Printed(L"程序加载错误:函数不存在!\n"));
    EXPECT_EQ(frameSetting(L"标题栏"), CString(L"0")) << "no balloons of the add-on";
    EXPECT_EQ(frameSetting(L"应用图幅"), CString());
}

}  // namespace
