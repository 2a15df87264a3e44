// The ordinal table against a hash map over seeded runs of settings, erases and lookups,
// with ids that crowd into few places (so that erases move entries that probed past
// them) and ids spread out, checked after every step.
#include "annocore/frame/ordinal_table.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>
#include <vector>

namespace {

// Ids of stubs that are never dereferenced: the table hashes and compares the pointers.
AcDbObjectId FakeId(size_t n, size_t stride) {
    return AcDbObjectId(reinterpret_cast<AcDbStub*>(static_cast<uintptr_t>(0x10000 + n * stride)));
}

TEST(OrdinalTableTest, AgreesWithAHashMapOverRandomSettingsAndErases) {
    for (const size_t stride : {size_t{8}, size_t{64}, size_t{4096}}) {
        for (unsigned seed = 1; seed <= 20; ++seed) {
            std::mt19937 random(seed);
            const size_t kinds = 1 + random() % 400;
            OrdinalTable table;
            std::unordered_map<AcDbObjectId, size_t> expected;
            for (int step = 0; step < 3000; ++step) {
                const AcDbObjectId id = FakeId(random() % kinds, stride);
                const unsigned what = random() % 10;
                if (what < 5) {
                    const size_t ordinal = random() % 100000;
                    table.set(id, ordinal);
                    expected[id] = ordinal;
                } else if (what < 9) {
                    table.erase(id);
                    expected.erase(id);
                } else if (random() % 50 == 0) {
                    table.clear();
                    expected.clear();
                }
                for (size_t n = 0; n < kinds; ++n) {
                    const AcDbObjectId probe = FakeId(n, stride);
                    const auto found = expected.find(probe);
                    ASSERT_EQ(table.find(probe), found == expected.end() ? OrdinalTable::kNone : found->second)
                        << "stride " << stride << " seed " << seed << " step " << step << " id " << n;
                }
            }
        }
    }
}

TEST(OrdinalTableTest, HoldsNoNullIdAndAnswersAnEmptyTable) {
    OrdinalTable table;
    EXPECT_EQ(table.find(AcDbObjectId::kNull), OrdinalTable::kNone);
    EXPECT_EQ(table.find(FakeId(1, 8)), OrdinalTable::kNone);
    table.erase(FakeId(1, 8));
    table.set(AcDbObjectId::kNull, 3);
    EXPECT_FALSE(table.contains(AcDbObjectId::kNull));
    table.set(FakeId(1, 8), 7);
    EXPECT_EQ(table.find(FakeId(1, 8)), 7u);
}

}  // namespace
