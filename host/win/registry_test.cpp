// The in-memory registry: preset, open, query, create and write.
#include "win/registry.h"

#include <gtest/gtest.h>

#include "win/last_error.h"

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { winRegistryClear(); }
    void TearDown() override { winRegistryClear(); }
};

TEST_F(RegistryTest, PresetDefaultValueReadsThroughOpenAndQuery) {
    winRegistrySetString(HKEY_CLASSES_ROOT, L".htm", L"", L"htmlfile");
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, L".HTM", 0, KEY_QUERY_VALUE, &key), ERROR_SUCCESS);
    wchar_t value[64];
    DWORD type = 0, size = sizeof(value);
    ASSERT_EQ(RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_STREQ(value, L"htmlfile");
    EXPECT_EQ(size, 9 * sizeof(wchar_t));
    DWORD tiny = 4;
    EXPECT_EQ(RegQueryValueExW(key, L"", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &tiny), ERROR_MORE_DATA);
    EXPECT_EQ(tiny, size);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);

    LONG bytes = sizeof(value);
    ASSERT_EQ(RegQueryValueW(HKEY_CLASSES_ROOT, L".htm", value, &bytes), ERROR_SUCCESS);
    EXPECT_STREQ(value, L"htmlfile");
}

TEST_F(RegistryTest, MissingKeysAndValuesAndRootsAreKeptApart) {
    winRegistrySetString(HKEY_CURRENT_USER, L"Software\\Zrv", L"Path", L"x");
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Zrv", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Other", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"software", 0, KEY_READ, &key), ERROR_SUCCESS);  // a parent
    HKEY child = nullptr;
    ASSERT_EQ(RegOpenKeyExW(key, L"ZRV", 0, KEY_READ, &child), ERROR_SUCCESS);  // relative to an open key
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExW(child, L"Missing", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegQueryValueExW(child, L"PATH", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 2 * sizeof(wchar_t));
    RegCloseKey(child);
    RegCloseKey(key);
    EXPECT_EQ(RegOpenKeyExW(reinterpret_cast<HKEY>(0x77), L"x", 0, KEY_READ, &key), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, CreatedKeysHoldWrittenValues) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Zrv\\Pdm", 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                              &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
    DWORD number = 7;
    ASSERT_EQ(RegSetValueExW(key, L"Count", 0, REG_DWORD, reinterpret_cast<BYTE*>(&number), sizeof(number)),
              ERROR_SUCCESS);
    RegCloseKey(key);
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"software\\zrv\\pdm", 0, nullptr, 0, KEY_READ, nullptr, &key,
                              &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
    DWORD read = 0, type = 0, size = sizeof(read);
    ASSERT_EQ(RegQueryValueExW(key, L"count", nullptr, &type, reinterpret_cast<BYTE*>(&read), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(read, 7u);
    RegCloseKey(key);
}
