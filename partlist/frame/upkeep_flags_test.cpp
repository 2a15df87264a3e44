// The upkeep switches: 0 turns the upkeep off (the symbol holds the short 1), any other
// value turns it on (0).
#include "partlist/frame/upkeep_flags.h"

#include <gtest/gtest.h>

#include "lisp/lisp_engine.h"
#include "partlist/frame/partlist_test_fixture.h"

namespace {

using UpkeepFlagsTest = PartlistTest;

// An unset symbol or failed read gives -1 and a value that is not a short gives -2. Neither equals
// 0 or 1, so both fail the comparison in the test.
int SymbolValue(const wchar_t* name) {
    resbuf* value = nullptr;
    if (acedGetSym(name, &value) != RTNORM || value == nullptr) return -1;
    const int result = value->restype == RTSHORT ? value->resval.rint : -2;
    acutRelRb(value);
    return result;
}

TEST_F(UpkeepFlagsTest, ZeroSwitchesTheUpkeepOff) {
    const struct {
        void (*set)(int);
        const wchar_t* symbol;
    } flags[] = {{SetBalloonUpdateFlag, L"ZRV_NO_UPDATE_DOREV"}, {SetTableRowUpdateFlag, L"ZRV_NO_UPDATE_TABLEROW"}};
    for (const auto& flag : flags) {
        // The repeated 0 shows that the symbol goes back to 1 after an "on" call, and 7 shows that
        // "on" is not limited to 1.
        for (const auto& [on, held] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{0, 1}, std::pair{7, 0}}) {
            flag.set(on);
            EXPECT_EQ(SymbolValue(flag.symbol), held) << on;
        }
    }
}

}  // namespace
