// Scripts calling functions that modules define, and modules reaching script functions
// through acedInvoke.
#include <gtest/gtest.h>

#include "ads/lisp_function_table.h"
#include "ed/transcript.h"
#include "lisp/lisp_engine.h"
#include "lisp/lisp_resbuf.h"
#include "lisp/lisp_test_support.h"
#include "rx/test_module.h"

namespace {

class LispModuleCalls : public LispDocumentTest {
protected:
    void TearDown() override {
        hostUnloadAllModules();
        LispDocumentTest::TearDown();
    }
};

enum { kTwice = 1, kEcho = 2, kFail = 3 };

TEST_F(LispModuleCalls, ScriptsCallModuleFunctionsWithConvertedArguments) {
    ASSERT_TRUE(loadTestModule<1>(L"calls.arx", {{L"zrv_Twice", kTwice}, {L"zrv_echo", kEcho}, {L"zrv_fail", kFail}}));
    testModule<1>().handlers[kTwice] = [] {
        const resbuf* args = acedGetArgs();
        acedRetInt(args && args->restype == RTSHORT ? args->resval.rint * 2 : -1);
    };
    testModule<1>().handlers[kEcho] = [] { acedRetList(acedGetArgs()); };
    testModule<1>().handlers[kFail] = [] { testModule<1>().invokeAnswer = AcRx::kRetError; };

    EXPECT_EQ(run(L"(zrv_twice 21)"), L"42");
    EXPECT_EQ(run(L"(ZRV_TWICE (zrv_twice 2))"), L"8");
    EXPECT_EQ(run(L"(zrv_echo \"a\" '(1.0 2.0) '(k . 1) nil)"), L"(\"a\" (1.0 2.0) (\"K\" . 1) nil)");
    EXPECT_EQ(run(L"(mapcar 'zrv_twice '(1 2 3))"), L"(2 4 6)");
    EXPECT_FALSE(lispHasFunction(L"zrv_twice"));  // acedInvoke reaches it as a module function
    EXPECT_EQ(run(L"(zrv_fail)"), L"error: function failed: ZRV_FAIL");
}

TEST_F(LispModuleCalls, AcedInvokeReachesScriptFunctions) {
    ASSERT_EQ(lispEvaluate(L"(defun zrv_sum (a b) (+ a b)) (defun zrv_pts () (list '(0.0 0.0) '(1.0 2.0)))"), RTNORM);
    resbuf* args = acutBuildList(RTSTR, L"ZRV_SUM", RTSHORT, 2, RTLONG, 40000, 0);
    resbuf* result = nullptr;
    EXPECT_EQ(acedInvoke(args, &result), RTNORM);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->restype, RTLONG);
    EXPECT_EQ(result->resval.rlong, 40002);
    acutRelRb(result);
    acutRelRb(args);

    args = acutBuildList(RTSTR, L"zrv_pts", 0);
    EXPECT_EQ(acedInvoke(args, &result), RTNORM);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->restype, RTPOINT);
    ASSERT_NE(result->rbnext, nullptr);
    EXPECT_EQ(result->rbnext->restype, RTPOINT);
    EXPECT_DOUBLE_EQ(result->rbnext->resval.rpoint[1], 2.0);
    acutRelRb(result);
    acutRelRb(args);

    currentTranscript().clear();
    args = acutBuildList(RTSTR, L"zrv_sum", RTSTR, L"x", RTSHORT, 1, 0);
    EXPECT_EQ(acedInvoke(args, &result), RTERROR);
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(currentTranscript().text(), L"; error: bad argument type: numberp: \"x\"\n");
    acutRelRb(args);
}

TEST_F(LispModuleCalls, AModuleFunctionMayInvokeAScriptFunctionThatCallsItBack) {
    ASSERT_TRUE(loadTestModule<2>(L"nest.arx", {{L"zrv_outer", kTwice}, {L"zrv_leaf", kEcho}}));
    testModule<2>().handlers[kTwice] = [] {
        resbuf* args = acutBuildList(RTSTR, L"script_middle", RTSHORT, 5, 0);
        resbuf* result = nullptr;
        acedInvoke(args, &result);
        acedRetVal(result);
        acutRelRb(result);
        acutRelRb(args);
    };
    testModule<2>().handlers[kEcho] = [] { acedRetInt(acedGetArgs()->resval.rint * 10); };
    EXPECT_EQ(run(L"(defun script_middle (n) (zrv_leaf (1+ n))) (zrv_outer)"), L"60");
}

}  // namespace
