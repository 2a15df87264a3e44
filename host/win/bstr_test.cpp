// Length-prefixed system strings.
#include "win/bstr.h"

#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

TEST(Bstr, CarriesItsByteCountBeforeTheCharactersAndANulAfter) {
    BSTR text = SysAllocString(L"图纸 A");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(SysStringLen(text), 4u);
    uint32_t prefix = 0;
    std::memcpy(&prefix, reinterpret_cast<char*>(text) - sizeof(prefix), sizeof(prefix));
    EXPECT_EQ(prefix, 4 * sizeof(OLECHAR));
    EXPECT_EQ(SysStringByteLen(text), prefix);
    EXPECT_STREQ(text, L"图纸 A");
    SysFreeString(text);
}

TEST(Bstr, LengthAllocationKeepsEmbeddedNulsAndNullInputs) {
    const OLECHAR withNul[] = {L'a', L'\0', L'b'};
    BSTR text = SysAllocStringLen(withNul, 3);
    EXPECT_EQ(SysStringLen(text), 3u);
    EXPECT_EQ(text[2], L'b');
    EXPECT_EQ(text[3], L'\0');
    SysFreeString(text);
    BSTR blank = SysAllocStringLen(nullptr, 2);
    EXPECT_EQ(SysStringLen(blank), 2u);
    EXPECT_EQ(blank[0], L'\0');
    SysFreeString(blank);
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    SysFreeString(nullptr);
}
