// Exploded annotations of the roughness and callout kinds come back through the converter
// of old annotations: EXPLODE through the host turns each into a block reference with its
// old record, the converter makes a new annotation from the reference, and the new one's
// groups after its kind name equal the original's. A reference whose roughness record ends
// after the first gap height, as earlier explodes wrote it, converts as roughness before
// the leader record it also carries.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "annocore/commands/chamfer_placement.h"
#include "annocore/commands/detail_label_placement.h"
#include "annocore/commands/roughness_placement.h"
#include "annocore/commands/taper_placement.h"
#include "annocore/commands/thread_placement.h"
#include "annocore/commands/view_arrow_placement.h"
#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/entity/kind_old_records.h"
#include "annocore/entity/old_annotation_converter.h"
#include "annocore/entity/old_annotation_records.h"
#include "annocore/kinds/roughness_record.h"
#include "db/entities/block_reference.h"
#include "draftlib/resbuf_chain.h"
#include "win/code_pages.h"

namespace {

using dimtest::DimEntityTest;

// The groups after an entity's kind name, one line each.
std::string KindGroups(const ads_name entity) {
    resbuf* data = acdbEntGet(entity);
    std::string text;
    const resbuf* kind = FindResbuf(data, 1);
    for (const resbuf* item = kind ? kind->rbnext : nullptr; item; item = item->rbnext) {
        char line[256];
        if (item->restype == 1) text += "1 " + winWideToUtf8(item->resval.rstring) + "\n";
        else if (item->restype == 70) std::snprintf(line, sizeof line, "70 %d\n", item->resval.rint), text += line;
        else if (item->restype == 40) std::snprintf(line, sizeof line, "40 %.12g\n", item->resval.rreal), text += line;
        else if (item->restype == 11)
            std::snprintf(line, sizeof line, "11 %.12g %.12g %.12g\n", item->resval.rpoint[0], item->resval.rpoint[1],
                          item->resval.rpoint[2]),
                text += line;
        else text += "? " + std::to_string(item->restype) + "\n";
    }
    acutRelRb(data);
    return text;
}

class RoundTripTest : public DimEntityTest {
protected:
    static std::wstring HandleOf(const ads_name entity) {
        resbuf* data = acdbEntGet(entity);
        const std::wstring handle = FindResbuf(data, 5)->resval.rstring;
        acutRelRb(data);
        return handle;
    }
};

CuCaoDuParam Roughness() {
    CuCaoDuParam p = RoughnessDefaults(L"CuCaoDu", 1.0);
    p.sValue = L"Ra 3.2";
    p.sPara1 = L"磨</P>抛光";
    p.iFaceType = 1;
    p.ptFaceStart.set(30, 0, 0);
    p.ptFaceEnd.set(20, 10, 0);
    p.ptFaceCenter.set(20, 0, 0);
    p.dTxtHeight4 = 0.5;
    return p;
}

}  // namespace

