// The verify mode's switch and its stop: equal answers pass, different ones end the
// program with both named on standard error.
#include "annocore/frame/cache_verification.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(CacheVerification, OnlyTheValueOneSwitchesTheModeOn) {
    const char* mode = std::getenv("SUITE_VERIFY_CACHES");
    const std::string before = mode ? mode : "";
    for (const auto& [value, on] : {std::pair{"1", true}, {"0", false}, {"", false}, {"yes", false}, {"11", false}}) {
        setenv("SUITE_VERIFY_CACHES", value, 1);
        RereadCachesVerified();
        EXPECT_EQ(CachesVerified(), on) << value;
    }
    unsetenv("SUITE_VERIFY_CACHES");
    RereadCachesVerified();
    EXPECT_FALSE(CachesVerified());
    if (mode) setenv("SUITE_VERIFY_CACHES", before.c_str(), 1);
    RereadCachesVerified();
}

// The mode is read once and kept (the symbol tables ask at every lookup): a change of the
// environment counts only once it is read again.
TEST(CacheVerification, TheModeIsKeptUntilReadAgain) {
    const char* mode = std::getenv("SUITE_VERIFY_CACHES");
    const std::string before = mode ? mode : "";
    for (const bool on : {true, false}) {
        setenv("SUITE_VERIFY_CACHES", on ? "1" : "0", 1);
        RereadCachesVerified();
        setenv("SUITE_VERIFY_CACHES", on ? "0" : "1", 1);
        EXPECT_EQ(CachesVerified(), on);
        RereadCachesVerified();
        EXPECT_EQ(CachesVerified(), !on);
    }
    if (mode) setenv("SUITE_VERIFY_CACHES", before.c_str(), 1);
    else unsetenv("SUITE_VERIFY_CACHES");
    RereadCachesVerified();
}

TEST(CacheVerification, ADifferenceStopsTheProgramNamingBothAnswers) {
    VerifyKeptAnswer("the kept thing", L"same", L"same");
    VerifyKeptAnswer("the kept thing", 2, 2, [](int n) { return std::to_wstring(n); });
    EXPECT_DEATH(VerifyKeptAnswer("the kept thing", L"rows 1 2", L"rows 1 2 3"),
                 "SUITE_VERIFY_CACHES: the kept thing answered rows 1 2 where a full walk gives rows 1 2 3\n");
    EXPECT_DEATH(VerifyKeptAnswer("the frame", AcGePoint3d(1210, 511, 0), AcGePoint3d(1600, 700, 0),
                                  [](const AcGePoint3d& p) { return ExactText(p); }),
                 "the frame answered \\(1210 511 0\\) where a full walk gives \\(1600 700 0\\)");
    EXPECT_EQ(ExactText(0.1), L"0.10000000000000001");
}

}  // namespace
