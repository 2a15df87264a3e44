/*
 * Runs one LISP evaluator from its C side and from its script side and checks that both see the
 * same values. Values go in as resbuf chains or source text and come back as chains, printed text
 * or transcript output. The first group covers symbols, top-level evaluation and calls by name.
 * The second installs a C++ callback as zrv_stub and reaches it from scripts and through
 * lispCallFunction. Printed results and error texts are compared exactly, so a change in wording
 * or number format fails here too.
 */
#include "lisp/lisp_engine.h"

#include <gtest/gtest.h>

#include <cwchar>

#include "ed/transcript.h"
#include "lisp/lisp_resbuf.h"
#include "lisp/lisp_test_support.h"

namespace {

using LispEngine = LispDocumentTest;

// The LISP value a symbol holds, printed.
std::wstring symbolText(const wchar_t* name) {
    resbuf* value = nullptr;
    EXPECT_EQ(acedGetSym(name, &value), RTNORM);
    // The text is made before the release because the caller owns the chain that acedGetSym hands
    // out.
    std::wstring text = lispToText(lispValueFromChain(value));
    acutRelRb(value);
    return text;
}

// Walks both chains in step and compares type codes first, since the code decides which member of
// resval may be read. Kinds without a case below count as equal once their codes match.
bool sameChain(const resbuf* a, const resbuf* b) {
    for (; a && b; a = a->rbnext, b = b->rbnext) {
        if (a->restype != b->restype) return false;
        switch (acutValueKind(a->restype)) {
        case ResbufValueKind::String:
            if (std::wcscmp(a->resval.rstring, b->resval.rstring) != 0) return false;
            break;
        case ResbufValueKind::Real:
            // No tolerance: a real stored in a symbol must come back exactly as it went in.
            if (a->resval.rreal != b->resval.rreal) return false;
            break;
        case ResbufValueKind::Point:
            for (int i = 0; i < 3; ++i) {
                if (a->resval.rpoint[i] != b->resval.rpoint[i]) return false;
            }
            break;
        case ResbufValueKind::Short:
            if (a->resval.rint != b->resval.rint) return false;
            break;
        case ResbufValueKind::Long:
            if (a->resval.rlong != b->resval.rlong) return false;
            break;
        case ResbufValueKind::Name:
            // An ads_name is a pair of values, and both halves must match for the same entity or
            // selection set.
            if (a->resval.rlname[0] != b->resval.rlname[0] || a->resval.rlname[1] != b->resval.rlname[1]) return false;
            break;
        default: break;
        }
    }
    // Both walks must run out together; otherwise a chain that is only the beginning of the other
    // would pass.
    return a == nullptr && b == nullptr;
}

TEST_F(LispEngine, PutSymThenGetSymGivesTheSameChain) {
    // The third coordinate is set even for the 2D point because sameChain compares three
    // coordinates for every point.
    ads_point p2 = {1.0, 2.0, 0.0};
    ads_point p3 = {1.0, 2.0, 3.0};
    ads_name ent = {0x1234, 0};
    ads_name ss = {0x55, 0};
    // One chain per value: atoms, nested lists, a dotted pair and points inside a list. The last
    // entry, a list of two reals, must keep its RTLB and RTLE marks here, although evaluating
    // (list 1.0 2.0) further down yields a single RTPOINT.
    resbuf* values[] = {
        acutBuildList(RTSHORT, 1, 0),
        acutBuildList(RTLONG, 40000, 0),
        acutBuildList(RTREAL, 2.5, 0),
        acutBuildList(RTSTR, L"标准", 0),
        acutBuildList(RTT, 0),
        acutBuildList(RTENAME, ent, 0),
        acutBuildList(RTPICKS, ss, 0),
        acutBuildList(RTPOINT, p2, 0),
        acutBuildList(RT3DPOINT, p3, 0),
        acutBuildList(RTLB, RTLB, RTSTR, L"kavel", RTSHORT, 7, RTLE, RTLB, RTSTR, L"pconfirm", RTSHORT, 8, RTLE, RTLE, 0),
        acutBuildList(RTLB, RTSHORT, 0, RTSHORT, 0, RTSHORT, 63, RTSTR, L"BYLAYER", RTLE, 0),
        acutBuildList(RTLB, RTSTR, L"a", RTDOTE, RTREAL, 1.0, RTLE, 0),
        acutBuildList(RTLB, RTPOINT, p2, RT3DPOINT, p3, RTLB, RTENAME, ent, RTNIL, RTLE, RTLE, 0),
        acutBuildList(RTLB, RTREAL, 1.0, RTREAL, 2.0, RTLE, 0),
    };
    for (resbuf* value : values) {
        ASSERT_EQ(acedPutSym(L"zrv_test_symbol", value), RTNORM);
        resbuf* back = nullptr;
        // Stored in lower case and read in upper case, so this also checks that symbol names
        // ignore case.
        ASSERT_EQ(acedGetSym(L"ZRV_TEST_SYMBOL", &back), RTNORM);
        EXPECT_TRUE(sameChain(back, value)) << symbolText(L"zrv_test_symbol");
        acutRelRb(back);
        acutRelRb(value);
    }
}

// Nil can be put as an RTNIL chain or as a null pointer. The flag is set again in between, so that
// each way is seen to clear a symbol that had a value.
TEST_F(LispEngine, PuttingNilUnsetsTheSymbol) {
    resbuf* one = acutBuildList(RTSHORT, 1, 0);
    acedPutSym(L"flag", one);
    EXPECT_EQ(symbolText(L"flag"), L"1");
    resbuf* nil = acutBuildList(RTNIL, 0);
    acedPutSym(L"flag", nil);
    EXPECT_EQ(symbolText(L"flag"), L"nil");
    // Putting a chain leaves it with the caller, which is why the same one can be put twice and is
    // released once at the end.
    acedPutSym(L"flag", one);
    acedPutSym(L"flag", nullptr);
    EXPECT_EQ(symbolText(L"flag"), L"nil");
    acutRelRb(one);
    acutRelRb(nil);

    resbuf* value = nullptr;
    // Reading a symbol that was never set succeeds and gives one RTNIL node, not a null pointer.
    ASSERT_EQ(acedGetSym(L"never_set", &value), RTNORM);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->restype, RTNIL);
    EXPECT_EQ(value->rbnext, nullptr);
    acutRelRb(value);
}

