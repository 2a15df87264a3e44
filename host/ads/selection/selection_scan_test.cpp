// A filter answers for an entity as it answers for the entity's whole data list with its
// extended data, however little of the list the selection builds to test it.
#include "ads/selection/selection_scan.h"

#include "ads/selection/selection_filter.h"
#include "ads/selection/selection_test_fixture.h"
#include "db/db_entity.h"
#include "db/filers/dxf_group_filer.h"

namespace {

using SelectionScan = SelectionTest;

bool MatchesWholeList(AcDbObjectId id, const SelectionFilter& filter) {
    ads_name name;
    EXPECT_EQ(acdbGetAdsName(name, id), Acad::eOk);
    resbuf apps{};
    apps.restype = RTSTR;
    apps.resval.rstring = const_cast<ACHAR*>(L"*");
    resbuf* list = acdbEntGetX(name, &apps);
    const bool matches = list && filter.matches(list);
    acutRelRb(list);
    return matches;
}

TEST_F(SelectionScan, FiltersAnswerAsOnTheWholeList) {
    const double a[3] = {0, 0, 0}, b[3] = {10, 0, 0}, c[3] = {10, 10, 0};
    std::vector<AcDbObjectId> ids = {line(0, 0, 5, 5), circle(3, 3, 2), text(1, 1, L"PART-7")};
    ids.push_back(make(acutBuildList(RTDXF0, L"LWPOLYLINE", 8, L"0", 90, 3, 70, 0, 10, a, 10, b, 10, c, 0)));
    ids.push_back(text(2, 2, L"NOTE"));
    attachXData(ids.back(), L"ZRV_TAG");
    // Data of two applications: the second's name comes after the first's items.
    ids.push_back(circle(8, 8, 1));
    attachXData(ids.back(), L"ZRV_TAG");
    attachXData(ids.back(), L"QDN_MARK");
    const double far[3] = {10, 0, 0};
    const double near[3] = {0, 0, 0};
    std::vector<resbuf*> filters = {
        acutBuildList(1, L"PART*", 0),
        acutBuildList(RTDXF0, L"TEXT", 1, L"NOTE", 0),
        acutBuildList(10, far, 0),  // the first vertex of the polyline is tested, not a later one
        acutBuildList(10, near, 0),
        acutBuildList(-4, L"<NOT", 40, 2.5, -4, L"NOT>", 0),
        acutBuildList(-4, L"<OR", 1, L"NOTE", 90, 3, -4, L"OR>", 0),
        acutBuildList(-4, L">=", 40, 2.0, 0),
        acutBuildList(1001, L"ZRV_*", 0),
        acutBuildList(1001, L"QDN_MARK", 0),
        acutBuildList(RTDXF0, L"CIRCLE", -4, L"<NOT", 1001, L"QDN_*", -4, L"NOT>", 0),
        acutBuildList(-4, L"<NOT", 1001, L"ZRV_TAG", -4, L"NOT>", 0),
        acutBuildList(1000, L"data", 0),
        acutBuildList(62, 256, 8, L"0", 1, L"*", 0),
        acutBuildList(70, 0, 90, 3, 0),
        acutBuildList(RTDXF0, L"LINE,TEXT", 1001, L"ZRV_*", 0),  // the type first, then the rest
        acutBuildList(RTDXF0, L"~TEXT", 0),
        acutBuildList(RTDXF0, L"INSERT", 0),
        acutBuildList(-4, L"<OR", RTDXF0, L"CIRCLE", 1, L"NOTE", -4, L"OR>", 0),  // the type within a group
        acutBuildList(-4, L"<NOT", RTDXF0, L"TEXT", -4, L"NOT>", 0),
    };
    for (size_t f = 0; f < filters.size(); ++f) {
        const std::optional<SelectionFilter> filter = SelectionFilter::compile(filters[f]);
        ASSERT_TRUE(filter) << "filter " << f;
        std::vector<AcDbObjectId> passing;
        for (size_t e = 0; e < ids.size(); ++e) {
            const bool whole = MatchesWholeList(ids[e], *filter);
            EXPECT_EQ(selection::passesFilter(ids[e], *filter), whole) << "filter " << f << " entity " << e;
            if (whole) passing.push_back(ids[e]);
        }
        // The set of many entities, whose types are learnt once per class, keeps the same.
        EXPECT_EQ(selection::filtered(ids, *filter), passing) << "filter " << f;
        acutRelRb(filters[f]);
    }
}

// A reader that finds none of its codes among the common groups goes past them unwritten:
// they hold no group of another code, however much of the entity is set.
TEST_F(SelectionScan, CommonGroupsAreOfTheCommonCodes) {
    const AcDbObjectId id = text(1, 1, L"NOTE");
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
    entity->setColorIndex(3);
    AcCmColor color;
    color.setRGB(10, 20, 30);
    entity->setColor(color);
    entity->setLineWeight(AcDb::kLnWt050);
    entity->setLinetypeScale(2.0);
    entity->setVisibility(AcDb::kInvisible);
    entity->createExtensionDictionary();
    for (const bool entityList : {true, false}) {
        DxfGroupFiler filer(entity->database(), entityList);
        entity->AcDbEntity::dxfOutFields(&filer);
        EXPECT_GE(filer.groups().size(), 8u);
        for (const DxfGroup& group : filer.groups())
            EXPECT_TRUE(hostIsCommonEntityGroupCode(group.code)) << "code " << group.code;
    }
    entity->close();
}

}  // namespace
