#include "lisp/lisp_resbuf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "lisp/lisp_printer.h"
#include "lisp/lisp_reader.h"

namespace {

std::wstring number(double v) {
    wchar_t buf[32];
    swprintf(buf, 32, L"%g", v);
    return buf;
}

// A chain as text, one word per item: "LB SHORT:1 STR:a DOTE STR:b LE".
std::wstring describe(const resbuf* rb) {
    std::wstring out;
    for (; rb; rb = rb->rbnext) {
        if (!out.empty()) out += L' ';
        switch (rb->restype) {
        case RTLB: out += L"LB"; break;
        case RTLE: out += L"LE"; break;
        case RTDOTE: out += L"DOTE"; break;
        case RTNIL: out += L"NIL"; break;
        case RTT: out += L"T"; break;
        case RTSHORT: out += L"SHORT:" + std::to_wstring(rb->resval.rint); break;
        case RTLONG: out += L"LONG:" + std::to_wstring(rb->resval.rlong); break;
        case RTREAL: out += L"REAL:" + number(rb->resval.rreal); break;
        case RTSTR: out += L"STR:" + std::wstring(rb->resval.rstring); break;
        case RTPOINT:
            out += L"POINT:" + number(rb->resval.rpoint[0]) + L"," + number(rb->resval.rpoint[1]);
            break;
        case RT3DPOINT:
            out += L"3DPOINT:" + number(rb->resval.rpoint[0]) + L"," + number(rb->resval.rpoint[1]) + L"," +
                   number(rb->resval.rpoint[2]);
            break;
        case RTENAME: out += L"ENAME:" + std::to_wstring(rb->resval.rlname[0]); break;
        case RTPICKS: out += L"PICKS:" + std::to_wstring(rb->resval.rlname[0]); break;
        default: {
            out += L"G" + std::to_wstring(rb->restype) + L":";
            switch (acutValueKind(rb->restype)) {
            case ResbufValueKind::String: out += rb->resval.rstring; break;
            case ResbufValueKind::Real: out += number(rb->resval.rreal); break;
            case ResbufValueKind::Short: out += std::to_wstring(rb->resval.rint); break;
            case ResbufValueKind::Long: out += std::to_wstring(rb->resval.rlong); break;
            case ResbufValueKind::Name: out += std::to_wstring(rb->resval.rlname[0]); break;
            case ResbufValueKind::Point:
                out += number(rb->resval.rpoint[0]) + L"," + number(rb->resval.rpoint[1]) + L"," +
                       number(rb->resval.rpoint[2]);
                break;
            case ResbufValueKind::Binary:
                out += L"bytes" + std::to_wstring(rb->resval.rbinary.clen);
                break;
            default: out += L"?"; break;
            }
        }
        }
    }
    return out;
}

std::wstring chainOf(const std::wstring& lispText) {
    resbuf* chain = lispValueToChain(lispReadOne(lispText));
    std::wstring text = describe(chain);
    acutRelRb(chain);
    return text;
}

TEST(LispResbuf, ValuesGoOutAsThePlatformWritesThem) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"nil", L"NIL"},
        {L"t", L"T"},
        {L"foo", L"STR:FOO"},
        {L"5", L"SHORT:5"},
        {L"-32768", L"SHORT:-32768"},
        {L"32767", L"SHORT:32767"},
        {L"32768", L"LONG:32768"},
        {L"-32769", L"LONG:-32769"},
        {L"2.5", L"REAL:2.5"},
        {L"\"文字\"", L"STR:文字"},
        {L"(1 2 3)", L"LB SHORT:1 SHORT:2 SHORT:3 LE"},
        {L"(1 2)", L"LB SHORT:1 SHORT:2 LE"},
        {L"(1.0 2.0)", L"POINT:1,2"},
        {L"(1 2.5)", L"POINT:1,2.5"},
        {L"(1.0 2.0 3.0)", L"3DPOINT:1,2,3"},
        {L"(1.0)", L"LB REAL:1 LE"},
        {L"(1.0 2.0 3.0 4.0)", L"LB REAL:1 REAL:2 REAL:3 REAL:4 LE"},
        {L"(\"a\" 1.0)", L"LB STR:a REAL:1 LE"},
        {L"(1.0 . 2.0)", L"LB REAL:1 DOTE REAL:2 LE"},
        {L"(1 . 2)", L"LB SHORT:1 DOTE SHORT:2 LE"},
        {L"(a b . c)", L"LB STR:A STR:B DOTE STR:C LE"},
        {L"((1.0 2.0) (3.0 4.0 5.0))", L"LB POINT:1,2 3DPOINT:3,4,5 LE"},
        {L"(\"k\" (1 . \"v\") nil (t))", L"LB STR:k LB SHORT:1 DOTE STR:v LE NIL LB T LE LE"},
        {L"((1 2) ((3)))", L"LB LB SHORT:1 SHORT:2 LE LB LB SHORT:3 LE LE LE"},
    };
    for (const auto& [lisp, chain] : cases) EXPECT_EQ(chainOf(lisp), chain) << lisp;
}

