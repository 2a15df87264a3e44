// Selection filters against entity data lists made by hand.
#include "ads/selection/selection_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Compiles hand-built filter lists and compares their answers with the expected ones on two fixed
// entities, a text and a line. SetUp builds both entity lists afresh for each fixture test, and
// check compiles, evaluates and releases a table of filters against one of them. Changing a group
// of an entity therefore shifts the expected results in several tables at once. Malformed lists
// are tried in a separate test without an entity, since they must already fail in compile.
struct FilterCase {
    std::string what;
    // Owned by the case until check releases it, so a list must not be shared between two cases.
    // Null stands for no filter at all.
    resbuf* filter;
    bool matches;
};

class SelectionFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A plain 0 ends the arguments of acutBuildList, so the type group is passed as RTDXF0.
        // The arguments are variadic and are not converted: a real group needs a double such as
        // 2.5 or 1.0, never an integer literal, and a point needs an array of three doubles.
        const double at[3] = {10.0, 20.0, 0.0};
        // A text on layer QDN_BASE, red, 2.5 high, without linetype group, with extended
        // data of one application.
        text = acutBuildList(-1, kName, RTDXF0, L"TEXT", 8, L"QDN_BASE", 62, 1, 10, at, 40, 2.5, 1, L"PELECBASETEXT1",
                             70, 5, -3, 1001, L"QDN_CLB_NEW_DATA", 1000, L"x", 1070, 3, 0);
        const double from[3] = {0, 0, 0}, to[3] = {5, 5, 0};
        // A line without colour or linetype groups.
        line = acutBuildList(-1, kName, RTDXF0, L"LINE", 8, L"0", 10, from, 11, to, 0);
    }
    void TearDown() override {
        acutRelRb(text);
        acutRelRb(line);
    }

    // Takes over the filter lists of the cases but not the entity, which the fixture releases in
    // TearDown.
    void check(const std::vector<FilterCase>& cases, const resbuf* entity) {
        for (const FilterCase& c : cases) {
            const std::optional<SelectionFilter> f = SelectionFilter::compile(c.filter);
            EXPECT_TRUE(f.has_value()) << c.what;
            // A filter that does not compile is reported above and skipped here, so the loop still
            // releases its list and goes on to the remaining cases.
            if (f) {
                EXPECT_EQ(f->matches(entity), c.matches) << c.what;
            }
            acutRelRb(c.filter);
        }
    }

    // An entity name is passed by address as two integers, hence the array. No filter in these
    // tests looks at group -1, so its value does not affect a result.
    static constexpr int64_t kName[2] = {1, 0};
    resbuf* text = nullptr;
    resbuf* line = nullptr;
};

// The order of tests in a filter need not follow the order of groups in the entity: the four-group
// case starts with group 1, which comes late in the text's list. A missing group fails even the
// pattern "*", as code 2 shows, unless the group has a default, as code 6 does.
TEST_F(SelectionFilterTest, GroupTestsWildcardsAndDefaults) {
    check({
              {"type, any letter case", acutBuildList(RTDXF0, L"text", 0), true},
              {"type list", acutBuildList(RTDXF0, L"LINE,TEXT", 0), true},
              {"type excluded", acutBuildList(RTDXF0, L"~TEXT", 0), false},
              {"all four groups", acutBuildList(1, L"PELECBASETEXT1", 8, L"QDN_BASE", RTDXF0, L"TEXT", 62, 1, 0), true},
              {"one group differs", acutBuildList(1, L"PELECBASETEXT1", 8, L"QDN_BASE", RTDXF0, L"TEXT", 62, 2, 0), false},
              {"layer wildcard", acutBuildList(8, L"qdn_*", 0), true},
              {"real equality", acutBuildList(40, 2.5, 0), true},
              {"point equality", acutBuildList(10, std::vector<double>{10, 20, 0}.data(), 0), true},
              {"no linetype group is BYLAYER", acutBuildList(6, L"ByLayer", 0), true},
              {"application present", acutBuildList(-3, 1001, L"QDN_CLB_NEW_DATA", 0), true},
              {"application in list brackets", acutBuildList(-3, RTLB, 1001, L"QDN_CLB_NEW_DATA", RTLE, 0), true},
              {"application without -3", acutBuildList(1001, L"qdn_clb_*", 0), true},
              {"application absent", acutBuildList(1001, L"NUTGB", 0), false},
              {"a group the entity lacks", acutBuildList(2, L"*", 0), false},
              {"null filter", nullptr, true},
          },
          text);
    // The line lacks groups 62 and 67, so these cases compare with the defaults: 256 equals the
    // default colour and passes, 1 does not.
    check({
              {"no colour group is BYLAYER 256", acutBuildList(62, 256, 0), true},
              {"no colour group is not red", acutBuildList(62, 1, 0), false},
              {"model space when group 67 is missing", acutBuildList(67, 0, 0), true},
              {"line carries no extended data", acutBuildList(1001, L"*", 0), false},
          },
          line);
}

