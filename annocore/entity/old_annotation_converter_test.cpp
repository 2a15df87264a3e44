// The converter of old annotations: a handle that names nothing, old block references
// with one kind's record or two (the first kind in the order wins), a plain block
// reference (kept as an annotation of no kind with its handle and placement, never
// erased), a current annotation copied through its DXF groups and an exploded one through
// its extended data (tolerance frames, datums and welds among them), and the erase flag.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "annocore/commands/datum_placement.h"
#include "annocore/commands/tolerance_placement.h"
#include "annocore/commands/weld_placement.h"
#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/entity/old_annotation_converter.h"
#include "win/code_pages.h"

namespace {

using dimtest::DimEntityTest;

class ConverterTest : public DimEntityTest {
protected:
    void SetUp() override {
        DimEntityTest::SetUp();
        acdbRegApp(L"_ZRV_REG_YINXIAN");
        acdbRegApp(L"_ZRV_REG_DOREV");
        std::ifstream in(std::string(std::getenv("SUITE_SOURCE_DIR")) +
                         "/annocore/entity/testdata/old_annotation_records.lsp");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(text.empty());
        ASSERT_EQ(lispEvaluate(winUtf8ToWide(text)), RTNORM);
        // A reference with a balloon's and a leader's record, and a plain one, turned and
        // scaled.
        ASSERT_EQ(lispEvaluate(L"(entmake (list '(0 . \"INSERT\") '(2 . \"OLDMARK\") '(10 120.0 0.0 0.0)"
                               L" (list -3 (cons \"_ZRV_REG_DOREV\" balloon-fields)"
                               L" (cons \"_ZRV_REG_YINXIAN\" leader-fields))))"
                               L" (setq two-records (entlast))"
                               L" (entmake '((0 . \"INSERT\") (2 . \"OLDMARK\") (10 5.0 6.0 0.0) (41 . 2.0)"
                               L" (42 . 3.0) (43 . 1.0) (50 . 0.5))) (setq plain (entlast))"),
                  RTNORM);
    }
    // The handle of the entity a LISP symbol names.
    static std::wstring Handle(const wchar_t* symbol) {
        return Eval(L"(cdr (assoc 5 (entget " + std::wstring(symbol) + L")))");
    }
    static bool Erased(const wchar_t* symbol) {
        return Eval(L"(if (entget " + std::wstring(symbol) + L") \"no\" \"yes\")") == L"yes";
    }
};

TEST_F(ConverterTest, OldRecordsConvertInTheKindOrderAndEraseOnlyWhenAsked) {
    struct Case {
        const wchar_t* symbol;
        int erase;
        const wchar_t* kind;
        bool erased;
    } cases[] = {
        {L"leader-whole", 0, L"_ZRV_REG_YINXIAN", false},
        {L"leader-extra", 1, L"_ZRV_REG_YINXIAN", true},
        {L"two-records", 1, L"_ZRV_REG_YINXIAN", true},  // the leader comes before the balloon
        {L"balloon-whole", 0, L"_ZRV_REG_DOREV", false},
        {L"leader-short", 1, L"", false},                // no whole record: a plain reference
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::wstring(c.symbol));
        const std::wstring handle = Handle(c.symbol);
        auto entity = std::make_unique<CZRVDimEntity>();
        ConvertOldAnnotation(entity.get(), handle.c_str(), c.erase);
        EXPECT_EQ(std::wstring(entity->GetKindName()), c.kind);
        EXPECT_EQ(std::wstring(entity->GetHandleText()), *c.kind ? L"0" : handle);
        EXPECT_EQ(Erased(c.symbol), c.erased);
    }
    YinXianParam leader;
    auto entity = std::make_unique<CZRVDimEntity>();
    ConvertOldAnnotation(entity.get(), Handle(L"leader-whole").c_str(), 0);
    entity->GetYinXianParam(leader);
    EXPECT_EQ(std::wstring(leader.sDim1), L"M10");
    EXPECT_EQ(entity->GetPosition(), AcGePoint3d(10, 0, 0)) << "the position is the record's first point";
}

TEST_F(ConverterTest, PlainReferenceKeepsItsHandleAndPlacementAndAnUnknownHandleNothing) {
    auto entity = std::make_unique<CZRVDimEntity>();
    ConvertOldAnnotation(entity.get(), Handle(L"plain").c_str(), 1);
    EXPECT_EQ(std::wstring(entity->GetKindName()), L"");
    EXPECT_EQ(std::wstring(entity->GetHandleText()), Handle(L"plain"));
    EXPECT_EQ(entity->GetPosition(), AcGePoint3d(5, 6, 0));
    EXPECT_DOUBLE_EQ(entity->GetRotation(), 0.5);
    EXPECT_DOUBLE_EQ(entity->GetScales().sy, 3.0);
    EXPECT_FALSE(Erased(L"plain")) << "never erased";

    auto nothing = std::make_unique<CZRVDimEntity>();
    ConvertOldAnnotation(nothing.get(), L"FFFFFF", 1);
    EXPECT_EQ(std::wstring(nothing->GetKindName()), L"");
    EXPECT_EQ(std::wstring(nothing->GetHandleText()), L"0");
}

