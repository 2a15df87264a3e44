// Document services: locks, the document of a database, iteration, the resource-handle
// stack and command strings run at the editor's idle point.
#include "ed/doc_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/lisp_function_table.h"
#include "ed/idle_work.h"
#include "ed/transcript.h"
#include "lisp/lisp_engine.h"
#include "mfc/resource_handle.h"
#include "rx/test_module.h"

namespace {

// What ran, in order, across documents.
std::vector<std::wstring>& steps() {
    static std::vector<std::wstring> log;
    return log;
}

class DocServices : public ::testing::Test {
protected:
    void SetUp() override {
        steps().clear();
        first = acDocManager->createDocument(L"C:\\drawings\\first.dwg");
        defineCommands();
    }
    void TearDown() override {
        lispUnregisterFunction(L"note");
        lispUnregisterFunction(L"send");
        hostUnloadAllModules();
        acDocManager->destroyAllDocuments();
    }

    // Commands of the current document: C:STEPA, C:STEPB note their name; C:CHAIN notes
    // its name and sends "STEPB".
    static void defineCommands() {
        lispEvaluate(L"(defun C:STEPA () (note \"STEPA\")) (defun C:STEPB () (note \"STEPB\"))"
                     L"(defun C:CHAIN () (note \"CHAIN\") (send \"STEPB\n\") (note \"CHAIN done\"))");
    }

    static void registerNatives() {
        lispRegisterFunction(L"note", [](const resbuf* args, resbuf** result) {
            *result = nullptr;
            steps().push_back(std::wstring(args->resval.rstring) + L"@" + acDocManager->curDocument()->docTitle());
            return RTNORM;
        });
        lispRegisterFunction(L"send", [](const resbuf* args, resbuf** result) {
            *result = nullptr;
            return acDocManager->sendStringToExecute(acDocManager->curDocument(), args->resval.rstring, false, false,
                                                     false) == Acad::eOk
                       ? RTNORM
                       : RTERROR;
        });
    }

    static int invoke(const wchar_t* name) {
        resbuf* call = acutBuildList(RTSTR, name, 0);
        resbuf* result = nullptr;
        const int rc = acedInvoke(call, &result);
        acutRelRb(call);
        acutRelRb(result);
        return rc;
    }

    AcApDocument* first = nullptr;

