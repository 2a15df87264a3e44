// The flat set of entries answers as a node set does through any run of inserts and
// erases: a faulty shift on erase leaves an entry unreachable behind a freed slot, or
// finds one twice.
#include "gi/stub_set.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>

namespace {

// Addresses stand for entries; they are never followed. Entries allocated one after
// another (the common case) and scattered ones both run.
AcDbStub* entry(uint64_t n) { return reinterpret_cast<AcDbStub*>(static_cast<uintptr_t>(0x10000 + 48 * n)); }

}  // namespace

TEST(StubSet, AnswersAsANodeSetThroughInsertsAndErases) {
    for (const uint64_t keys : {5u, 60u, 3000u}) {
        SCOPED_TRACE(keys);
        std::mt19937_64 random(keys);
        gi::StubSet flat;
        std::set<AcDbStub*> nodes;
        for (int step = 0; step < 40000; ++step) {
            AcDbStub* stub = entry(random() % keys);
            if (random() % 3 != 0) {
                flat.insert(stub);
                nodes.insert(stub);
            } else {
                ASSERT_EQ(flat.erase(stub), nodes.erase(stub) == 1);
            }
            ASSERT_EQ(flat.size(), nodes.size());
            ASSERT_EQ(flat.empty(), nodes.empty());
            if (step % 997 != 0) continue;
            for (uint64_t k = 0; k < keys; ++k) ASSERT_EQ(flat.contains(entry(k)), nodes.count(entry(k)) == 1);
        }
        flat.eraseIf([](AcDbStub* stub) { return reinterpret_cast<uintptr_t>(stub) % 96 == 0; });
        std::erase_if(nodes, [](AcDbStub* stub) { return reinterpret_cast<uintptr_t>(stub) % 96 == 0; });
        ASSERT_EQ(flat.size(), nodes.size());
        for (uint64_t k = 0; k < keys; ++k) EXPECT_EQ(flat.contains(entry(k)), nodes.count(entry(k)) == 1);
    }
}