TEST_F(ConverterTest, CurrentAnnotationIsCopiedThroughItsDxfGroups) {
    SuoYinParam p;
    p.sDim1 = L"3";
    p.dTxtHeight = 3.5;
    p.dLengthD = 10;
    p.dDrawingScale = 1;
    p.ptBase0 = {10, 20, 0};
    p.ptBase1 = {15, 20, 0};
    auto* current = new CZRVDimEntity;
    current->SetSuoYinParam(p);
    AppendToModel(current);
    ASSERT_EQ(Eval(L"(progn (setq current (entlast)) \"\")"), L"");
    auto entity = std::make_unique<CZRVDimEntity>();
    ConvertOldAnnotation(entity.get(), Handle(L"current").c_str(), 1);
    EXPECT_EQ(std::wstring(entity->GetKindName()), L"_ZRV_REG_SUOYIN");
    SuoYinParam copied;
    entity->GetSuoYinParam(copied);
    EXPECT_EQ(std::wstring(copied.sDim1), L"3");
    EXPECT_EQ(copied.ptBase1, AcGePoint3d(15, 20, 0));
    EXPECT_TRUE(Erased(L"current"));
}

// Tolerance frames, datums and welds come before the leader and the markers in the order;
// each converts as its own kind from a current annotation (kept without the erase flag)
// and from the block reference its explode makes (erased with the flag).
TEST_F(ConverterTest, TolerancesDatumsAndWeldsConvertAsTheirKinds) {
    XingWeiGongChaParam frame = XingWeiGongChaDefaults(1.0);
    frame.ptBase0 = {0, 0, 0};
    frame.ptBase1 = {0, 10, 0};
    frame.ptBase2 = {40, 30, 0};
    JiZhunParam datum = JiZhunDefaults(1.0, true);
    datum.ptBase0 = {100, 0, 0};
    datum.ptBase1 = {100, 10, 0};
    HanJieParam weld = HanJieDefaults(1.0);
    weld.ptBase0 = {200, 0, 0};
    weld.ptBase1 = {220, 20, 0};
    weld.ptBase2 = {240, 20, 0};
    weld.ptBase3 = {210, 10, 0};
    weld.sMarkG0 = L"6";
    struct Case {
        const wchar_t* kind;
        std::function<void(CZRVDimEntity&)> set;
    } cases[] = {
        {L"_ZRV_REG_XINGWEIGONGCHA", [&](CZRVDimEntity& e) { e.SetXingWeiGongChaParam(frame); }},
        {L"_ZRV_REG_JIZHUN", [&](CZRVDimEntity& e) { e.SetJiZhunParam(datum); }},
        {L"_ZRV_REG_HANJIE", [&](CZRVDimEntity& e) { e.SetHanJieParam(weld); }},
    };
    std::unique_ptr<CZRVDimEntity> fromReference;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::wstring(c.kind));
        auto* current = new CZRVDimEntity;
        c.set(*current);
        const AcDbObjectId currentId = AppendToModel(current);
        ASSERT_EQ(Eval(L"(progn (setq current (entlast)) \"\")"), L"");
        auto entity = std::make_unique<CZRVDimEntity>();
        ConvertOldAnnotation(entity.get(), Handle(L"current").c_str(), 0);
        EXPECT_EQ(std::wstring(entity->GetKindName()), c.kind);
        EXPECT_FALSE(Erased(L"current"));

        CZRVDimEntity* opened = nullptr;
        ASSERT_EQ(acdbOpenObject(opened, currentId, AcDb::kForRead), Acad::eOk);
        const AcDbObjectId referenceId = opened->AppendBlockReference(acdbHostApplicationServices()->workingDatabase());
        opened->close();
        ASSERT_FALSE(referenceId.isNull());
        ASSERT_EQ(Eval(L"(progn (setq exploded (entlast)) \"\")"), L"");
        fromReference = std::make_unique<CZRVDimEntity>();
        ConvertOldAnnotation(fromReference.get(), Handle(L"exploded").c_str(), 1);
        EXPECT_EQ(std::wstring(fromReference->GetKindName()), c.kind);
        EXPECT_EQ(std::wstring(fromReference->GetHandleText()), L"0");
        EXPECT_TRUE(Erased(L"exploded"));
    }
    // The exploded weld's values come through its extended data (items 1 to 45).
    HanJieParam back;
    fromReference->GetHanJieParam(back);
    EXPECT_EQ(std::wstring(back.sMarkG0), L"6");
    EXPECT_EQ(back.ptBase3, AcGePoint3d(210, 10, 0));
}

}  // namespace
