// Strings the host allocates are released with the host's allocator.
#include "ads/host_allocator.h"

#include <gtest/gtest.h>

#include <cwchar>

#include "ads/resbuf.h"

// Checks that strings from acutNewString and blocks from acad_malloc can both be released with
// acad_free, that a request for zero bytes still gives a pointer, and that freeing null does
// nothing.
TEST(HostAllocator, HostStringsAreFreedWithIt) {
    ACHAR* copy = acutNewString(L"C:\\drawings\\part.dwg");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::wstring(copy), L"C:\\drawings\\part.dwg");
    acad_free(copy);

    auto* block = static_cast<ACHAR*>(acad_malloc(4 * sizeof(ACHAR)));
    ASSERT_NE(block, nullptr);
    std::wcscpy(block, L"abc");
    acad_free(block);
    void* empty = acad_malloc(0);
    EXPECT_NE(empty, nullptr) << "a zero-size request still gives memory that can be freed";
    acad_free(empty);
    acad_free(nullptr);
}
