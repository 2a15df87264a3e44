#include <gtest/gtest.h>

#include <cstdlib>

// Tests find the install folder, the sources and the build through these variables.
TEST(TestEnvironment, SuiteFoldersReachTheTests) {
    for (const char* name : {"SUITE_INSTALL_DIR", "SUITE_SOURCE_DIR", "SUITE_BINARY_DIR"}) {
        const char* value = std::getenv(name);
        ASSERT_NE(value, nullptr) << name;
        EXPECT_NE(value[0], '\0') << name;
    }
}
