// Linked into every test program: gives the tests the suite's folders through the
// environment (SUITE_INSTALL_DIR, SUITE_SOURCE_DIR, SUITE_BINARY_DIR), unless the
// caller has set them already.
#include <cstdlib>

namespace {
struct SuiteTestEnvironment {
    SuiteTestEnvironment() {
        setenv("SUITE_INSTALL_DIR", SUITE_INSTALL_DIR_VALUE, 0);
        setenv("SUITE_SOURCE_DIR", SUITE_SOURCE_DIR_VALUE, 0);
        setenv("SUITE_BINARY_DIR", SUITE_BINARY_DIR_VALUE, 0);
    }
};
const SuiteTestEnvironment suiteTestEnvironment;
}  // namespace