// Chains built by modules come back unchanged after a trip through a LISP value.
TEST(LispResbuf, ChainsSurviveTheTripThroughLispValues) {
    ads_point p = {1.5, -2.0, 3.25};
    ads_name n = {0x7f01, 0};
    ads_name ss = {0x9a, 0};
    resbuf* chains[] = {
        acutBuildList(RTNIL, 0),
        acutBuildList(RTT, 0),
        acutBuildList(RTSHORT, 1, 0),
        acutBuildList(RTLONG, 100000, 0),
        acutBuildList(RTREAL, 0.1, 0),
        acutBuildList(RTSTR, L"", 0),
        acutBuildList(RTPOINT, p, 0),
        acutBuildList(RT3DPOINT, p, 0),
        acutBuildList(RTENAME, n, 0),
        acutBuildList(RTPICKS, ss, 0),
        acutBuildList(RTLB, RTSTR, L"qdn.dcl", RTSHORT, 3, RTLE, 0),
        acutBuildList(RTLB, RTREAL, 1.0, RTREAL, 2.0, RTLE, 0),  // a list, not a point
        acutBuildList(RTLB, RTSHORT, 1, RTSHORT, 2, RTREAL, 3.0, RTLE, 0),
        acutBuildList(RTLB, RTLB, RTSTR, L"a", RTDOTE, RTSHORT, 1, RTLE, RTLB, RTSTR, L"b", RTDOTE, RTREAL, 2.0, RTLE, RTLE, 0),
        acutBuildList(RTLB, RTPOINT, p, RT3DPOINT, p, RTENAME, n, RTLE, 0),
        acutBuildList(RTLB, RTLB, RTLB, RTSHORT, 1, RTLE, RTLE, RTNIL, RTT, RTLE, 0),
        acutBuildList(RTLB, RTSTR, L"a", RTSTR, L"b", RTDOTE, RTSTR, L"c", RTLE, 0),
        acutBuildList(RTLB, RTDXF0, L"LINE", 8, L"0", 10, p, 40, 2.5, 62, 3, 90, 70000, -1, n, 1070, 5, 1000, L"x", RTLE, 0),
        acutBuildList(RTLB, RTLB, 1070, 2, RTLE, RTLE, 0),
    };
    for (resbuf* chain : chains) {
        std::wstring before = describe(chain);
        LispRef value = lispValueFromChain(chain);
        resbuf* back = lispValueToChain(value);
        EXPECT_EQ(describe(back), before) << lispToText(value);
        acutRelRb(back);
        acutRelRb(chain);
    }
}

