// Test helpers for the suite's modules as cadhost runs them: a private copy of the built
// install folder for each test (so that settings files written by a test stay its own),
// running the cadhost program on such a copy with a script, loading the copy's modules
// into the test process (InstallCopyModuleTest), and reading files of the source tree.
// Header only.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/find_file.h"
#include "app/module_test_fixture.h"
#include "ed/document.h"
#include "rx/dynamic_linker.h"

// The install copies a test program made, removed when it ends (a copy is over 100 MB, and
// every cadhost check makes one).
inline std::vector<std::filesystem::path>& installCopiesToRemove() {
    static struct Copies {
        std::vector<std::filesystem::path> paths;
        ~Copies() {
            for (const std::filesystem::path& path : paths) {
                std::error_code ignored;
                std::filesystem::remove_all(path, ignored);
            }
        }
    } copies;
    return copies.paths;
}

// A copy of the built install folder in a fresh temporary folder, removed at the end of
// the test program at the latest.
inline std::filesystem::path copyInstallFolder() {
    const char* install = std::getenv("SUITE_INSTALL_DIR");
    static std::atomic<int> serial{0};
    std::filesystem::path copy = std::filesystem::temp_directory_path() /
                                 ("suite_test_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    std::filesystem::remove_all(copy);
    installCopiesToRemove().push_back(copy);
    std::filesystem::copy(install ? install : "", copy, std::filesystem::copy_options::recursive);
    return copy;
}

struct CadhostOutcome {
    int status = -1;
    std::string output;  // the transcript and cadhost's messages
};

// Runs build/bin/cadhost with the install folder, the script text (UTF-8) and more
// arguments (a --save file, say).
inline CadhostOutcome runCadhostWith(const std::filesystem::path& install, const std::string& script,
                                     const std::vector<std::string>& more = {}) {
    const char* binary = std::getenv("SUITE_BINARY_DIR");
    std::filesystem::path scriptFile = install / "test_script.scr";
    std::ofstream(scriptFile, std::ios::binary) << script;
    auto quoted = [](const std::string& text) {
        std::string q = "'";
        for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return q + "'";
    };
    std::string command = quoted(std::string(binary ? binary : "") + "/bin/cadhost") + " --install " +
                          quoted(install.string()) + " --script " + quoted(scriptFile.string());
    for (const std::string& arg : more) command += " " + quoted(arg);
    command += " 2>&1";
    CadhostOutcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return outcome;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.output.append(buffer, n);
    int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// A file of the source tree, by its path from the tree's top.
inline std::string SourceFile(const std::string& relative) {
    const char* top = std::getenv("SUITE_SOURCE_DIR");
    return std::string(top ? top : "") + "/" + relative;
}

// The bytes of a file (empty when it cannot be read).
inline std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The bytes of a file of the source tree (a cadhost script, say).
inline std::string SourceText(const std::string& relative) { return FileBytes(SourceFile(relative)); }

// Cadhost tests: a private install copy for each test, and the paths of files in it.
class InstallCopyTest : public ::testing::Test {
protected:
    void SetUp() override { install = copyInstallFolder(); }
    void TearDown() override { std::filesystem::remove_all(install); }
    std::string File(const char* name) const { return (install / name).string(); }
    // The DXF file opened and saved again as DXF, and saved as a drawing file that is then
    // saved back as DXF: the two DXF files that should hold what the first one holds. Empty
    // when a run fails.
    std::vector<std::string> SavedAgain(const std::string& dxf) const {
        const std::string again = File("again.dxf"), drawing = File("again.dwg"), back = File("back.dxf");
        if (runCadhostWith(install, "", {"--open", dxf, "--save", again}).status != 0 ||
            runCadhostWith(install, "", {"--open", dxf, "--save", drawing}).status != 0 ||
            runCadhostWith(install, "", {"--open", drawing, "--save", back}).status != 0)
            return {};
        return {again, back};
    }
    std::filesystem::path install;
};


// The host's module fixture (its helpers call functions and commands by name) over a
// private install copy instead of the built install folder: the modules load from the
// copy's support folder, which is also the file search's support path.
class InstallCopyModuleTest : public SuiteModuleTest {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("SUITE_INSTALL_DIR"), nullptr) << "tests run with the install folder in the environment";
        installCopy = copyInstallFolder();
        previousModuleFolder = hostModuleFolder();
        hostSetModuleFolder(support().wstring());
        previousSupportPath = hostSupportPath();
        hostSetSupportPath({support().wstring()});
        PrepareInstall();
        acDocManager->createDocument(L"Drawing1.dwg");
        loadedModules = hostLoadModulesInFolder(support().wstring());
    }
    void TearDown() override {
        SuiteModuleTest::TearDown();
        hostSetModuleFolder(previousModuleFolder);
        hostSetSupportPath(previousSupportPath);
        std::filesystem::remove_all(installCopy);
    }
    // Runs before the modules load: a test may change the settings files of the copy.
    virtual void PrepareInstall() {}

    std::filesystem::path support() const { return installCopy / "support"; }
    std::filesystem::path userData() const { return installCopy / "UserDef" / "UserData"; }

    // The recorded command runs that are exactly "UNDO" and the option.
    static int undoRuns(const wchar_t* option) {
        int runs = 0;
        for (const CommandRunRecord& run : hostCommandRuns())
            runs += run.text() == std::wstring(L"\"UNDO\" \"") + option + L"\"";
        return runs;
    }
    // The UNDO groups opened by the command runs recorded so far.
    static int undoGroupsOpened() {
        int groups = 0;
        for (const CommandRunRecord& run : hostCommandRuns()) groups += run.text().find(L"\"_group\"") != std::wstring::npos;
        return groups;
    }

    static std::string readFile(const std::filesystem::path& path) { return FileBytes(path); }
    static void writeFile(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::filesystem::path installCopy;
    std::wstring previousModuleFolder;
    std::vector<std::wstring> previousSupportPath;
};