// The text has colour 1. In the AND inside OR case the first AND fails on 62 = 2 and the second
// passes on 62 = 1, so the OR holds. In the last case 62 = 3 fails but 40 = 2.5 passes, and the
// type test outside the group must hold as well.
TEST_F(SelectionFilterTest, LogicGroupsNest) {
    check({
              {"OR of types", acutBuildList(-4, L"<OR", RTDXF0, L"LINE", RTDXF0, L"TEXT", -4, L"OR>", 0), true},
              {"OR of applications",
               acutBuildList(-4, L"<or", 1001, L"NUTGB", 1001, L"QDN_CLB_NEW_DATA", -4, L"or>", 0), true},
              {"AND inside OR",
               acutBuildList(-4, L"<OR", -4, L"<AND", RTDXF0, L"TEXT", 62, 2, -4, L"AND>", -4, L"<AND", RTDXF0, L"TEXT", 62, 1,
                             -4, L"AND>", -4, L"OR>", 0),
               true},
              {"NOT of the layer", acutBuildList(-4, L"<NOT", 8, L"QDN_BASE", -4, L"NOT>", 0), false},
              {"NOT of an OR",
               acutBuildList(-4, L"<NOT", -4, L"<OR", RTDXF0, L"LINE", RTDXF0, L"CIRCLE", -4, L"OR>", -4, L"NOT>", 0), true},
              {"XOR with both true", acutBuildList(-4, L"<XOR", RTDXF0, L"TEXT", 62, 1, -4, L"XOR>", 0), false},
              {"XOR with one true", acutBuildList(-4, L"<XOR", RTDXF0, L"TEXT", 62, 3, -4, L"XOR>", 0), true},
              {"top-level AND with a group", acutBuildList(RTDXF0, L"TEXT", -4, L"<OR", 62, 3, 40, 2.5, -4, L"OR>", 0),
               true},
          },
          text);
}

TEST_F(SelectionFilterTest, RelationalOperators) {
    const double origin[3] = {0, 0, 0};
    // Against the text's point (10, 20, 0), x passes as 10 < 15 and y fails as 20 < 15 is false,
    // so one failing coordinate must reject the whole point.
    const double corner[3] = {15, 15, 0};
    // The entity's value stands on the left of the operator: 2.5 < 3.0 passes. Group 70 holds 5,
    // bits 4 and 1, so it shares a bit with 4 but none with 2, and lacks bit 2 of the mask 7. An
    // operator covers one item only, so the box case repeats group 10 with an operator for each
    // corner.
    check({
              {"greater or equal", acutBuildList(-4, L">=", 40, 2.5, 0), true},
              {"greater", acutBuildList(-4, L">", 40, 2.5, 0), false},
              {"less", acutBuildList(-4, L"<", 40, 3.0, 0), true},
              {"less or equal", acutBuildList(-4, L"<=", 40, 2.0, 0), false},
              {"not equal", acutBuildList(-4, L"!=", 62, 2, 0), true},
              {"not equal, other spelling", acutBuildList(-4, L"/=", 62, 1, 0), false},
              {"not equal, third spelling", acutBuildList(-4, L"<>", 62, 1, 0), false},
              {"anything", acutBuildList(-4, L"*", 62, 99, 0), true},
              {"bits shared", acutBuildList(-4, L"&", 70, 4, 0), true},
              {"bits shared, none", acutBuildList(-4, L"&", 70, 2, 0), false},
              {"all bits present", acutBuildList(-4, L"&=", 70, 5, 0), true},
              {"all bits present, one missing", acutBuildList(-4, L"&=", 70, 7, 0), false},
              {"point per coordinate", acutBuildList(-4, L">,>,*", 10, origin, 0), true},
              {"point per coordinate fails on y", acutBuildList(-4, L"<,<,*", 10, corner, 0), false},
              {"point inside a box",
               acutBuildList(-4, L">,>,*", 10, origin, -4, L"<,<,*", 10, std::vector<double>{15, 25, 0}.data(), 0),
               true},
              {"relational inside a logic group",
               acutBuildList(-4, L"<OR", -4, L"<", 40, 1.0, -4, L">", 40, 2.0, -4, L"OR>", 0), true},
              {"text not equal uses wildcards", acutBuildList(-4, L"!=", 8, L"QDN*", 0), false},
          },
          text);
}

TEST(SelectionFilterCompile, RefusesMalformedLists) {
    struct Bad {
        const char* what;
        resbuf* list;
    };
    const Bad bad[] = {
        {"unclosed group", acutBuildList(-4, L"<OR", RTDXF0, L"LINE", 0)},
        {"close without open", acutBuildList(RTDXF0, L"LINE", -4, L"OR>", 0)},
        {"mismatched close", acutBuildList(-4, L"<OR", RTDXF0, L"LINE", -4, L"AND>", 0)},
        {"NOT of two", acutBuildList(-4, L"<NOT", RTDXF0, L"LINE", RTDXF0, L"ARC", -4, L"NOT>", 0)},
        {"XOR of one", acutBuildList(-4, L"<XOR", RTDXF0, L"LINE", -4, L"XOR>", 0)},
        {"empty OR", acutBuildList(-4, L"<OR", -4, L"OR>", 0)},
        {"operator at the end", acutBuildList(RTDXF0, L"LINE", -4, L">", 0)},
        {"unknown operator", acutBuildList(-4, L"=>", 40, 1.0, 0)},
        {"coordinate operators on a real", acutBuildList(-4, L">,>", 40, 1.0, 0)},
    };
    for (const Bad& b : bad) {
        // An expectation that does not abort the test, so the list is released and the remaining
        // entries still run after a failure.
        EXPECT_FALSE(SelectionFilter::compile(b.list).has_value()) << b.what;
        acutRelRb(b.list);
    }
}

}  // namespace
