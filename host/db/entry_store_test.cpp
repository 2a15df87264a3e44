// A database's entry store: handle order however handles arrive, lookups and steps by
// handle, entries that never move, and which pointers count as live entries.
#include "db/entry_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "db/db.h"
#include "db/entities/line.h"

namespace {

std::vector<uint64_t> handlesInOrder(const EntryStore& store) {
    std::vector<uint64_t> handles;
    for (size_t i = 0; i < store.size(); ++i) handles.push_back(store.inHandleOrder(i)->handle().value());
    return handles;
}

uint64_t handleOrZero(const AcDbStub* stub) { return stub ? stub->handle().value() : 0; }

// Each arrival order against a std::set of the same handles: the walk, every step
// after and before a handle (present or not), and lookups.
TEST(EntryStore, WalksAndStepsInHandleOrderHoweverHandlesArrive) {
    std::vector<uint64_t> manyRising, manyWithLateOnes, reachedLater = {5000};
    for (uint64_t h = 1; h <= 3000; ++h) manyRising.push_back(h * 3);
    manyWithLateOnes = manyRising;
    for (uint64_t h = 2; h < 9000; h += 97) manyWithLateOnes.push_back(h * 3 + 1);  // forward references' entries
    // A handle far beyond the others, which the rising ones then pass.
    for (uint64_t h = 1; h <= 6000; ++h)
        if (h != 5000) reachedLater.push_back(h);
    const std::vector<std::vector<uint64_t>> arrivals = {
        {},
        {7},
        {1, 2, 3, 10, 11},
        {20, 21, 22, 5, 23, 24, 6},  // a few out of order among rising ones
        {50, 40, 30, 20, 10},        // falling
        {100, 1, 2, 3, 4},           // the first one highest
        {0x10000000000ull, 3, 0xFFFFFFFFFFFFull, 4},
        manyRising,
        manyWithLateOnes,
        reachedLater,
    };
    for (const std::vector<uint64_t>& arrival : arrivals) {
        SCOPED_TRACE(::testing::Message() << arrival.size() << " handles, first " << (arrival.empty() ? 0 : arrival[0]));
        EntryStore store(nullptr);
        std::set<uint64_t> expected;
        for (uint64_t h : arrival) {
            AcDbStub* stub = store.findOrAdd(h);
            ASSERT_EQ(stub->handle().value(), h);
            EXPECT_EQ(store.findOrAdd(h), stub) << "an entry is made once";
            expected.insert(h);
        }
        ASSERT_EQ(store.size(), expected.size());
        EXPECT_EQ(handlesInOrder(store), std::vector<uint64_t>(expected.begin(), expected.end()));

        std::set<uint64_t> asked = expected;
        for (uint64_t h : expected) asked.insert({h - 1, h + 1});
        asked.insert({0, UINT64_MAX});
        for (uint64_t h : asked) {
            auto next = expected.upper_bound(h);
            auto at = expected.lower_bound(h);
            EXPECT_EQ(handleOrZero(store.after(h)), next == expected.end() ? 0 : *next) << "after " << h;
            EXPECT_EQ(handleOrZero(store.before(h)), at == expected.begin() ? 0 : *std::prev(at)) << "before " << h;
            EXPECT_EQ(handleOrZero(store.find(h)), expected.count(h) ? h : 0) << "find " << h;
        }
        // A whole walk by steps, both ways, as the entity list functions take it.
        std::vector<uint64_t> forward, backward;
        for (AcDbStub* s = store.after(0); s; s = store.after(s->handle().value())) forward.push_back(s->handle().value());
        for (AcDbStub* s = store.before(UINT64_MAX); s; s = store.before(s->handle().value()))
            backward.push_back(s->handle().value());
        EXPECT_EQ(forward, std::vector<uint64_t>(expected.begin(), expected.end()));
        EXPECT_EQ(backward, std::vector<uint64_t>(expected.rbegin(), expected.rend()));
    }
}

// Entries fill several chunks; each keeps the address it was made at, and only the
// start of a made entry is live: not a pointer inside one, not the room after the last,
// not an entry once the store is cleared.
TEST(EntryStore, EntriesKeepTheirAddressesAndOnlyMadeEntriesAreLive) {
    EntryStore store(nullptr);
    std::vector<AcDbStub*> made;
    for (uint64_t i = 0; i < 50000; ++i) made.push_back(store.findOrAdd((i << 20) + 5));  // handles far apart
    for (uint64_t i = 0; i < made.size(); ++i) {
        ASSERT_EQ(store.find((i << 20) + 5), made[i]) << i;
        ASSERT_TRUE(AcDbStub::isLive(made[i])) << i;
    }
    const auto* inside = reinterpret_cast<const AcDbStub*>(reinterpret_cast<const char*>(made[100]) + 8);
    EXPECT_FALSE(AcDbStub::isLive(inside));
    EXPECT_FALSE(AcDbStub::isLive(made.back() + 1)) << "room not used yet";
    EXPECT_FALSE(AcDbStub::isLive(nullptr));

    store.clear();
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(store.find(5), nullptr);
    EXPECT_EQ(store.after(0), nullptr);
    EXPECT_FALSE(AcDbStub::isLive(made[0]));
    AcDbStub* again = store.findOrAdd(5);
    EXPECT_TRUE(AcDbStub::isLive(again));
    EXPECT_EQ(handlesInOrder(store), std::vector<uint64_t>{5});
}

// Through the database: an entry made for a forward reference takes its place in the
// walk, the next new handle follows the highest, and ids of a closed database are no
// longer valid.
TEST(EntryStore, DatabaseEntriesFollowHandlesAndDieWithTheirDatabase) {
    auto* db = new AcDbDatabase(true);
    AcDbObjectIdArray before;
    db->getAllObjectIds(before);
    const uint64_t seed = db->handseed().value();
    AcDbObjectId forward;
    ASSERT_EQ(db->getAcDbObjectId(forward, true, AcDbHandle(seed + 10)), Acad::eOk);
    AcDbStub* late = db->hostNewStub(seed + 3);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    AcDbObjectId lineId;
    ASSERT_EQ(db->addAcDbObject(lineId, line), Acad::eOk);
    line->close();
    EXPECT_EQ(lineId.handle().value(), seed + 11);
    EXPECT_EQ(db->hostStubAfter(seed), late);
    EXPECT_EQ(db->hostStubAfter(seed + 3), forward.stub());
    EXPECT_EQ(db->hostStubBefore(UINT64_MAX), lineId.stub());
    AcDbObjectIdArray all;
    db->getAllObjectIds(all);
    ASSERT_EQ(all.length(), before.length() + 1) << "entries without an object are not listed";
    for (int i = 1; i < all.length(); ++i) EXPECT_LT(all[i - 1].handle().value(), all[i].handle().value());

    AcDbObjectId named;
    EXPECT_EQ(named.setFromOldId(lineId.asOldId()), lineId);
    delete db;
    EXPECT_FALSE(lineId.isValid());
    EXPECT_FALSE(forward.isValid());
    EXPECT_TRUE(named.setFromOldId(lineId.asOldId()).isNull());
}

}  // namespace
