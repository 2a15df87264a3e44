// The shared-memory text, system strings and the per-user temporary folder.
#include "draftlib/shared_text.h"

#include <cstring>

#include <gtest/gtest.h>

#include "draftlib/user_temp_folder.h"
#include "win/code_pages.h"
#include "win/file_api.h"
#include "win/file_system.h"
#include "win/shared_memory.h"
#include "win/system_info.h"
#include "win/test_folder.h"

namespace {

// Another module's side: creates the section and leaves a text in it; the handle stays
// open (the section lives as long as its creator holds it).
class SharedBookWriter {
public:
    explicit SharedBookWriter(const std::string& text, const wchar_t* name = kSharedBookSection) {
        handle = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kSharedTextSectionBytes, name);
        auto* view = static_cast<char*>(MapViewOfFile(handle, FILE_MAP_ALL_ACCESS, 0, 0, 0));
        std::memcpy(view, text.data(), std::min<size_t>(text.size(), kSharedTextSectionBytes));
        UnmapViewOfFile(view);
    }
    ~SharedBookWriter() { CloseHandle(handle); }
    HANDLE handle;
};

}  // namespace

TEST(SharedText, ReadsWhatAnotherModuleLeftUnderZrvBook) {
    EXPECT_EQ(ReadSharedText(), CString(L""));  // nobody wrote: a fresh, empty section
    SharedBookWriter writer(winWideToAnsi(L"GB/T 1804-m 零件") + std::string(1, '\0'));
    EXPECT_EQ(ReadSharedText(), CString(L"GB/T 1804-m 零件"));
}

TEST(SharedText, ReadsAreBoundedByTheBufferAndTheSection) {
    SharedBookWriter writer(std::string(kSharedTextSectionBytes, 'x'), L"FullSection");  // no NUL at all
    char small[8];
    ASSERT_EQ(ReadSharedMemory(small, sizeof(small), L"FullSection"), 0);
    EXPECT_STREQ(small, "xxxxxxx");
    std::vector<char> large(2 * kSharedTextSectionBytes, 'y');
    ASSERT_EQ(ReadSharedMemory(large.data(), static_cast<int>(large.size()), L"FullSection"), 0);
    EXPECT_EQ(std::strlen(large.data()), static_cast<size_t>(kSharedTextSectionBytes));
    EXPECT_EQ(ReadSharedMemory(small, 0, L"FullSection"), -1);

    SharedBookWriter longText(std::string(150, 'z') + std::string(1, '\0'));
    EXPECT_EQ(ReadSharedText(), CString(std::wstring(99, L'z').c_str()));
}

TEST(SharedText, AnsiToBstrConvertsAndCapsAt255Characters) {
    BSTR text = AnsiToBstr(winWideToAnsi(L"齿轮 m=2").c_str());
    EXPECT_STREQ(text, L"齿轮 m=2");
    EXPECT_EQ(SysStringLen(text), 6u);
    SysFreeString(text);
    std::wstring wide(300, L'图');
    BSTR capped = AnsiToBstr(winWideToAnsi(wide).c_str());
    EXPECT_EQ(SysStringLen(capped), 255u);
    EXPECT_EQ(capped[254], L'图');
    SysFreeString(capped);
    EXPECT_EQ(AnsiToBstr(nullptr), nullptr);
}

TEST(UserTempFolder, IsCreatedBelowTheUsersProfile) {
    TestFolder profile;
    winSetProfileFolder(profile.native());
    CString folder = GetUserTempFolder();
    EXPECT_EQ(std::wstring(folder.GetString()), profile.path(L"ZRVTemp"));
    EXPECT_TRUE(winIsDirectory(folder.GetString()));
    winSetProfileFolder("");
    // The fixed system version is 6.1: only 6.0 names the folder "Users".
    EXPECT_EQ(GetUsersFolderName(), CString(L"Documents and Settings"));
}