TEST(LispResbuf, ChainItemsBecomeTheseLispValues) {
    ads_point p = {1.0, 2.0, 3.0};
    ads_name n = {0x2a, 0};
    const std::pair<resbuf*, const wchar_t*> cases[] = {
        {acutBuildList(RTPOINT, p, 0), L"(1.0 2.0)"},
        {acutBuildList(RT3DPOINT, p, 0), L"(1.0 2.0 3.0)"},
        {acutBuildList(RTLONG, 7, 0), L"7"},
        {acutBuildList(RTLB, RTLE, 0), L"nil"},
        {acutBuildList(RTLB, RTSHORT, 1, RTDOTE, RTSTR, L"x", RTLE, 0), L"(1 . \"x\")"},
        // a list end item may also close a dotted pair directly
        {acutBuildList(RTLB, RTSHORT, 1, RTSTR, L"x", RTDOTE, 0), L"(1 . \"x\")"},
        {acutBuildList(8, L"0", 0), L"(8 . \"0\")"},
        {acutBuildList(10, p, 0), L"(10 1.0 2.0 3.0)"},
        {acutBuildList(RTDXF0, L"LINE", 0), L"(0 . \"LINE\")"},
        {acutBuildList(-1, n, 0), L"(-1 . <Entity name: 2a>)"},
        {acutBuildList(RTENAME, n, 0), L"<Entity name: 2a>"},
        {acutBuildList(RTPICKS, n, 0), L"<Selection set: 2a>"},
        // several top-level items make a list
        {acutBuildList(RTSTR, L"a", RTSHORT, 1, 0), L"(\"a\" 1)"},
        {acutBuildList(RTLB, RTSTR, L"r1", RTLE, RTLB, RTSTR, L"r2", RTLE, 0), L"((\"r1\") (\"r2\"))"},
        {acutBuildList(RTSHORT, 1, RTLE, 0), L"1"},  // a stray list end is ignored
    };
    for (const auto& [chain, printed] : cases) {
        EXPECT_EQ(lispToText(lispValueFromChain(chain)), printed) << describe(chain);
        acutRelRb(chain);
    }
    EXPECT_EQ(lispValueFromChain(nullptr), nullptr);
}

TEST(LispResbuf, BinaryItemsAreKeptAsTheyCame) {
    resbuf* chain = acutNewRb(310);
    chain->resval.rbinary.clen = 3;
    chain->resval.rbinary.buf = static_cast<char*>(malloc(3));
    memcpy(chain->resval.rbinary.buf, "abc", 3);
    resbuf* back = lispValueToChain(lispValueFromChain(chain));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->restype, 310);
    ASSERT_EQ(back->resval.rbinary.clen, 3);
    EXPECT_EQ(memcmp(back->resval.rbinary.buf, "abc", 3), 0);
    EXPECT_NE(back->resval.rbinary.buf, chain->resval.rbinary.buf);
    acutRelRb(back);
    acutRelRb(chain);
}

TEST(LispResbuf, ArgumentsAreTheTopLevelItems) {
    ads_point p = {1.0, 2.0, 0.0};
    resbuf* args = acutBuildList(RTSTR, L"a", RTLB, RTSHORT, 1, RTSHORT, 2, RTLE, RTPOINT, p, RTNIL, 0);
    std::vector<LispRef> values = lispValuesFromChain(args);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(lispToText(values[0]), L"\"a\"");
    EXPECT_EQ(lispToText(values[1]), L"(1 2)");
    EXPECT_EQ(lispToText(values[2]), L"(1.0 2.0)");
    EXPECT_EQ(values[3], nullptr);
    resbuf* back = lispValuesToChain(values);
    EXPECT_EQ(describe(back), describe(args));
    acutRelRb(back);
    acutRelRb(args);
}

}  // namespace

// A script can build lists nested this deep in a loop; converting them either way took
// one level of machine stack per level of nesting.
TEST(LispResbuf, DeeplyNestedListsConvertBothWays) {
    constexpr int kDepth = 1000000;
    LispRef deep = lispList({lispString(L"core"), lispInteger(7)});
    for (int i = 0; i < kDepth; ++i) deep = lispList({deep}, i % 2 ? lispInteger(i) : nullptr);
    resbuf* chain = lispValueToChain(deep);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->restype, RTLB);
    EXPECT_TRUE(lispEqual(lispValueFromChain(chain), deep));
    acutRelRb(chain);
}
