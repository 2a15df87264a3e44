// A fresh document for selection tests: a view of 100 by 100 drawing units on 1000 by
// 1000 pixels (a pixel is 0.1 units: the pick box reaches 0.3, the aperture 0.5), and
// helpers that make entities, layers, blocks and extended data through entity lists.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ads/input_queue.h"
#include "ads/selection/selection_sets.h"
#include "ads/sysvars.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "ed/virtual_view.h"

class SelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostResetSessionVars();
        doc = acDocManager->createDocument(L"Selection.dwg");
        db = doc->database();
        ASSERT_TRUE(hostSetScreenSize(1000, 1000));
        ASSERT_TRUE(hostSetView(50, 50, 100));
        setsBefore = hostOpenSelectionSetCount();
    }
    void TearDown() override {
        for (auto& s : sets) acedSSFree(s.data());
        acDocManager->destroyDocument(doc);
    }

    // Makes an entity from a list (freed here); the new entity's id.
    AcDbObjectId make(resbuf* list) {
        EXPECT_EQ(acdbEntMake(list), RTNORM);
        acutRelRb(list);
        ads_name last;
        acdbEntLast(last);
        AcDbObjectId id;
        acdbGetObjectId(id, last);
        return id;
    }
    AcDbObjectId line(double x1, double y1, double x2, double y2, const ACHAR* layer = L"0") {
        const double a[3] = {x1, y1, 0}, b[3] = {x2, y2, 0};
        return make(acutBuildList(RTDXF0, L"LINE", 8, layer, 10, a, 11, b, 0));
    }
    AcDbObjectId circle(double x, double y, double r, const ACHAR* layer = L"0") {
        const double c[3] = {x, y, 0};
        return make(acutBuildList(RTDXF0, L"CIRCLE", 8, layer, 10, c, 40, r, 0));
    }
    // Angles in radians.
    AcDbObjectId arc(double x, double y, double r, double start, double end) {
        const double c[3] = {x, y, 0};
        return make(acutBuildList(RTDXF0, L"ARC", 8, L"0", 10, c, 40, r, 50, start, 51, end, 0));
    }
    AcDbObjectId point(double x, double y) {
        const double p[3] = {x, y, 0};
        return make(acutBuildList(RTDXF0, L"POINT", 8, L"0", 10, p, 0));
    }
    AcDbObjectId text(double x, double y, const ACHAR* content, double height = 2.5) {
        const double p[3] = {x, y, 0};
        return make(acutBuildList(RTDXF0, L"TEXT", 8, L"0", 10, p, 40, height, 1, content, 0));
    }

    void addLayer(const ACHAR* name, bool off = false, bool frozen = false) {
        AcDbLayerTable* table = nullptr;
        ASSERT_EQ(db->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
        auto* layer = new AcDbLayerTableRecord();
        layer->setName(name);
        layer->setIsOff(off);
        layer->setIsFrozen(frozen);
        ASSERT_EQ(table->add(layer), Acad::eOk);
        layer->close();
        table->close();
    }

    // A block of lines (x1, y1, x2, y2 each) with its base point at the origin.
    void defineBlock(const ACHAR* name, const std::vector<std::vector<double>>& lines,
                     const std::vector<std::wstring>& nestedInserts = {}, const std::vector<std::vector<double>>& at = {}) {
        const double origin[3] = {0, 0, 0};
        resbuf* head = acutBuildList(RTDXF0, L"BLOCK", 2, name, 70, 0, 10, origin, 0);
        EXPECT_EQ(acdbEntMake(head), RTNORM);
        acutRelRb(head);
        for (const auto& l : lines) {
            const double a[3] = {l[0], l[1], 0}, b[3] = {l[2], l[3], 0};
            resbuf* item = acutBuildList(RTDXF0, L"LINE", 8, L"0", 10, a, 11, b, 0);
            EXPECT_EQ(acdbEntMake(item), RTNORM);
            acutRelRb(item);
        }
        for (size_t i = 0; i < nestedInserts.size(); ++i) {
            const double p[3] = {at[i][0], at[i][1], 0};
            resbuf* item = acutBuildList(RTDXF0, L"INSERT", 8, L"0", 2, nestedInserts[i].c_str(), 10, p, 0);
            EXPECT_EQ(acdbEntMake(item), RTNORM);
            acutRelRb(item);
        }
        resbuf* end = acutBuildList(RTDXF0, L"ENDBLK", 0);
        EXPECT_EQ(acdbEntMake(end), RTNORM);
        acutRelRb(end);
    }
    AcDbObjectId insert(const ACHAR* block, double x, double y, double scale = 1.0, double rotation = 0.0) {
        const double p[3] = {x, y, 0};
        return make(acutBuildList(RTDXF0, L"INSERT", 8, L"0", 2, block, 10, p, 41, scale, 42, scale, 43, scale, 50,
                                  rotation, 0));
    }

    // Attaches extended data of the application (registered here) to the entity.
    void attachXData(AcDbObjectId id, const ACHAR* app) {
        acdbRegApp(app);
        ads_name n;
        acdbGetAdsName(n, id);
        resbuf* list = acdbEntGet(n);
        resbuf* tail = list;
        while (tail->rbnext) tail = tail->rbnext;
        tail->rbnext = acutBuildList(-3, 1001, app, 1000, L"data", 0);
        EXPECT_EQ(acdbEntMod(list), RTNORM);
        acutRelRb(list);
    }

    // A set made by acedSSGet, freed at the end of the test; empty on failure.
    std::vector<AcDbObjectId> ssget(const ACHAR* mode, const void* p1 = nullptr, const void* p2 = nullptr,
                                    const resbuf* filter = nullptr, int* status = nullptr) {
        ads_name ss;
        const int rc = acedSSGet(mode, p1, p2, filter, ss);
        if (status) *status = rc;
        std::vector<AcDbObjectId> members;
        if (rc != RTNORM) return members;
        sets.push_back({ss[0], ss[1]});
        EXPECT_TRUE(hostSelectionSetMembers(ss, members));
        return members;
    }

    static AcDbObjectId idOf(const ads_name n) {
        AcDbObjectId id;
        acdbGetObjectId(id, n);
        return id;
    }
    static void nameOf(AcDbObjectId id, ads_name& n) { acdbGetAdsName(n, id); }
    static std::wstring handleOf(AcDbObjectId id) {
        ACHAR buffer[17];
        id.handle().getIntoAsciiBuffer(buffer);
        return buffer;
    }

    void queue(const InputEntry& e) { currentInputQueue().push(e); }
    const std::wstring& transcript() const { return currentTranscript().text(); }

    AcApDocument* doc = nullptr;
    AcDbDatabase* db = nullptr;
    int setsBefore = 0;
    std::vector<std::array<int64_t, 2>> sets;
};
