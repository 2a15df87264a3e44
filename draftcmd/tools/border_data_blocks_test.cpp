// Table blocks put into a border's own block through the module's LISP rows: the border's
// definition rebuilt with the table added, an existing nested table of the kind showing
// the new block in its place, and calls with too few or wrong arguments.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/draftcmd_module_fixture.h"
#include "draftlib/number_text.h"

namespace {

class BorderDataBlockTest : public DraftModuleTest {
protected:
    void SetUp() override {
        DraftModuleTest::SetUp();
        lispEvaluate(L"(defun blockof (e) (cdr (assoc 2 (entget e))))");
        // The definition holds a polyline with its vertices and SEQEND, and a TEXT after it, so a
        // rebuild has to carry a compound entity through and go on behind it.
        lispEvaluate(LR"((progn (entmake '((0 . "BLOCK") (2 . "BORDER") (10 0.0 0.0 0.0) (70 . 0)))
                         (entmake '((0 . "LINE") (10 0.0 0.0 0.0) (11 420.0 297.0 0.0)))
                         (entmake '((0 . "POLYLINE") (66 . 1) (10 0.0 0.0 0.0)))
                         (entmake '((0 . "VERTEX") (10 0.0 0.0 0.0)))
                         (entmake '((0 . "VERTEX") (10 420.0 0.0 0.0)))
                         (entmake '((0 . "SEQEND")))
                         (entmake '((0 . "TEXT") (10 5.0 5.0 0.0) (40 . 3.5) (1 . "A3")))
                         (entmake '((0 . "ENDBLK")))))");
        // The three table blocks have the same content, so a test can tell them apart by name
        // alone.
        for (const wchar_t* table : {L"T1", L"T2", L"T3"})
            lispEvaluate(std::wstring(L"(progn (entmake '((0 . \"BLOCK\") (2 . \"") + table +
                         L"\") (10 0.0 0.0 0.0) (70 . 0))) (entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 "
                         L"180.0 56.0 0.0))) (entmake '((0 . \"ENDBLK\"))))");
    }

    // The first entity of the block's definition and the ones after it.
    template <typename Visit>
    static void walkDefinition(const std::wstring& block, Visit visit) {
        resbuf* record = acdbTblSearch(L"block", block.c_str(), 0);
        ads_name entity{};
        bool more = false;
        for (resbuf* rb = record; rb; rb = rb->rbnext)
            if (rb->restype == -2) {
                ads_name_set(rb->resval.rlname, entity);
                more = true;
            }
        acutRelRb(record);
        // A visitor returns false to stop the walk early.
        for (ads_name next; more; more = acdbEntNext(entity, next) == RTNORM && (ads_name_set(next, entity), true))
            if (!visit(entity)) return;
    }
    // Reads the value as a string, so it fits string groups such as 0, 1 and 2; a code not in the
    // list gives an empty text.
    static std::wstring group(resbuf* list, int code) {
        for (; list; list = list->rbnext)
            if (list->restype == code) return list->resval.rstring;
        return L"";
    }
    // The entity types of a definition in order.
    static std::wstring deftypes(const std::wstring& block) {
        std::wstring types;
        walkDefinition(block, [&](const ads_name entity) {
            resbuf* list = acdbEntGet(entity);
            types += group(list, 0) + L" ";
            acutRelRb(list);
            return true;
        });
        return types;
    }
    // The block name and insertion point ("x y") of the nested insert marked by the app.
    static std::wstring nested(const std::wstring& block, const wchar_t* app) {
        std::wstring found;
        walkDefinition(block, [&](const ads_name entity) {
            resbuf* apps = acutBuildList(RTSTR, app, 0);
            resbuf* list = acdbEntGetX(entity, apps);
            acutRelRb(apps);
            bool marked = false;
            for (resbuf* rb = list; rb; rb = rb->rbnext) marked = marked || rb->restype == -3;
            if (marked) {
                std::wstring at;
                for (resbuf* rb = list; rb; rb = rb->rbnext)
                    if (rb->restype == 10)
                        at = L" " + FixedPointText(rb->resval.rpoint[0], 2) + L" " + FixedPointText(rb->resval.rpoint[1], 2);
                found = group(list, 2) + at;
            }
            acutRelRb(list);
            // Stops at the first marked insert, so with two of a kind the one nearer the start is
            // reported.
            return !marked;
        });
        return found;
    }
    static std::wstring blockOf(const wchar_t* symbol) { return LispText(std::wstring(L"(blockof ") + symbol + L")"); }
    // The symbol is bound to (entlast) right after entmake, so a second call with the same symbol
    // makes it name the new insert.
    static void insert(const wchar_t* symbol, const wchar_t* block, const wchar_t* at, double scale = 1.0) {
        lispEvaluate(std::wstring(L"(progn (entmake (list '(0 . \"INSERT\") '(2 . \"") + block + L"\") '(10 " + at +
                     L") (cons 41 " + std::to_wstring(scale) + L") (cons 42 " + std::to_wstring(scale) +
                     L"))) (setq " + symbol + L" (entlast)))");
    }
};

TEST_F(BorderDataBlockTest, TheBorderIsRebuiltOnceAndThenItsNestedTableChanges) {
    insert(L"b", L"BORDER", L"100.0 50.0 0.0");
    insert(L"d", L"T1", L"200.0 60.0 0.0");
    // The row returns nil whether or not it placed the table, so the outcome is read from the
    // drawing below.
    EXPECT_FALSE(LispHolds(L"(ZrvAddBtlDataToBorder b d)"));
    const std::wstring rebuilt = blockOf(L"b");
    EXPECT_EQ(rebuilt.substr(0, 2), L"*U");
    // The order of the old definition is kept and the table comes last.
    EXPECT_EQ(deftypes(blockOf(L"b")), L"LINE POLYLINE VERTEX VERTEX SEQEND TEXT INSERT ");
    // World point (200, 60) less the border's (100, 50) gives (100, 10). The marker can be asked
    // for in capitals because application names ignore case.
    EXPECT_EQ(nested(blockOf(L"b"), L"QDN_BTL_DATA"), L"T1 100.00 10.00")
        << "the table keeps its world place inside the border";
    EXPECT_FALSE(LispHolds(L"(entget d)")) << "the data insert is erased";
    // ssget "X" doesn't look into definitions, so the one insert counted is the border: the data
    // insert and the temporary one are both gone.
    EXPECT_TRUE(LispHolds(L"(= (sslength (ssget \"X\" '((0 . \"INSERT\")))) 1)")) << "no insert left at the origin";
    EXPECT_EQ(deftypes(L"BORDER"), L"LINE POLYLINE VERTEX VERTEX SEQEND TEXT ") << "the old definition stays";

    insert(L"d", L"T2", L"300.0 70.0 0.0");
    LispHolds(L"(ZrvAddBtlDataToBorder b d)");
    EXPECT_EQ(blockOf(L"b"), rebuilt) << "the border keeps its definition";
    // Taken from the new insert, the point would be (300 - 100, 70 - 50) = (200, 20); the old one
    // staying shows that just the block name changed.
    EXPECT_EQ(nested(blockOf(L"b"), L"qdn_btl_data"), L"T2 100.00 10.00")
        << "the nested table shows the new block at its old place";
    EXPECT_FALSE(LispHolds(L"(entget d)"));

    insert(L"d", L"T3", L"110.0 280.0 0.0");
    LispHolds(L"(ZrvAddCslDataToBorder b d)");
    // No nested insert carries this marker yet, so the border is rebuilt a second time and gets
    // another anonymous name.
    EXPECT_NE(blockOf(L"b"), rebuilt) << "a title block's marker is no parameter column's";
    EXPECT_EQ(deftypes(blockOf(L"b")), L"LINE POLYLINE VERTEX VERTEX SEQEND TEXT INSERT INSERT ");
    EXPECT_EQ(nested(blockOf(L"b"), L"qdn_btl_data"), L"T2 100.00 10.00");
    // The second table is placed from its own point: (110, 280) less (100, 50) gives (10, 230).
    EXPECT_EQ(nested(blockOf(L"b"), L"qdn_Csl_data"), L"T3 10.00 230.00");
}

TEST_F(BorderDataBlockTest, AScaledBorderTakesThePointIntoItsOwnFrame) {
    insert(L"b", L"BORDER", L"100.0 50.0 0.0", 2.0);
    insert(L"d", L"T1", L"300.0 150.0 0.0");
    LispHolds(L"(ZrvAddDhlDataToBorder b d)");
    // The scale of 2 is taken out after the shift: (300 - 100) / 2 = 100 and (150 - 50) / 2 = 50.
    EXPECT_EQ(nested(blockOf(L"b"), L"qdn_dhl_data"), L"T1 100.00 50.00");
}

TEST_F(BorderDataBlockTest, TooFewOrWrongArgumentsChangeNothing) {
    insert(L"b", L"BORDER", L"0.0 0.0 0.0");
    insert(L"d", L"T1", L"10.0 10.0 0.0");
    // No argument, one argument, a string for the border, a number for the data.
    const struct {
        const wchar_t* call;
    } cases[] = {{L"(ZrvAddBtlDataToBorder)"}, {L"(ZrvAddBtlDataToBorder b)"}, {L"(ZrvAddFjlDataToBorder \"b\" d)"},
                 {L"(ZrvAddFjlDataToBorder b 5)"}};
    // Border and data insert are made once: a call that changed either would also upset the cases
    // after it.
    for (const auto& c : cases) {
        EXPECT_FALSE(LispHolds(c.call));
        EXPECT_EQ(blockOf(L"b"), L"BORDER");
        EXPECT_TRUE(LispHolds(L"(entget d)"));
    }
    // The LINE has a valid entity name, so the argument check lets it through and the call ends at
    // the border's transform instead.
    lispEvaluate(L"(entmake '((0 . \"LINE\") (10 0 0 0) (11 1 1 0)))");
    EXPECT_FALSE(LispHolds(L"(ZrvAddBtlDataToBorder (entlast) d)")) << "a border that is no block reference";
    EXPECT_TRUE(LispHolds(L"(entget d)"));
}

}  // namespace
