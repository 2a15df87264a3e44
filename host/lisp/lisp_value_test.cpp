#include "lisp/lisp_value.h"

#include <gtest/gtest.h>

#include "lisp/lisp_printer.h"

namespace {

// A recursive release would overflow the stack long before these sizes.
TEST(LispValue, FreeingLongAndDeepListsTakesConstantStack) {
    LispRef longList;
    for (int i = 0; i < 1000000; ++i) longList = lispCons(lispInteger(i), longList);
    EXPECT_EQ(lispLength(longList), 1000000u);
    longList.reset();

    LispRef deepList;
    for (int i = 0; i < 1000000; ++i) deepList = lispCons(deepList, nullptr);
    deepList.reset();

    // Shared tails survive the release of the list that shared them.
    LispRef tail = lispList({lispInteger(1), lispInteger(2)});
    LispRef head = lispCons(lispInteger(0), tail);
    head.reset();
    EXPECT_EQ(lispLength(tail), 2u);
    EXPECT_EQ(tail->cdr->car->integer, 2);
}

// Lists nested this deep (a script can build them in a loop) overflowed the stack of a
// recursive printer or comparison.
TEST(LispValue, PrintingAndComparingDeepListsTakesConstantStack) {
    constexpr int kDepth = 1000000;
    auto nested = [](LispRef innermost, LispRef tail) {
        LispRef list = innermost;
        for (int i = 0; i < kDepth; ++i) list = lispCons(list, tail);
        return list;
    };
    const LispRef a = nested(lispInteger(1), nullptr);
    const LispRef b = nested(lispInteger(1), nullptr);
    const LispRef c = nested(lispInteger(2), nullptr);
    EXPECT_TRUE(lispEqual(a, b));
    EXPECT_FALSE(lispEqual(a, c));
    const std::wstring text = lispToText(a);
    EXPECT_EQ(text, std::wstring(kDepth, L'(') + L"1" + std::wstring(kDepth, L')'));
    const std::wstring dotted = lispToText(nested(lispString(L"x"), lispInteger(7)));
    EXPECT_EQ(dotted.substr(0, 3), L"(((");
    EXPECT_EQ(dotted.substr(dotted.size() - 10), L" . 7) . 7)");
    EXPECT_EQ(dotted.substr(kDepth - 1, 9), L"(\"x\" . 7)");
    EXPECT_EQ(lispToText(lispList({lispInteger(1), lispList({lispString(L"a")}, lispReal(2.5)), nullptr}, lispSymbol(L"z"))),
              L"(1 (\"a\" . 2.5) nil . Z)");
}

TEST(LispValue, EqualityOfValues) {
    const int64_t n1[2] = {5, 0};
    const int64_t n2[2] = {6, 0};
    struct Case {
        LispRef a, b;
        double fuzz;
        bool equal, eq;
    };
    LispRef shared = lispList({lispInteger(1)});
    const Case cases[] = {
        {lispInteger(1), lispInteger(1), 0, true, true},
        {lispInteger(1), lispReal(1.0), 0, true, false},
        {lispReal(1.0), lispReal(1.0005), 0.001, true, false},
        {lispString(L"a"), lispString(L"a"), 0, true, false},
        {lispSymbol(L"a"), lispSymbol(L"A"), 0, true, true},
        {lispEname(n1, false), lispEname(n1, false), 0, true, true},
        {lispEname(n1, false), lispEname(n2, false), 0, false, false},
        {lispEname(n1, false), lispEname(n1, true), 0, false, false},
        {shared, shared, 0, true, true},
        {lispList({lispInteger(1), lispString(L"x")}), lispList({lispInteger(1), lispString(L"x")}), 0, true, false},
        {lispList({lispInteger(1)}, lispInteger(2)), lispList({lispInteger(1), lispInteger(2)}), 0, false, false},
        {lispList({lispInteger(1)}), lispList({lispInteger(1), lispInteger(2)}), 0, false, false},
        {nullptr, nullptr, 0, true, true},
        {nullptr, lispList({}), 0, true, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(lispEqual(cases[i].a, cases[i].b, cases[i].fuzz), cases[i].equal) << "case " << i;
        EXPECT_EQ(lispEq(cases[i].a, cases[i].b), cases[i].eq) << "case " << i;
    }
}

}  // namespace
