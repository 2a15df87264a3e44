// The rule queries: values from a material name go into bound parameters (never into
// the statement), non-numbers outside quotes pass the rule over; the walk over the
// generated MatWeight.mdb finds the weights of its kinds and nothing for an injection.
#include "partlist/material/material_rules.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "partlist/material/pattern_fields.h"
#include "win/code_pages.h"
#include "win/file_system.h"

namespace {

// Checks the rule queries in two stages: first the built statement and its parameters alone, from
// hand-written entries, then whole walks over the installed rule database. The helpers turn
// literals into entry arrays, parameters into comparable text and the install folder into a
// support path. Both tests are table-driven, and the second also reads the recorded steps, so that
// a weight of 0 can be told from a row that holds 0.
CStringArray entriesOf(std::initializer_list<const wchar_t*> items) {
    CStringArray entries;
    for (const wchar_t* item : items) entries.Add(item);
    return entries;
}

// Quotes mark a text parameter and their absence a number. Numbers get the six decimals of
// to_wstring, so 3 reads "3.000000"; quotes within a text are not doubled.
std::wstring parameterText(const CDBVariant& v) {
    if (v.m_dwType == DBVT_STRING) return L"'" + std::wstring(v.m_pstring->GetString()) + L"'";
    if (v.m_dwType == DBVT_DOUBLE) return std::to_wstring(v.m_dblVal);
    return L"?";
}

// SUITE_INSTALL_DIR must be set in the environment, as the path is built straight from it.
CString supportFolder() { return CString(winPathFromNative(std::string(std::getenv("SUITE_INSTALL_DIR")) + "/support").c_str()); }

}  // namespace

// The same value is tried in both positions: outside quotes "20' OR '1'='1" is no number and
// refuses the rule, while inside a literal it ends up whole in one text parameter.
TEST(BuildRuleQuery, BindsValuesAndPassesOverWhatIsNoNumber) {
    // The last three fields are compared only for cases that run, so refused cases leave them
    // empty.
    struct Case {
        const wchar_t* express;
        std::initializer_list<const wchar_t*> entries;
        bool runs;
        const wchar_t* sql;
        const wchar_t* parameters;
        const wchar_t* shown;
    };
    // Entries are split at their first "=", so the value of "D=5' OR '1'='1" keeps its second one.
    // In the fourth case A is bound twice, as the text "x'1" and as the number 1.
    const Case cases[] = {
        {L"Select Weight from BianGang where T=[T] and B=[B]", {L"T=3", L"B=20"}, true,
         L"Select Weight from BianGang where T=? and B=?", L"3.000000 20.000000",
         L"Select Weight from BianGang where T=3 and B=20"},
        {L"Select Weight from BianGang where T=[T] and B=[B]", {L"T=3", L"B=20' OR '1'='1"}, false, L"", L"", L""},
        {L"Select Weight from YuanGang where Spec='φ[D]'", {L"D=5' OR '1'='1"}, true,
         L"Select Weight from YuanGang where Spec=?", L"'φ5' OR '1'='1'",
         L"Select Weight from YuanGang where Spec='φ5'' OR ''1''=''1'"},
        {L"Select W from T where A='x''[A]' and B='[B]' and C=[A]", {L"A=1", L"B=b"}, true,
         L"Select W from T where A=? and B=? and C=?", L"'x'1' 'b' 1.000000",
         L"Select W from T where A='x''1' and B='b' and C=1"},
        // An empty value or a nameless entry fills nothing, so a placeholder stays.
        {L"Select W from T where A=[A]", {L"A="}, false, L"", L"", L""},
        {L"Select W from T where A=[A]", {L"=5"}, false, L"", L"", L""},
        {L"Select W from T where A='[A]'", {L"B=5"}, false, L"", L"", L""},
        {L"Select W from T where A=[A] and A=[A]", {L"A=-2.5", L"A=7"}, true,
         L"Select W from T where A=? and A=?", L"-2.500000 -2.500000", L"Select W from T where A=-2.5 and A=-2.5"},
    };
    for (const Case& c : cases) {
        BoundRuleQuery query;
        bool runs = BuildRuleQuery(c.express, entriesOf(c.entries), query);
        EXPECT_EQ(runs, c.runs) << c.express;
        // A wrong outcome has been reported just above; without a finished query on both sides
        // there is nothing to compare.
        if (!runs || !c.runs) continue;
        EXPECT_EQ(std::wstring(query.sql.GetString()), c.sql);
        std::wstring parameters;
        // Joined in binding order, so two swapped parameters fail the comparison as well.
        for (const CDBVariant& p : query.parameters) parameters += (parameters.empty() ? L"" : L" ") + parameterText(p);
        EXPECT_EQ(parameters, c.parameters) << c.express;
        EXPECT_EQ(std::wstring(query.shown.GetString()), c.shown);
    }
}

TEST(EvaluateMaterialRules, FindsTheWeightsOfTheInstalledRulesAndNothingForAnInjection) {
    DbConnection connection;
    ASSERT_EQ(OpenMaterialRuleDatabase(connection, supportFolder()), 0);
    EXPECT_FALSE(connection.m_database.CanUpdate());  // the rules run read-only
    struct Case {
        const wchar_t* name;
        double weight;
    };
    // The zero cases cover a size that is not listed, a kind without a weight and names with a
    // quote and a condition added to them.
    const Case cases[] = {
        {L"扁钢3X20", 0.47},     {L"圆钢φ20", 2.47},       {L"方钢20X20", 3.14},  {L"-10X500X1000", 78.5},
        {L"角钢∠50X5", 3.77},    {L"无缝钢管φ57X3.5", 4.62}, {L"扁钢3X21", 0},      {L"螺栓M10", 0},
        {L"扁钢3X20' OR '1'='1", 0}, {L"圆钢φ20' OR '1'='1", 0},
    };
    for (const Case& c : cases) {
        std::vector<MaterialRuleStep> steps;
        double weight = EvaluateMaterialRules(connection, c.name, RuleWalkEnd::FirstPositiveWeight, &steps);
        EXPECT_NEAR(weight, c.weight, 1e-9) << c.name;
        for (const MaterialRuleStep& step : steps) {
            // For these names no rule may return a row at all, which is stricter than a total of
            // 0.
            if (c.weight == 0) {
                EXPECT_FALSE(step.hasRow) << c.name << L" " << step.nameRule.GetString();
            }
        }
    }
    // The dialog's walk ends at the first rule whose query opened, even without a row.
    std::vector<MaterialRuleStep> steps;
    EvaluateMaterialRules(connection, L"扁钢3X21", RuleWalkEnd::FirstOpened, &steps);
    // Rules that match nothing add a step too, so a single step also shows that the first rule in
    // ID order was the one that matched.
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_TRUE(steps[0].opened);
    EXPECT_FALSE(steps[0].hasRow);
    // The step keeps the readable text with 3 and 21 written in, not the statement with its "?".
    EXPECT_EQ(steps[0].query, CString(L"Select Weight from BianGang where T=3 and B=21"));
}