TEST_F(LispEngine, SymbolsPutFromCAreSeenByScriptsAndBack) {
    resbuf* scale = acutBuildList(RTREAL, 2.0, 0);
    acedPutSym(L"zidur_scale", scale);
    acutRelRb(scale);
    // One real operand makes the product real: 2.0 times the integer 2 prints as 4.0, not 4.
    EXPECT_EQ(lispEvaluate(L"(setq doubled (* zidur_scale 2) names (list \"a\" \"b\"))"), RTNORM);
    EXPECT_EQ(symbolText(L"doubled"), L"4.0");
    EXPECT_EQ(symbolText(L"names"), L"(\"a\" \"b\")");
}

// nil and T are constants and cannot be assigned, in either case of letters. A null name or a null
// result pointer gives RTERROR as well.
TEST_F(LispEngine, BadSymbolNamesAreRefused) {
    resbuf* one = acutBuildList(RTSHORT, 1, 0);
    EXPECT_EQ(acedPutSym(L"nil", one), RTERROR);
    EXPECT_EQ(acedPutSym(L"T", one), RTERROR);
    EXPECT_EQ(acedPutSym(L"", one), RTERROR);
    EXPECT_EQ(acedPutSym(nullptr, one), RTERROR);
    EXPECT_EQ(acedGetSym(L"x", nullptr), RTERROR);
    acutRelRb(one);
}

TEST_F(LispEngine, AnErrorAbortsOnlyItsOwnForm) {
    currentTranscript().clear();
    resbuf* last = nullptr;
    // The second form fails inside car, before setq stores anything, so b stays nil while the
    // third form still runs. The call reports RTERROR but also hands out the last value, 3, so a
    // chain may need releasing even after an error.
    EXPECT_EQ(lispEvaluate(L"(setq a 1) (setq b (car 7)) (setq c 3)", &last), RTERROR);
    EXPECT_EQ(currentTranscript().text(), L"; error: bad argument type: listp: 7\n");
    EXPECT_EQ(symbolText(L"a"), L"1");
    EXPECT_EQ(symbolText(L"b"), L"nil");
    EXPECT_EQ(symbolText(L"c"), L"3");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->restype, RTSHORT);
    EXPECT_EQ(last->resval.rint, 3);
    acutRelRb(last);
}