    struct Natives {
        Natives() { registerNatives(); }
    } natives;
};

TEST_F(DocServices, LocksNestAndEachUnlockEndsTheLatest) {
    EXPECT_EQ(hostDocumentLockMode(first), AcAp::kNotLocked);
    EXPECT_EQ(acDocManager->lockDocument(first, AcAp::kWrite), Acad::eOk);
    EXPECT_EQ(acDocManager->lockDocument(first, AcAp::kRead, nullptr, nullptr, false), Acad::eOk);
    EXPECT_EQ(hostDocumentLockMode(first), AcAp::kRead);
    EXPECT_EQ(hostDocumentLockCount(first), 2);
    EXPECT_EQ(acDocManager->unlockDocument(first), Acad::eOk);
    EXPECT_EQ(hostDocumentLockMode(first), AcAp::kWrite);
    EXPECT_EQ(acDocManager->unlockDocument(first), Acad::eOk);
    EXPECT_EQ(hostDocumentLockMode(first), AcAp::kNotLocked);
    EXPECT_EQ(acDocManager->unlockDocument(first), Acad::eLockViolation);

    AcApDocument* other = acDocManager->createDocument(L"other.dwg");
    EXPECT_EQ(acDocManager->lockDocument(other), Acad::eOk);
    EXPECT_EQ(hostDocumentLockMode(other), AcAp::kWrite);
    EXPECT_EQ(hostDocumentLockMode(first), AcAp::kNotLocked);

    EXPECT_EQ(acDocManager->lockDocument(nullptr), Acad::eNoDocument);
    EXPECT_EQ(acDocManager->unlockDocument(nullptr), Acad::eNoDocument);
    acDocManager->destroyDocument(other);
    EXPECT_EQ(acDocManager->lockDocument(other), Acad::eNoDocument);
}

TEST_F(DocServices, DocumentOfADatabaseAndIterationOverOpenDocuments) {
    AcApDocument* second = acDocManager->createDocument(L"D:\\work\\second.dwg");
    ASSERT_NE(first->database(), nullptr);
    EXPECT_EQ(acDocManager->document(first->database()), first);
    EXPECT_EQ(acDocManager->document(second->database()), second);
    EXPECT_EQ(acDocManager->document(nullptr), nullptr);

    std::vector<std::wstring> names;
    AcApDocumentIterator* it = acDocManager->newAcApDocumentIterator();
    for (; !it->done(); it->step()) names.push_back(it->document()->fileName());
    EXPECT_EQ(it->document(), nullptr);
    delete it;
    EXPECT_EQ(names, (std::vector<std::wstring>{L"C:\\drawings\\first.dwg", L"D:\\work\\second.dwg"}));
}

TEST_F(DocServices, ResourceHandlesArePushedAndPoppedInTurn) {
    int moduleA = 0, moduleB = 0;
    HINSTANCE a = &moduleA, b = &moduleB;
    AfxSetResourceHandle(a);
    acDocManager->pushResourceHandle(b);
    EXPECT_EQ(AfxGetResourceHandle(), b);
    acDocManager->pushAcadResourceHandle();
    EXPECT_EQ(AfxGetResourceHandle(), nullptr);
    EXPECT_EQ(hostResourceHandleDepth(), 2);
    acDocManager->popResourceHandle();
    EXPECT_EQ(AfxGetResourceHandle(), b);
    acDocManager->popResourceHandle();
    EXPECT_EQ(AfxGetResourceHandle(), a);
    acDocManager->popResourceHandle();  // nothing pushed: nothing changes
    EXPECT_EQ(AfxGetResourceHandle(), a);
    EXPECT_EQ(hostResourceHandleDepth(), 0);
    AfxSetResourceHandle(nullptr);
}

TEST_F(DocServices, TextSentWhileIdleRunsAtOnce) {
    EXPECT_FALSE(hostIsBusy());
    EXPECT_EQ(acDocManager->sendStringToExecute(first, L"STEPA\n"), Acad::eOk);
    EXPECT_EQ(steps(), (std::vector<std::wstring>{L"STEPA@first.dwg"}));
    EXPECT_EQ(hostPendingIdleWork(), 0);
}

TEST_F(DocServices, TextSentDuringACallRunsAfterTheCallReturnsInTheOrderSent) {
    lispEvaluate(L"(defun twice () (note \"call\") (send \"STEPA\n\") (send \"STEPB\n\") (note \"call done\"))");
    steps().clear();
    ASSERT_EQ(invoke(L"twice"), RTNORM);
    EXPECT_EQ(steps(), (std::vector<std::wstring>{L"call@first.dwg", L"call done@first.dwg", L"STEPA@first.dwg",
                                                  L"STEPB@first.dwg"}));
}

TEST_F(DocServices, TextSentByAQueuedCommandRunsAfterItAndBeforeLaterTexts) {
    lispEvaluate(L"(defun go () (send \"CHAIN\n\") (send \"STEPA\n\"))");
    steps().clear();
    ASSERT_EQ(invoke(L"go"), RTNORM);
    EXPECT_EQ(steps(), (std::vector<std::wstring>{L"CHAIN@first.dwg", L"CHAIN done@first.dwg", L"STEPA@first.dwg",
                                                  L"STEPB@first.dwg"}));
}

TEST_F(DocServices, TextSentByAModuleFunctionRunsAfterTheModuleReturns) {
    ASSERT_TRUE(loadTestModule<41>(L"sender.arx", {{L"C:SENDER", 1}}));
    testModule<41>().handlers[1] = [] {
        steps().push_back(L"module");
        acDocManager->sendStringToExecute(acDocManager->curDocument(), L"STEPA\n", false, false, false);
        steps().push_back(L"module done");
        acedRetVoid();
    };
    steps().clear();
    resbuf* result = nullptr;
    EXPECT_EQ(hostCallDefunFunction(L"C:SENDER", nullptr, &result), RTNORM);
    acutRelRb(result);
    EXPECT_EQ(steps(), (std::vector<std::wstring>{L"module", L"module done", L"STEPA@first.dwg"}));

    // Typed as a command, the sent text runs after the command that sent it.
    steps().clear();
    acDocManager->sendStringToExecute(first, L"SENDER\nSTEPB\n");
    EXPECT_EQ(steps(), (std::vector<std::wstring>{L"module", L"module done", L"STEPB@first.dwg", L"STEPA@first.dwg"}));
}

TEST_F(DocServices, TextWaitsForTheWholeLispEvaluation) {
    steps().clear();
    lispEvaluate(L"(send \"STEPA\n\") (note \"first form\") (note \"second form\")");
    EXPECT_EQ(steps(), (std::vector<std::wstring>{L"first form@first.dwg", L"second form@first.dwg",
                                                  L"STEPA@first.dwg"}));
}

TEST_F(DocServices, ExpressionsAndEchoOfSentText) {
    currentTranscript().clear();
    acDocManager->sendStringToExecute(first, L"(setq sent 42)\nSTEPA\n", false, false, true);
    resbuf* value = nullptr;
    ASSERT_EQ(acedGetSym(L"sent", &value), RTNORM);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->restype, RTSHORT);
    EXPECT_EQ(value->resval.rint, 42);
    acutRelRb(value);
    EXPECT_NE(currentTranscript().text().find(L"Command: STEPA"), std::wstring::npos);

