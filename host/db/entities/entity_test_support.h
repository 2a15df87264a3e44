// Helpers of the entity tests: a drawing to put entities in, the DXF groups an entity
// writes (its own, after the common AcDbEntity groups), and copies of an entity made
// through its DXF groups and through the DWG filer.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/db.h"

namespace entitytest {

// A default drawing with model space at hand.
class Drawing : public ::testing::Test {
protected:
    void SetUp() override { db = new AcDbDatabase(true); }
    void TearDown() override { delete db; }

    // Appends to model space; the entity stays open for write (close it yourself).
    AcDbObjectId append(AcDbEntity* entity) {
        AcDbBlockTableRecord* ms = nullptr;
        EXPECT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        AcDbObjectId id;
        EXPECT_EQ(ms->appendAcDbEntity(id, entity), Acad::eOk);
        ms->close();
        return id;
    }
    AcDbObjectId appendAndClose(AcDbEntity* entity) {
        const AcDbObjectId id = append(entity);
        entity->close();
        return id;
    }

    AcDbDatabase* db = nullptr;
};

// Every group the entity writes to an entity-list filer.
inline std::vector<DxfGroup> allGroups(const AcDbObject* object, AcDbDatabase* db = nullptr) {
    DxfGroupFiler filer(db ? db : object->database(), true);
    EXPECT_EQ(object->dxfOutFields(&filer), Acad::eOk);
    return filer.groups();
}

// The groups from the entity's own first subclass marker on.
inline std::vector<DxfGroup> ownGroups(const AcDbObject* object, AcDbDatabase* db = nullptr) {
    const std::vector<DxfGroup> all = allGroups(object, db);
    size_t i = 0;
    while (i < all.size() && !(all[i].code == 100 && all[i].text == L"AcDbEntity")) ++i;
    for (++i; i < all.size() && all[i].code != 100; ++i) {}
    return std::vector<DxfGroup>(all.begin() + static_cast<long>(std::min(i, all.size())), all.end());
}

inline std::vector<int> codesOf(const std::vector<DxfGroup>& groups) {
    std::vector<int> codes;
    for (const DxfGroup& g : groups) codes.push_back(g.code);
    return codes;
}

// The first group with the code (at or after the given index), or null.
inline const DxfGroup* findGroup(const std::vector<DxfGroup>& groups, int code, size_t from = 0) {
    for (size_t i = from; i < groups.size(); ++i)
        if (groups[i].code == code) return &groups[i];
    return nullptr;
}

// Reads the groups written by source into a new entity of class T.
template <class T>
T* copyThroughDxf(const T* source, AcDbDatabase* db = nullptr) {
    DxfGroupFiler filer(db ? db : source->database(), true);
    EXPECT_EQ(source->dxfOutFields(&filer), Acad::eOk);
    filer.rewindFiler();
    auto* copy = new T();
    EXPECT_EQ(copy->dxfInFields(&filer), Acad::eOk);
    return copy;
}

// Reads the DWG stream written by source into a new entity of class T.
template <class T>
T* copyThroughDwg(const T* source) {
    DwgTapeFiler tape(AcDb::kCopyFiler, source->database());
    EXPECT_EQ(source->dwgOutFields(&tape), Acad::eOk);
    tape.rewind();
    auto* copy = new T();
    EXPECT_EQ(copy->dwgInFields(&tape), Acad::eOk);
    EXPECT_TRUE(tape.atEnd());
    return copy;
}

// Two group lists hold the same codes and values (reals to 1e-9).
inline ::testing::AssertionResult sameGroups(const std::vector<DxfGroup>& a, const std::vector<DxfGroup>& b) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << a.size() << " groups vs " << b.size();
    for (size_t i = 0; i < a.size(); ++i) {
        const DxfGroup& x = a[i];
        const DxfGroup& y = b[i];
        bool same = x.code == y.code && x.text == y.text && x.integer == y.integer;
        for (int k = 0; k < 3; ++k) same = same && std::abs(x.reals[k] - y.reals[k]) < 1e-9;
        if (!same) return ::testing::AssertionFailure() << "group " << i << " (code " << x.code << " vs " << y.code << ") differs";
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult nearPoint(const AcGePoint3d& a, const AcGePoint3d& b, double tol = 1e-9) {
    if (a.distanceTo(b) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

}  // namespace entitytest