TEST_F(LispEngine, ErrorStartsOnAFreshLineAndMalformedTextStopsTheScript) {
    currentTranscript().clear();
    resbuf* last = nullptr;
    // The two complete forms run before the unclosed one is reached, so ok is set. A script that
    // ends in malformed text gives no last value.
    EXPECT_EQ(lispEvaluate(L"(princ \"partial\") (setq ok 1) (setq broken (", &last), RTERROR);
    // princ left the line unfinished, so a newline comes before the error; the previous test
    // starts at a line's beginning and gets none.
    EXPECT_EQ(currentTranscript().text(), L"partial\n; error: malformed list on input\n");
    EXPECT_EQ(symbolText(L"ok"), L"1");
    EXPECT_EQ(last, nullptr);
}

TEST_F(LispEngine, EvaluateGivesTheLastValueAsAChain) {
    resbuf* last = nullptr;
    EXPECT_EQ(lispEvaluate(L"(list 1.0 2.0)", &last), RTNORM);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->restype, RTPOINT);
    acutRelRb(last);
    // An empty script is a success whose value is nil.
    EXPECT_EQ(lispEvaluate(L"", &last), RTNORM);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->restype, RTNIL);
    acutRelRb(last);
}

TEST_F(LispEngine, ScriptFunctionsAreCalledByName) {
    ASSERT_EQ(lispEvaluate(L"(defun pair-up (a b) (cons a b)) (defun c:quiet () (princ))"), RTNORM);
    EXPECT_TRUE(lispHasFunction(L"PAIR-UP"));
    EXPECT_TRUE(lispHasFunction(L"c:QUIET"));
    EXPECT_TRUE(lispHasFunction(L"strcat"));
    // Special forms such as setq take unevaluated arguments and do not count as functions here.
    EXPECT_FALSE(lispHasFunction(L"setq"));
    EXPECT_FALSE(lispHasFunction(L"not-defined"));

    resbuf* args = acutBuildList(RTSTR, L"k", RTSHORT, 5, 0);
    resbuf* result = nullptr;
    EXPECT_EQ(lispCallFunction(L"pair-up", args, &result), RTNORM);
    // Consing onto a non-list gives a dotted pair, (\"k\" . 5), which a chain writes with RTDOTE
    // before the second half.
    resbuf* expected = acutBuildList(RTLB, RTSTR, L"k", RTDOTE, RTSHORT, 5, RTLE, 0);
    EXPECT_TRUE(sameChain(result, expected));
    acutRelRb(expected);
    acutRelRb(result);
    acutRelRb(args);

    EXPECT_EQ(lispCallFunction(L"c:quiet", nullptr, &result), RTNORM);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->restype, RTNIL);
    acutRelRb(result);
}

TEST_F(LispEngine, TheHostClockIsARealThatNeverGoesBack) {
    resbuf* last = nullptr;
    // setq assigns left to right, so t0 is read first, and >= allows two equal readings. and gives
    // T only when both checks hold, hence RTT below.
    ASSERT_EQ(lispEvaluate(L"(setq t0 (host-clock) t1 (host-clock)) (and (eq (type t0) 'REAL) (>= t1 t0))", &last),
              RTNORM);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->restype, RTT);
    acutRelRb(last);
}

TEST_F(LispEngine, FailedCallsReportOnTheTranscriptAndGiveAnError) {
    currentTranscript().clear();
    resbuf* result = nullptr;
    EXPECT_EQ(lispCallFunction(L"not-defined", nullptr, &result), RTERROR);
    EXPECT_EQ(result, nullptr);
    lispEvaluate(L"(defun needs-one (x) x)");
    EXPECT_EQ(lispCallFunction(L"needs-one", nullptr, &result), RTERROR);
    EXPECT_EQ(currentTranscript().text(),
              L"; error: no function definition: NOT-DEFINED\n; error: too few arguments\n");
}