    currentTranscript().clear();
    acDocManager->sendStringToExecute(first, L"STEPB\n", false, false, false);
    EXPECT_EQ(steps().back(), L"STEPB@first.dwg");
    EXPECT_EQ(currentTranscript().text().find(L"Command: STEPB"), std::wstring::npos);
}

TEST_F(DocServices, TextRunsInTheTargetDocumentWhichStaysCurrentOnlyWhenActivated) {
    AcApDocument* second = acDocManager->createDocument(L"second.dwg");
    defineCommands();
    acDocManager->setCurDocument(first);

    acDocManager->sendStringToExecute(second, L"STEPA\n", false);
    EXPECT_EQ(steps().back(), L"STEPA@second.dwg");
    EXPECT_EQ(acDocManager->curDocument(), first);

    acDocManager->sendStringToExecute(second, L"STEPB\n", true);
    EXPECT_EQ(steps().back(), L"STEPB@second.dwg");
    EXPECT_EQ(acDocManager->curDocument(), second);
}

TEST_F(DocServices, TextForADocumentClosedBeforeItRunsIsDropped) {
    AcApDocument* second = acDocManager->createDocument(L"second.dwg");
    defineCommands();
    acDocManager->setCurDocument(first);
    lispRegisterFunction(L"sendthenclose", [second](const resbuf*, resbuf** result) {
        *result = nullptr;
        acDocManager->sendStringToExecute(second, L"STEPA\n", false);
        acDocManager->destroyDocument(second);
        return RTNORM;
    });
    steps().clear();
    EXPECT_EQ(invoke(L"sendthenclose"), RTNORM);
    lispUnregisterFunction(L"sendthenclose");
    EXPECT_TRUE(steps().empty());
    EXPECT_EQ(hostPendingIdleWork(), 0);
}

TEST_F(DocServices, BadArgumentsOfSendStringToExecute) {
    EXPECT_EQ(acDocManager->sendStringToExecute(nullptr, L"STEPA\n"), Acad::eNoDocument);
    EXPECT_EQ(acDocManager->sendStringToExecute(first, nullptr), Acad::eInvalidInput);
    EXPECT_TRUE(steps().empty());
}

}  // namespace
