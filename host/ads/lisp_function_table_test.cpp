// Module-defined LISP functions: definition per document, the invocation's code and
// arguments, the values the acedRet functions hand back (as LISP sees them and as
// acedInvoke gives them), nesting, and clean-up when a module goes.
#include <gtest/gtest.h>

#include <sstream>

#include "ads/lisp_function_table.h"
#include "lisp/lisp_engine.h"
#include "rx/test_module.h"

namespace {

// A compact text of a chain: ( ) for lists, s:/l: for shorts and longs, r: reals,
// "..." strings, p: points, e:/ss: names, nil, T, void.
std::wstring describe(const resbuf* rb) {
    std::wostringstream out;
    for (; rb; rb = rb->rbnext) {
        if (out.tellp() > 0) out << L' ';
        switch (rb->restype) {
        case RTLB: out << L'('; break;
        case RTLE: out << L')'; break;
        case RTDOTE: out << L'.'; break;
        case RTNIL: out << L"nil"; break;
        case RTT: out << L'T'; break;
        case RTVOID: out << L"void"; break;
        case RTSHORT: out << L"s:" << rb->resval.rint; break;
        case RTLONG: out << L"l:" << rb->resval.rlong; break;
        case RTREAL: out << L"r:" << rb->resval.rreal; break;
        case RTSTR: out << L'"' << rb->resval.rstring << L'"'; break;
        case RTPOINT:
        case RT3DPOINT:
            out << L"p:" << rb->resval.rpoint[0] << L',' << rb->resval.rpoint[1] << L',' << rb->resval.rpoint[2];
            break;
        case RTENAME: out << L"e:" << rb->resval.rlname[0] << L',' << rb->resval.rlname[1]; break;
        case RTPICKS: out << L"ss:" << rb->resval.rlname[0] << L',' << rb->resval.rlname[1]; break;
        default: out << L'?' << rb->restype; break;
        }
    }
    return out.str();
}

struct OwnedRb {
    resbuf* rb = nullptr;
    ~OwnedRb() { acutRelRb(rb); }
};

class LispFunctionTableTest : public ::testing::Test {
protected:
    void SetUp() override { acDocManager->createDocument(L"Table.dwg"); }
    void TearDown() override {
        hostUnloadAllModules();
        acDocManager->destroyAllDocuments();
    }
};

TEST_F(LispFunctionTableTest, ResultsAsLispSeesThemAndAsAcedInvokeGivesThem) {
    static const ads_point point = {1, 2, 3};
    static const ads_name name = {7, 9};
    struct Case {
        const wchar_t* what;
        std::function<void()> handler;
        const wchar_t* lispValue;
        const wchar_t* invokeValue;
    };
    const Case cases[] = {
        {L"no acedRet call", [] {}, L"", L""},
        {L"void", [] { acedRetVoid(); }, L"void", L""},
        {L"nil", [] { acedRetNil(); }, L"nil", L""},
        {L"T", [] { acedRetT(); }, L"T", L"T"},
        {L"small integer", [] { acedRetInt(5100); }, L"s:5100", L"s:5100"},
        {L"large integer", [] { acedRetInt(70000); }, L"l:70000", L"l:70000"},
        {L"real", [] { acedRetReal(2.5); }, L"r:2.5", L"r:2.5"},
        {L"string", [] { acedRetStr(L"序号"); }, L"\"序号\"", L"\"序号\""},
        {L"null string", [] { acedRetStr(nullptr); }, L"\"\"", L"\"\""},
        {L"point", [] { acedRetPoint(point); }, L"p:1,2,3", L"p:1,2,3"},
        {L"entity name", [] { acedRetName(name, RTENAME); }, L"e:7,9", L"e:7,9"},
        {L"selection set", [] { acedRetName(name, RTPICKS); }, L"ss:7,9", L"ss:7,9"},
        {L"status list",
         [] {
             resbuf* list = acutBuildList(RTSHORT, 5100, 0);
             acedRetList(list);
             acutRelRb(list);
         },
         L"( s:5100 )", L"s:5100"},
        {L"nested list",
         [] {
             resbuf* list = acutBuildList(RTSHORT, 1, RTLB, RTSTR, L"a", RTLE, 0);
             acedRetList(list);
             acutRelRb(list);
         },
         L"( s:1 ( \"a\" ) )", L"s:1 ( \"a\" )"},
        {L"empty list", [] { acedRetList(nullptr); }, L"nil", L""},
        {L"value that is a list",
         [] {
             resbuf* list = acutBuildList(RTLB, RTSHORT, 1, RTSHORT, 2, RTLE, RTSHORT, 3, 0);
             acedRetVal(list);
             acutRelRb(list);
         },
         L"( s:1 s:2 )", L"s:1 s:2"},
        {L"last call wins",
         [] {
             acedRetStr(L"first");
             acedRetInt(2);
         },
         L"s:2", L"s:2"},
    };
    ASSERT_TRUE(loadTestModule<1>(L"results.arx", {{L"zrv_result", 1}}));
    for (const auto& c : cases) {
        testModule<1>().handlers[1] = c.handler;
        OwnedRb lisp;
        EXPECT_EQ(hostCallDefunFunction(L"zrv_result", nullptr, &lisp.rb), RTNORM) << c.what;
        EXPECT_EQ(describe(lisp.rb), c.lispValue) << c.what;
        OwnedRb invoked;
        OwnedRb args{acutBuildList(RTSTR, L"ZRV_RESULT", 0)};
        EXPECT_EQ(acedInvoke(args.rb, &invoked.rb), RTNORM) << c.what;
        EXPECT_EQ(describe(invoked.rb), c.invokeValue) << c.what;
    }
}

TEST_F(LispFunctionTableTest, InvokeReachesScriptFunctionsAfterModuleFunctions) {
    ASSERT_EQ(lispEvaluate(L"(defun zrv_pair (a) (list a 2)) (defun zrv_both () \"script\")"), RTNORM);
    OwnedRb call{acutBuildList(RTSTR, L"ZRV_PAIR", RTSHORT, 1, 0)};
    OwnedRb value;
    EXPECT_EQ(acedInvoke(call.rb, &value.rb), RTNORM);
    EXPECT_EQ(describe(value.rb), L"s:1 s:2");

    ASSERT_TRUE(loadTestModule<1>(L"both.arx", {{L"zrv_both", 1}, {L"zrv_module_only", 2}}));
    testModule<1>().handlers[1] = [] { acedRetStr(L"module"); };
    testModule<1>().handlers[2] = [] { acedRetInt(7); };
    OwnedRb both{acutBuildList(RTSTR, L"zrv_both", 0)};
    OwnedRb fromModule;
    EXPECT_EQ(acedInvoke(both.rb, &fromModule.rb), RTNORM);
    EXPECT_EQ(describe(fromModule.rb), L"\"module\"") << "the module's function comes first";

    // A script calls the module's functions by name as well.
    resbuf* last = nullptr;
    ASSERT_EQ(lispEvaluate(L"(list (zrv_module_only) (zrv_pair 5))", &last), RTNORM);
    EXPECT_EQ(describe(last), L"( s:7 ( s:5 s:2 ) )");
    acutRelRb(last);
}

TEST_F(LispFunctionTableTest, HandlerReadsItsCodeAndArguments) {
    ASSERT_TRUE(loadTestModule<1>(L"args.arx", {{L"C:ZrvOne", 1}, {L"zrvTwo", 2}}));
    std::vector<int> codes;
    std::wstring seenArgs;
    testModule<1>().handlers[1] = [&] { codes.push_back(acedGetFunCode()); };
    testModule<1>().handlers[2] = [&] {
        codes.push_back(acedGetFunCode());
        seenArgs = describe(acedGetArgs());
    };
    OwnedRb args{acutBuildList(RTSTR, L"zrvtwo", RTSHORT, 3, RTLB, RTREAL, 1.5, RTLE, 0)};
    OwnedRb result;
    EXPECT_EQ(acedInvoke(args.rb, &result.rb), RTNORM);
    OwnedRb command{acutBuildList(RTSTR, L"c:zrvone", 0)};
    EXPECT_EQ(acedInvoke(command.rb, nullptr), RTNORM);
    EXPECT_EQ(codes, (std::vector<int>{2, 1}));
    EXPECT_EQ(seenArgs, L"s:3 ( r:1.5 )");
    EXPECT_EQ(acedGetFunCode(), RTERROR) << "outside an invocation";
    EXPECT_EQ(acedGetArgs(), nullptr);
    EXPECT_EQ(acedRetInt(1), RTERROR) << "no invocation to hand a value to";
}

TEST_F(LispFunctionTableTest, UnknownNamesAndBadCallsFail) {
    ASSERT_TRUE(loadTestModule<1>(L"bad.arx", {{L"zrv_known", 1}}));
    OwnedRb unknown{acutBuildList(RTSTR, L"zrv_unknown", 0)};
    resbuf* value = reinterpret_cast<resbuf*>(1);
    EXPECT_EQ(acedInvoke(unknown.rb, &value), RTERROR);
    EXPECT_EQ(value, nullptr) << "the result is cleared on failure";
    OwnedRb notAName{acutBuildList(RTSHORT, 1, 0)};
    EXPECT_EQ(acedInvoke(notAName.rb, nullptr), RTERROR);
    EXPECT_EQ(acedInvoke(nullptr, nullptr), RTERROR);
    EXPECT_FALSE(hostHasDefunFunction(L"zrv_unknown"));
    EXPECT_TRUE(hostHasDefunFunction(L"ZRV_KNOWN"));
    EXPECT_EQ(acedDefun(L"zrv_outside", 1), RTERROR) << "only a module defines functions";
    EXPECT_EQ(acedUndef(L"zrv_known", 2), RTERROR) << "the code must match";
    testModule<1>().invokeAnswer = AcRx::kRetError;
    OwnedRb known{acutBuildList(RTSTR, L"zrv_known", 0)};
    EXPECT_EQ(acedInvoke(known.rb, nullptr), RTERROR) << "a module that fails the call";
}

TEST_F(LispFunctionTableTest, NestedInvocationKeepsTheOuterCodeAndArguments) {
    ASSERT_TRUE(loadTestModule<1>(L"outer.arx", {{L"zrv_outer", 4}}));
    ASSERT_TRUE(loadTestModule<2>(L"inner.arx", {{L"zrv_inner", 4}}));
    std::wstring innerArgs, outerArgsAfter;
    int outerCodeAfter = 0;
    testModule<2>().handlers[4] = [&] {
        innerArgs = describe(acedGetArgs());
        acedRetStr(L"inner");
    };
    std::wstring innerResult;
    testModule<1>().handlers[4] = [&] {
        OwnedRb call{acutBuildList(RTSTR, L"zrv_inner", RTSTR, L"x", 0)};
        OwnedRb value;
        acedInvoke(call.rb, &value.rb);
        innerResult = describe(value.rb);
        outerCodeAfter = acedGetFunCode();
        outerArgsAfter = describe(acedGetArgs());
        acedRetT();
    };
    OwnedRb call{acutBuildList(RTSTR, L"zrv_outer", RTSHORT, 9, 0)};
    OwnedRb value;
    EXPECT_EQ(acedInvoke(call.rb, &value.rb), RTNORM);
    EXPECT_EQ(innerArgs, L"\"x\"");
    EXPECT_EQ(innerResult, L"\"inner\"");
    EXPECT_EQ(outerCodeAfter, 4);
    EXPECT_EQ(outerArgsAfter, L"s:9");
    EXPECT_EQ(describe(value.rb), L"T");
}

TEST_F(LispFunctionTableTest, EachDocumentHasItsOwnDefinitions) {
    AcApDocument* first = acDocManager->curDocument();
    ASSERT_TRUE(loadTestModule<1>(L"docs.arx", {{L"zrv_doc", 1}}));
    AcApDocument* second = acDocManager->createDocument(L"Second.dwg");
    EXPECT_TRUE(hostHasDefunFunction(L"zrv_doc")) << "defined for the new document too";
    // The module undefines in the second document only; the first keeps its definition.
    hostSendAppMessage(testModule<1>().appId, AcRx::kUnloadDwgMsg);
    EXPECT_FALSE(hostHasDefunFunction(L"zrv_doc"));
    acDocManager->setCurDocument(first);
    EXPECT_TRUE(hostHasDefunFunction(L"zrv_doc"));
    EXPECT_EQ(hostDefunNames(), (std::vector<std::wstring>{L"zrv_doc"}));
    acDocManager->destroyDocument(second);
    EXPECT_EQ(testModule<1>().messages.back().first, AcRx::kUnloadDwgMsg);
    EXPECT_EQ(testModule<1>().messages.back().second, second);
}

TEST_F(LispFunctionTableTest, FunctionsLeftDefinedAreRemovedWhenTheModuleGoes) {
    ASSERT_TRUE(loadTestModule<1>(L"careless.arx", {{L"zrv_left", 1}}));
    testModule<1>().undefineOnUnloadDwg = false;
    EXPECT_TRUE(hostHasDefunFunction(L"zrv_left"));
    EXPECT_EQ(acedArxUnload(L"careless.arx"), RTNORM);
    EXPECT_FALSE(hostHasDefunFunction(L"zrv_left"));
    OwnedRb call{acutBuildList(RTSTR, L"zrv_left", 0)};
    EXPECT_EQ(acedInvoke(call.rb, nullptr), RTERROR);
}

TEST_F(LispFunctionTableTest, RedefinitionByAnotherModuleTakesOverTheName) {
    ASSERT_TRUE(loadTestModule<1>(L"first.arx", {{L"zrv_shared", 1}}));
    ASSERT_TRUE(loadTestModule<2>(L"second.arx", {{L"ZRV_SHARED", 1}}));
    int answeredBy = 0;
    testModule<1>().handlers[1] = [&] { answeredBy = 1; };
    testModule<2>().handlers[1] = [&] { answeredBy = 2; };
    OwnedRb call{acutBuildList(RTSTR, L"zrv_shared", 0)};
    EXPECT_EQ(acedInvoke(call.rb, nullptr), RTNORM);
    EXPECT_EQ(answeredBy, 2);
    // The first module's undefinition does not remove the second module's function.
    hostSendAppMessage(testModule<1>().appId, AcRx::kUnloadDwgMsg);
    EXPECT_TRUE(hostHasDefunFunction(L"zrv_shared"));
}

}  // namespace