class LispNativeFunctions : public LispDocumentTest {
protected:
    // The callbacks capture locals of a test by reference, so none may stay registered after its
    // test ends. A test may already have unregistered the name itself.
    void TearDown() override {
        lispUnregisterFunction(L"zrv_stub");
        LispDocumentTest::TearDown();
    }
};

TEST_F(LispNativeFunctions, RegisteredFunctionsTakeAndGiveChains) {
    std::wstring seen;
    // The argument chain stays with the evaluator, while the chain stored in *result passes to it
    // and is released there.
    lispRegisterFunction(L"Zrv_Stub", [&](const resbuf* args, resbuf** result) {
        seen = lispToText(lispList(lispValuesFromChain(args)));
        *result = acutBuildList(RTLB, RTSHORT, 5100, RTLE, 0);
        return RTNORM;
    });
    EXPECT_TRUE(lispHasFunction(L"ZRV_STUB"));
    resbuf* last = nullptr;
    EXPECT_EQ(lispEvaluate(L"(zrv_stub \"a\" 1 '(1.0 2.0) '(x . 2))", &last), RTNORM);
    // The reader turns the symbol x into X, while the text of strings keeps its case.
    EXPECT_EQ(seen, L"(\"a\" 1 (1.0 2.0) (\"X\" . 2))");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->restype, RTLB);
    EXPECT_EQ(last->rbnext->resval.rint, 5100);
    acutRelRb(last);

    // also reachable the way acedInvoke calls, and through mapcar/apply
    resbuf* result = nullptr;
    EXPECT_EQ(lispCallFunction(L"zrv_stub", nullptr, &result), RTNORM);
    EXPECT_EQ(result->restype, RTLB);
    acutRelRb(result);
    EXPECT_EQ(run(L"(mapcar 'zrv_stub '(1 2))"), L"((5100) (5100))");

    lispUnregisterFunction(L"ZRV_STUB");
    EXPECT_FALSE(lispHasFunction(L"zrv_stub"));
    EXPECT_EQ(run(L"(zrv_stub)"), L"error: no function definition: ZRV_STUB");
}

TEST_F(LispNativeFunctions, NilResultAndFailuresOfRegisteredFunctions) {
    // Captured by reference, so one registration can play success, failure and cancel in turn.
    int status = RTNORM;
    lispRegisterFunction(L"zrv_stub", [&](const resbuf*, resbuf** result) {
        *result = nullptr;
        return status;
    });
    EXPECT_EQ(run(L"(zrv_stub)"), L"nil");
    status = RTERROR;
    EXPECT_EQ(run(L"(zrv_stub)"), L"error: function failed: ZRV_STUB");
    status = RTCAN;
    EXPECT_EQ(run(L"(zrv_stub)"), L"error: Function cancelled");
    resbuf* result = nullptr;
    // A cancel reaches the C caller as RTCAN and is not folded into RTERROR.
    EXPECT_EQ(lispCallFunction(L"zrv_stub", nullptr, &result), RTCAN);
}

TEST_F(LispNativeFunctions, ScriptDefinitionsComeBeforeRegisteredOnes) {
    lispRegisterFunction(L"zrv_stub", [](const resbuf*, resbuf** result) {
        *result = acutBuildList(RTSTR, L"native", 0);
        return RTNORM;
    });
    EXPECT_EQ(run(L"(zrv_stub)"), L"\"native\"");
    // defun stores its function as the symbol's value, and a call looks there before it looks for
    // registered functions.
    EXPECT_EQ(run(L"(defun zrv_stub () \"script\") (zrv_stub)"), L"\"script\"");
}

TEST_F(LispNativeFunctions, RegisteredFunctionsMayCallBackIntoTheEvaluator) {
    lispRegisterFunction(L"zrv_stub", [](const resbuf* args, resbuf** result) {
        resbuf* inner = nullptr;
        // The callback enters the evaluator again while a script call is still running: 4 goes on
        // to helper, and the inner chain holding 12 is passed out unreleased as its own result.
        int status = lispCallFunction(L"helper", args, &inner);
        *result = inner;
        return status;
    });
    EXPECT_EQ(run(L"(defun helper (x) (* x 3)) (zrv_stub 4)"), L"12");
}

}  // namespace
