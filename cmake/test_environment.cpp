// Linked into every test program: gives the tests the suite's folders through the
// environment (SUITE_INSTALL_DIR, SUITE_SOURCE_DIR, SUITE_BINARY_DIR), unless the
// caller has set them already. Once the last test has run it closes what the tests left
// open (documents and their drawings, the host's own windows) while the host is still
// whole: the document manager and the window system live as long as the process and
// never close them themselves, so leak checks would otherwise report them.
#include <cstdlib>

#include <gtest/gtest.h>

#include "ed/document.h"
#include "ed/host_windows.h"
#include "mfc/cwnd.h"

namespace {
struct SuiteTestEnvironment {
    SuiteTestEnvironment() {
        setenv("SUITE_INSTALL_DIR", SUITE_INSTALL_DIR_VALUE, 0);
        setenv("SUITE_SOURCE_DIR", SUITE_SOURCE_DIR_VALUE, 0);
        setenv("SUITE_BINARY_DIR", SUITE_BINARY_DIR_VALUE, 0);
    }
};
const SuiteTestEnvironment suiteTestEnvironment;

class CloseWhatTheTestsLeftOpen : public ::testing::Environment {
public:
    void TearDown() override {
        acDocManager->destroyAllDocuments();
        if (HWND main = hostMainWindowIfCreated()) DestroyWindow(main);
    }
};
::testing::Environment* const closeWhatTheTestsLeftOpen =
    ::testing::AddGlobalTestEnvironment(new CloseWhatTheTestsLeftOpen);
}  // namespace
