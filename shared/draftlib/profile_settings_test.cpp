// Profile-file values and lists on a real settings file.
#include "draftlib/profile_settings.h"

#include <gtest/gtest.h>

#include "win/profile.h"
#include "win/test_folder.h"

class ProfileSettings : public ::testing::Test {
protected:
    TestFolder folder;
    CString file = folder.path(L"ZRVKavel.ini").c_str();
};

TEST_F(ProfileSettings, MissingFileKeyAndEmptyValueAllReadAsMissing) {
    CString value = L"old";
    EXPECT_EQ(ReadProfileString(file, L"Dlg", L"Key", value), 1);
    EXPECT_EQ(value, L"");
    ASSERT_EQ(WriteProfileString(file, L"Dlg", L"Empty", L""), 0);
    EXPECT_EQ(ReadProfileString(file, L"Dlg", L"Empty", value), 1);
    EXPECT_EQ(ReadProfileString(file, L"Dlg", L"Other", value), 1);
    ASSERT_EQ(WriteProfileString(file, L"Dlg", L"Name", L"图号"), 0);
    EXPECT_EQ(ReadProfileString(file, L"dlg", L"NAME", value), 0);
    EXPECT_EQ(value, L"图号");
}

TEST_F(ProfileSettings, NumbersAreReadAsTheirCallersExpect) {
    struct Case {
        const wchar_t* stored;
        int intResult;
        int intValue;
        int doubleResult;
        double doubleValue;
    };
    const Case cases[] = {
        {L"12.9", 0, 12, 0, 12.9},   {L"-3.7", 0, -3, 0, -3.7}, {L"abc", 0, 0, -1, 0.5},
        {L"1e5", 0, 100000, -1, 0.5}, {L"+2.5", 0, 2, 0, 2.5},   {L"-", 0, 0, -1, 0.5},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(WriteProfileString(file, L"N", L"v", c.stored), 0);
        int i = 42;
        double d = 0.5;
        EXPECT_EQ(ReadProfileInt(file, L"N", L"v", i), c.intResult) << c.stored;
        EXPECT_EQ(i, c.intValue) << c.stored;
        EXPECT_EQ(ReadProfileDouble(file, L"N", L"v", d), c.doubleResult) << c.stored;
        EXPECT_DOUBLE_EQ(d, c.doubleValue) << c.stored;
    }
    int untouched = 42;
    EXPECT_EQ(ReadProfileInt(file, L"N", L"missing", untouched), 1);
    EXPECT_EQ(untouched, 42);
}

TEST_F(ProfileSettings, NumbersAreStoredInFixedFormats) {
    WriteProfileInt(file, L"N", L"i", -12);
    WriteProfileDouble(file, L"N", L"d", 2.5);
    WriteProfileDouble(file, L"N", L"big", 1e7);
    CString text;
    ReadProfileString(file, L"N", L"i", text);
    EXPECT_EQ(text, L"-12");
    ReadProfileString(file, L"N", L"d", text);
    EXPECT_EQ(text, L"2.500000");
    ReadProfileString(file, L"N", L"big", text);
    EXPECT_EQ(text, L"10000000.000000");
}

TEST_F(ProfileSettings, ListsKeepDistinctItemsAndPadWithEmptyValues) {
    CStringArray items;
    items.Add(L"A");
    items.Add(L"  ");
    items.Add(L"B");
    items.Add(L"A");
    WriteProfileList(file, L"Hist", L"Item", items, 4);
    ASSERT_EQ(items.GetSize(), 3);
    EXPECT_EQ(items[2], L"A");
    wchar_t buffer[64];
    const wchar_t* expected[] = {L"A", L"B", L"", L""};
    for (int i = 0; i < 4; ++i) {
        CString key;
        key.Format(L"Item%d", i);
        EXPECT_EQ(GetPrivateProfileStringW(L"Hist", key, L"<none>", buffer, 64, file),
                  wcslen(expected[i]));
        EXPECT_STREQ(buffer, expected[i]) << i;
    }
    CStringArray read;
    ReadProfileList(file, L"Hist", L"Item", read, 4);
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_EQ(read[0], L"A");
    EXPECT_EQ(read[1], L"B");
    ReadProfileList(file, L"Hist", L"Item", read, 0);
    EXPECT_EQ(read.GetSize(), 0);
}

TEST_F(ProfileSettings, LongValuesAreCutTo1279Characters) {
    CString longText(L'x', 2000);
    WriteProfileString(file, L"L", L"k", longText);
    CString read;
    EXPECT_EQ(ReadProfileString(file, L"L", L"k", read), 0);
    EXPECT_EQ(read.GetLength(), 1279);
}

TEST_F(ProfileSettings, AWriteIntoAMissingFolderFails) {
    CString nowhere = folder.path(L"no\\such\\x.ini").c_str();
    EXPECT_EQ(WriteProfileString(nowhere, L"S", L"k", L"v"), 1);
}