TEST_F(RoundTripTest, ExplodedRoughnessAndCalloutsConvertBackToTheirGroups) {
    const AcGePoint3d at(30, 0, 0), towards(50, 20, 0);
    const struct Case {
        const wchar_t* kind;
        std::function<void(CZRVDimEntity&)> make;
    } cases[] = {
        {L"_ZRV_REG_CUCAODO",
         [&](CZRVDimEntity& e) {
             e.SetCuCaoDuParam(Roughness());
             e.SetCuCaoDuPoints(at, AcGeVector3d(0, 1, 0), 0);
         }},
        {L"_ZRV_REG_CUCAODO_V2",
         [&](CZRVDimEntity& e) {
             CuCaoDuV2Param p;
             static_cast<CuCaoDuParam&>(p) = Roughness();
             e.SetCuCaoDuV2Param(p);
             e.SetCuCaoDuV2Points(at, AcGeVector3d(0, 1, 0), 1);
         }},
        {L"_ZRV_REG_DAOJIAO",
         [&](CZRVDimEntity& e) {
             DaoJiaoParam p = ChamferDefaults(1.0);
             p.sLength = L"2";
             p.sAngle = L"45";
             p.ptFaceEnd.set(10, 10, 0);
             e.SetDaoJiaoParam(p);
             e.SetDaoJiaoPoints(at, towards);
         }},
        {L"_ZRV_REG_FANGDA",
         [&](CZRVDimEntity& e) {
             FangDaParam p = DetailLabelDefaults(1.0, false);
             p.sText = L"I";
             p.sScale = L"2:1";
             e.SetFangDaParam(p);
             e.SetFangDaPoints(at, towards);
         }},
        {L"_ZRV_REG_XIANGSHITU",
         [&](CZRVDimEntity& e) {
             XiangShiTuParam p = ViewArrowDefaults(1.0, false);
             p.sText = L"A";
             p.ptBase0 = at;
             e.SetXiangShiTuParam(p);
             e.SetXiangShiTuPoints(at, towards);
         }},
        {L"_ZRV_REG_LUOWEN",
         [&](CZRVDimEntity& e) {
             LuoWenParam p = ThreadDefaults(1.0, false);
             p.sDim = L"M10-6H";
             p.iType = 1;
             p.ptBase0 = at;
             e.SetLuoWenParam(p);
             e.SetLuoWenPoints(at, towards);
         }},
        {L"_ZRV_REG_ZHUIXIEDU",
         [&](CZRVDimEntity& e) {
             ZhuiDuParam p = TaperDefaults(1.0);
             p.sDim1 = L"1:5";
             e.SetZhuiDuParam(p);
             e.SetZhuiDuPoints(at, towards);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(winWideToUtf8(c.kind));
        auto* original = new CZRVDimEntity;
        c.make(*original);
        ads_name name;
        acdbGetAdsName(name, AppendToModel(original));
        const std::string groups = KindGroups(name);
        ASSERT_FALSE(groups.empty());

        ASSERT_EQ(Eval(L"(progn (command \"_.EXPLODE\" (entlast) \"\") (setq exploded (entlast)) \"\")"), L"");
        ads_name reference;
        ASSERT_EQ(acdbEntLast(reference), RTNORM);
        resbuf* type = acdbEntGet(reference);
        ASSERT_EQ(std::wstring(FindResbuf(type, 0)->resval.rstring), L"INSERT");
        acutRelRb(type);

        auto converted = std::make_unique<CZRVDimEntity>();
        ConvertOldAnnotation(converted.get(), HandleOf(reference).c_str(), 1);
        EXPECT_EQ(std::wstring(converted->GetKindName()), c.kind);
        EXPECT_EQ(Eval(L"(if (entget exploded) \"kept\" \"erased\")"), L"erased");
        ads_name back;
        acdbGetAdsName(back, AppendToModel(converted.release()));
        EXPECT_EQ(KindGroups(back), groups);
    }
}

TEST_F(RoundTripTest, ARoughnessRecordEndingAfterTheFirstGapHeightConvertsBeforeALeaderRecord) {
    acdbRegApp(L"_ZRV_REG_CUCAODO");
    acdbRegApp(L"_ZRV_REG_YINXIAN");
    ASSERT_EQ(Eval(L"(progn (entmake '((0 . \"BLOCK\") (2 . \"OLDMARK\") (10 0.0 0.0 0.0) (70 . 0)))"
                   L" (entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 10.0 0.0 0.0)))"
                   L" (entmake '((0 . \"ENDBLK\"))) \"\")"),
              L"");
    const AcDbObjectId id = Make(L"'((0 . \"INSERT\") (2 . \"OLDMARK\") (10 30.0 0.0 0.0))");
    ASSERT_FALSE(id.isNull());

    CuCaoDuParam roughness = Roughness();
    roughness.ptBase0.set(30, 0, 0);
    resbuf* record = BuildKindRecordXData(CuCaoDuRecord(), roughness);
    resbuf* twentyEighth = GetNthResbuf(record, 28);
    acutRelRb(twentyEighth->rbnext);
    twentyEighth->rbnext = nullptr;
    YinXianParam shelf;
    shelf.sDim1 = L"M10";
    resbuf* leader = BuildKindRecordXData(YinXianRecord(), shelf);
    AcDbEntity* opened = nullptr;
    ASSERT_EQ(acdbOpenObject(opened, id, AcDb::kForWrite), Acad::eOk);
    opened->setXData(record);
    opened->setXData(leader);
    opened->close();
    acutRelRb(record);
    acutRelRb(leader);

    ads_name name;
    acdbGetAdsName(name, id);
    auto converted = std::make_unique<CZRVDimEntity>();
    ConvertOldAnnotation(converted.get(), HandleOf(name).c_str(), 0);
    ASSERT_EQ(std::wstring(converted->GetKindName()), L"_ZRV_REG_CUCAODO");
    CuCaoDuParam read;
    converted->GetCuCaoDuParam(read);
    EXPECT_EQ(read.sPara1, L"磨</P>抛光");
    EXPECT_EQ(read.dTxtHeight3, roughness.dTxtHeight3);
    EXPECT_EQ(read.dTxtHeight4, 0.0) << "absent from the record";
    EXPECT_EQ(converted->GetPosition(), AcGePoint3d(30, 0, 0));
}
