// Electrical link and line-set records: reading, stripping, writing and clearing.
#include "annocore/frame/link_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ads/selection/selection_sets.h"
#include "annocore/frame/drawing_databases.h"
#include "annocore/frame/entity_state.h"
#include "annocore/frame/library_test_fixture.h"
#include "annocore/frame/selection_ids.h"

namespace {

class LinkRecordsTest : public AnnoLibraryTest {
protected:
    void SetUp() override {
        AnnoLibraryTest::SetUp();
        for (int i = 0; i < 4; ++i) lines.push_back(addLine(AcGePoint3d(0, i, 0), AcGePoint3d(10, i, 0)));
        acdbRegApp(L"ZRV_ELEC_DATA");
    }
    static std::wstring handle(AcDbObjectId id) { return std::wstring(GetHandleString(id).GetString()); }
    // Items after the application name: (kind, handle) pairs, a kind of 0 meaning a bare
    // handle, a handle of "" meaning a bare kind.
    static resbuf* record(std::vector<std::pair<int, std::wstring>> items) {
        resbuf* list = acutBuildList(1001, L"ZRV_ELEC_DATA", 0);
        resbuf* last = list;
        for (const auto& [kind, text] : items) {
            if (kind) last = last->rbnext = acutBuildList(1070, kind, 0);
            if (!text.empty()) last = last->rbnext = acutBuildList(1005, text.c_str(), 0);
        }
        return list;
    }
    static void give(AcDbObjectId id, resbuf* list) {
        AcDbEntity* e = nullptr;
        acdbOpenObject(e, id, AcDb::kForWrite);
        EXPECT_EQ(e->setXData(list), Acad::eOk);
        e->close();
        acutRelRb(list);
    }
    static std::vector<AcDbObjectId> read(int (*reader)(AcDbObjectId, ads_name), AcDbObjectId id, int& result) {
        ads_name selection;
        acedSSAdd(nullptr, nullptr, selection);
        result = reader(id, selection);
        AcDbObjectIdArray ids;
        AppendSelectionSetIds(selection, ids);
        acedSSFree(selection);
        return std::vector<AcDbObjectId>(ids.begin(), ids.end());
    }
    static std::vector<int> groupCodes(AcDbObjectId id, const ACHAR* app) {
        AcDbEntity* e = nullptr;
        acdbOpenObject(e, id, AcDb::kForRead);
        resbuf* data = e->xData(app);
        e->close();
        std::vector<int> codes;
        for (resbuf* rb = data; rb; rb = rb->rbnext) codes.push_back(rb->restype);
        acutRelRb(data);
        return codes;
    }

    std::vector<AcDbObjectId> lines;
};

TEST_F(LinkRecordsTest, LinksAreReadAndStripped) {
    EraseEntity(lines[3]);
    give(lines[0], record({{2000, handle(lines[1])}, {2003, handle(lines[0])}, {2002, handle(lines[2])},
                           {2001, handle(lines[3])}, {1, L""}}));
    int result = 0;
    EXPECT_EQ(read(ReadElecLinks, lines[0], result), (std::vector<AcDbObjectId>{lines[1], lines[2]}))
        << "an erased entity's handle is passed over";
    EXPECT_EQ(result, 1);

    EXPECT_EQ(StripElecLinks(lines[0]), 1);
    EXPECT_EQ(groupCodes(lines[0], L"ZRV_ELEC_DATA"), (std::vector<int>{1001, 1070, 1070, 1005, 1070, 1070, 1070}))
        << "kinds and the owner entry stay";
    EXPECT_TRUE(read(ReadElecLinks, lines[0], result).empty());
    EXPECT_EQ(result, 1);
    EXPECT_EQ(StripElecLinks(lines[0]), 1) << "a second call changes nothing";
    EXPECT_EQ(groupCodes(lines[0], L"ZRV_ELEC_DATA").size(), 7u);
}

TEST_F(LinkRecordsTest, ACopiedRecordIsRefused) {
    // The owner entry names another entity: links before it are added, then 0.
    give(lines[0], record({{2000, handle(lines[1])}, {2003, handle(lines[3])}, {2000, handle(lines[2])}}));
    int result = 1;
    EXPECT_EQ(read(ReadElecLinks, lines[0], result), std::vector<AcDbObjectId>{lines[1]});
    EXPECT_EQ(result, 0);
    EXPECT_EQ(StripElecLinks(lines[0]), 0);
    EXPECT_EQ(groupCodes(lines[0], L"ZRV_ELEC_DATA").size(), 7u) << "nothing changed";

    // Without an owner entry the record is accepted.
    give(lines[1], record({{2001, handle(lines[2])}}));
    EXPECT_EQ(read(ReadElecLinks, lines[1], result), std::vector<AcDbObjectId>{lines[2]});
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(read(ReadElecLinks, lines[2], result).empty());
    EXPECT_EQ(result, 0) << "no record";
    EXPECT_EQ(StripElecLinks(lines[2]), 1);
    EXPECT_EQ(StripElecLinks(AcDbObjectId()), 0);
}

TEST_F(LinkRecordsTest, LineSetsAreWrittenReadAndCleared) {
    ads_name members;
    ASSERT_TRUE(hostMakeSelectionSet({lines[1], lines[2]}, members));
    WriteLineSet(lines[0], members);
    acedSSFree(members);
    int result = 0;
    EXPECT_EQ(read(ReadLineSet, lines[0], result), (std::vector<AcDbObjectId>{lines[1], lines[2]}));
    EXPECT_EQ(result, 1);

    ads_name empty;
    acedSSAdd(nullptr, nullptr, empty);
    WriteLineSet(lines[0], empty);
    acedSSFree(empty);
    EXPECT_EQ(read(ReadLineSet, lines[0], result).size(), 2u) << "an empty set leaves the record";

    EXPECT_EQ(ClearLineSet(lines[0]), 1);
    EXPECT_TRUE(read(ReadLineSet, lines[0], result).empty());
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ClearLineSet(lines[0]), 1) << "none to clear";
    EXPECT_EQ(ClearLineSet(AcDbObjectId()), 0);
}

TEST_F(LinkRecordsTest, AttachingRegistersTheApplication) {
    resbuf* data = acutBuildList(1001, L"MY_APP", 1000, L"value", 0);
    EXPECT_EQ(AttachXData(lines[0], data), 1);
    EXPECT_EQ(groupCodes(lines[0], L"MY_APP"), (std::vector<int>{1001, 1000}));
    resbuf* notAnApp = acutBuildList(1000, L"value", 0);
    EXPECT_EQ(AttachXData(lines[1], notAnApp), 0);
    EXPECT_TRUE(groupCodes(lines[1], L"*").empty());
    EXPECT_EQ(AttachXData(AcDbObjectId(), data), 0);
    acutRelRb(data);
    acutRelRb(notAnApp);
}

}  // namespace
