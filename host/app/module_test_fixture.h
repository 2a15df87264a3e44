// A fixture for tests of the suite's modules: a fresh drawing with the modules of the
// install folder's support folder loaded as cadhost loads them, and helpers to queue a
// user's answers, call LISP functions and commands by name, and read the transcript.
// Header only, so that any test program linking the host can use it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "ads/input_queue.h"
#include "ads/lisp_function_table.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "rx/dynamic_linker.h"

class SuiteModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("SUITE_INSTALL_DIR"), nullptr) << "tests run with the install folder in the environment";
        acDocManager->createDocument(L"Drawing1.dwg");
        loadedModules = hostLoadModulesInFolder(supportFolder());
    }
    void TearDown() override {
        acDocManager->destroyAllDocuments();
        hostUnloadAllModules();
    }

    static std::wstring supportFolder() {
        const char* install = std::getenv("SUITE_INSTALL_DIR");
        std::string folder = std::string(install ? install : "") + "/support";
        return std::wstring(folder.begin(), folder.end());
    }

    // Queues answers as a user gives them (points, text, Enter, picks...).
    static void answer(std::initializer_list<InputEntry> entries) {
        for (const auto& e : entries) currentInputQueue().push(e);
    }

    // Calls a LISP function by name; args (may be null) stay the caller's. *result as
    // acedInvoke gives it (released by the caller), may be null.
    static int invoke(const std::wstring& name, const resbuf* args = nullptr, resbuf** result = nullptr) {
        resbuf* call = acutBuildList(RTSTR, name.c_str(), 0);
        call->rbnext = args ? acutCopyRbList(args) : nullptr;
        int status = acedInvoke(call, result);
        acutRelRb(call);
        return status;
    }

    // Runs a command ("C:" function) as typed on the command line.
    static int command(const std::wstring& name) {
        resbuf* result = nullptr;
        int status = hostCallDefunFunction(L"C:" + name, nullptr, &result);
        acutRelRb(result);
        return status;
    }

    static std::wstring transcript() { return currentTranscript().text(); }

    int loadedModules = 0;
};
