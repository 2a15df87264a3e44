// Item copies and comparisons by type code.
#include <gtest/gtest.h>

#include "ed/transcript.h"
#include "lispkit/resbuf_copy_kit.h"
#include "lispkit/test_chains.h"

using namespace kittest;

TEST(ResbufCopyKit, CopiesValuesOfTheCodesItKnows) {
    ChainHolder source(Chain({Text(L"app", 1001), Open(), Text(L"name", 1000), Point(1, 2, 3, 1010), Real(0.5, 1040),
                              Short(7, 1070), Long(70000, 1071), Close(), Item(RTNIL), Short(5, 62)}));
    ChainHolder copy(CopyResbufChain(source.chain));
    // The application name and the DXF code 62 are not copied.
    EXPECT_EQ(Describe(copy.chain), L"{ \"name\" 1,2,3 0.5 7 70000 } #5019");
    EXPECT_NE(copy.chain->rbnext->resval.rstring, source.chain->rbnext->rbnext->resval.rstring);

    ads_name name = {11, 22};
    ChainHolder entity(acutBuildList(RTENAME, name, 0));
    ChainHolder entityCopy(CopyResbuf(entity.chain));
    EXPECT_EQ(entityCopy.chain->resval.rlname[0], 11);
    EXPECT_EQ(entityCopy.chain->resval.rlname[1], 22);
    EXPECT_EQ(CopyResbuf(nullptr), nullptr);
    ChainHolder handle(Text(L"1F", 1005));
    ChainHolder handleCopy(CopyResbuf(handle.chain));
    EXPECT_EQ(Describe(handleCopy.chain), L"#1005");
}

TEST(ResbufCopyKit, ValueChainKeepsAdsValuesOnly) {
    ChainHolder source(Chain({Short(1), Text(L"a"), Point(1, 2), Short(3, 70), Item(RTT), Text(L"x", 1000)}));
    ChainHolder copy(CopyValueChain(source.chain));
    EXPECT_EQ(Describe(copy.chain), L"1 \"a\" 1,2,0 #5021");
    EXPECT_EQ(CopyValueChain(nullptr), nullptr);
}

TEST(ResbufCopyKit, EqualityFollowsTheComparisonTable) {
    ads_name name = {1, 2};
    struct Case {
        const char* what;
        resbuf* a;
        resbuf* b;
        int expected;
    } cases[] = {
        {"texts ignore case", Text(L"Layer"), Text(L"LAYER"), 1},
        {"xdata texts ignore case", Text(L"ab", 1000), Text(L"AB", 1000), 1},
        {"different codes", Text(L"ab", 1000), Text(L"ab"), 0},
        {"control strings never", Text(L"{", 1002), Text(L"{", 1002), 0},
        {"3D points within 1e-4", Point(1, 2, 3), Point(1.00005, 2, 3), 1},
        {"3D points beyond 1e-4", Point(1, 2, 3), Point(1.0002, 2, 3), 0},
        {"xdata points within 1e-4", Point(1, 2, 3, 1011), Point(1, 2.00005, 3, 1011), 1},
        {"reals exactly", Real(1.0), Real(1.00005), 0},
        {"equal reals", Real(1.5), Real(1.5), 1},
        {"2D points exactly", Point(1, 2, 0, RTPOINT), Point(1, 2.00001, 0, RTPOINT), 0},
        {"orientation exactly", Point(1, 2, 3, RTORINT), Point(1, 2, 3, RTORINT), 1},
        {"shorts", Short(4, 1070), Short(4, 1070), 1},
        {"longs", Long(4), Long(5), 0},
        {"entity names never", acutBuildList(RTENAME, name, 0), acutBuildList(RTENAME, name, 0), 0},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ResbufEquals(c.a, c.b), c.expected);
        acutRelRb(c.a);
        acutRelRb(c.b);
    }
    EXPECT_EQ(ResbufEquals(nullptr, nullptr), 0);
}

TEST(ResbufCopyKit, NewTextItemsAndTheirDump) {
    currentTranscript().clear();
    ChainHolder chain(Chain({NewStringResbuf(L"one"), Short(2), NewStringResbuf(L"二")}));
    PrintStringItems(chain.chain);
    EXPECT_EQ(currentTranscript().text(), L"\none.\n二.\n-------");
}
