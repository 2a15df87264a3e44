// The install folder a cadhost run loads: the one --install gives, else the one
// $SUITE_INSTALL_DIR gives, each checked alike (a folder that does not exist, or whose
// support folder holds no module, is a bad command line that names it), else the user's
// build/install beside the program. The tests themselves run on the folder as the build
// laid it out, never on the user's, so that a user's runs do not change what they find.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/cadhost_capture.h"
#include "win/test_folder.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for a scope, and puts back what it was.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (m_old) setenv(m_name, m_old->c_str(), 1);
        else unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(CadhostInstallFolder, AFolderGivenByTheOptionOrTheEnvironmentIsChecked) {
    TestFolder folder;
    const std::string missing = folder.native() + "/missing", empty = folder.native() + "/empty";
    fs::create_directories(empty + "/support");
    const std::string script = folder.native() + "/s.scr";
    std::ofstream(script) << "(princ)\n";
    const struct {
        bool byOption;
        std::string folder;
        std::string problem;
    } cases[] = {{true, missing, ": no such folder"},
                 {true, empty, ": no module in the folder's support folder"},
                 {false, missing, ": no such folder"},
                 {false, empty, ": no module in the folder's support folder"}};
    for (const auto& c : cases) {
        const std::string givenBy = c.byOption ? "--install" : "SUITE_INSTALL_DIR";
        SCOPED_TRACE(givenBy + " " + c.folder);
        std::optional<ScopedEnvironment> environment;
        if (!c.byOption) environment.emplace("SUITE_INSTALL_DIR", c.folder);
        const CadhostRun run =
            c.byOption ? runCadhost({"--install", c.folder, "--script", script}) : runCadhost({"--script", script});
        EXPECT_EQ(run.status, 1) << run.output << run.errors;
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(run.errors.rfind("cadhost: " + givenBy + " " + c.folder + c.problem + "\nusage: cadhost ", 0), 0u)
            << run.errors;
    }
    // --install wins over the environment, which is then not looked at.
    const std::string testsFolder = std::getenv("SUITE_INSTALL_DIR");
    const ScopedEnvironment environment("SUITE_INSTALL_DIR", missing);
    const CadhostRun run = runCadhost({"--install", testsFolder, "--script", script});
    EXPECT_EQ(run.status, 0) << run.errors;
}

TEST(CadhostInstallFolder, TheTestsRunOnTheFolderAsBuiltNotOnTheUsers) {
    const fs::path tests = fs::canonical(std::getenv("SUITE_INSTALL_DIR"));
    const fs::path build = fs::canonical(std::getenv("SUITE_BINARY_DIR"));
    EXPECT_EQ(tests, build / "install-as-built");
    // build/install, which build/bin/cadhost loads when no folder is given, is the user's.
    EXPECT_FALSE(fs::exists(build / "install") && fs::equivalent(tests, build / "install"));
    EXPECT_TRUE(fs::exists(tests / "support" / "annocore.arx"));
}

}  // namespace
