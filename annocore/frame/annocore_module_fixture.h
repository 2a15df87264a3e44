// A fixture for tests of the annotation module as the host loads it: a private copy of
// the install folder per test (so that settings files written by a test stay its own), a
// fresh drawing, and the modules of the copy's support folder loaded in the host's order
// (the LISP-tool module first, then annocore). Helpers call LISP functions by name and
// read and write files of the copy.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ads/commands/command_processor.h"
#include "ads/input_queue.h"
#include "ads/lisp_function_table.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "rx/dynamic_linker.h"
#include "win/code_pages.h"

class AnnocoreModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* install = std::getenv("SUITE_INSTALL_DIR");
        ASSERT_NE(install, nullptr) << "tests run with the install folder in the environment";
        static std::atomic<int> serial{0};
        installCopy = std::filesystem::temp_directory_path() /
                      ("annocore_test_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        std::filesystem::remove_all(installCopy);
        std::filesystem::copy(install, installCopy, std::filesystem::copy_options::recursive);
        previousModuleFolder = hostModuleFolder();
        hostSetModuleFolder(support().wstring());
        PrepareInstall();
        acDocManager->createDocument(L"Drawing1.dwg");
        loadedModules = hostLoadModulesInFolder(support().wstring());
    }
    void TearDown() override {
        acDocManager->destroyAllDocuments();
        hostUnloadAllModules();
        hostSetModuleFolder(previousModuleFolder);
        std::filesystem::remove_all(installCopy);
    }
    // Runs before the modules load: a test may change the settings files of the copy.
    virtual void PrepareInstall() {}

    std::filesystem::path support() const { return installCopy / "support"; }
    std::filesystem::path userData() const { return installCopy / "UserDef" / "UserData"; }

    // Calls a LISP function by name; *result as acedInvoke gives it (the caller
    // releases it), may be null.
    static int invoke(const std::wstring& name, const resbuf* args = nullptr, resbuf** result = nullptr) {
        resbuf* call = acutBuildList(RTSTR, name.c_str(), 0);
        call->rbnext = args ? acutCopyRbList(args) : nullptr;
        int status = acedInvoke(call, result);
        acutRelRb(call);
        return status;
    }
    // Runs a "C:" function as typed on the command line.
    static int command(const std::wstring& name) {
        resbuf* result = nullptr;
        int status = hostCallDefunFunction(L"C:" + name, nullptr, &result);
        acutRelRb(result);
        return status;
    }
    static void answer(std::initializer_list<InputEntry> entries) {
        for (const auto& e : entries) currentInputQueue().push(e);
    }
    static std::wstring transcript() { return currentTranscript().text(); }
    // The UNDO groups opened by the command runs recorded so far.
    static int undoGroupsOpened() {
        int groups = 0;
        for (const CommandRunRecord& run : hostCommandRuns()) groups += run.text().find(L"\"_group\"") != std::wstring::npos;
        return groups;
    }

    static std::string readFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void writeFile(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::filesystem::path installCopy;
    std::wstring previousModuleFolder;
    int loadedModules = 0;
};
