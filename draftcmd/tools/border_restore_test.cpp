// c:ZRVhfbtl through the loaded module: the delivered border drawings come back over
// changed working copies after a yes in the warning dialog, nothing changes after a no,
// and a kvborder.dat line names its drawing by its first word only.
#include <filesystem>
#include <functional>

#include "draftcmd/frame/draftcmd_module_fixture.h"
#include "win/code_pages.h"

namespace {

class BorderRestoreTest : public DraftModuleTest {
protected:
    void changeWorkingCopies() {
        for (const char* name : {"A3.dwg", "A4S.dwg", "markcol.dwg", "kvbordel.dwg"}) writeFile(support() / name, "mine");
    }
};

TEST_F(BorderRestoreTest, DeliveredDrawingsComeBackOnlyAfterAYes) {
    writeFile(support() / "kvborder.dat", "A3 横放\r\n..\\x\r\nA4S 竖放\r\n");
    changeWorkingCopies();
    answer({InputEntry::makeDialogAction(L"cancel")});
    ASSERT_EQ(command(L"ZRVhfbtl"), RTNORM);
    EXPECT_EQ(readFile(support() / "A3.dwg"), "mine");

    answer({InputEntry::makeDialogAction(L"accept")});
    ASSERT_EQ(command(L"ZRVhfbtl"), RTNORM);
    for (const char* name : {"A3.dwg", "A4S.dwg", "markcol.dwg", "kvbordel.dwg"})
        EXPECT_EQ(readFile(support() / name), readFile(installCopy / "UserDef" / name)) << name;
    EXPECT_NE(transcript().find(L"\\userdef\\A3.dwg><"), std::wstring::npos) << transcript();
    EXPECT_EQ(transcript().find(L"\\x.dwg"), std::wstring::npos) << "a name with a folder part is no drawing of the list";
}

}  // namespace

// A copy that fails keeps that working drawing and is told in place of its line (the
// target and the reason, or the delivered drawing that is missing); the others are still
// restored, and the closing alert says that not all came back.
TEST_F(BorderRestoreTest, AFailedCopyIsToldAndTheClosingAlertSaysSo) {
    const struct {
        const char* what;
        std::function<void()> spoil;
        std::wstring told;
    } cases[] = {
        {"a read-only working drawing",
         [&] { std::filesystem::permissions(support() / "A3.dwg", std::filesystem::perms::owner_read); },
         L"\\support\\A3.dwg：Permission denied (the file is read-only)。"},
        {"no delivered drawing", [&] { std::filesystem::remove(installCopy / "UserDef" / "A3.dwg"); },
         L"\\userdef\\A3.dwg。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(support() / "kvborder.dat", "A3 横放\r\nA4S 竖放\r\n");
        changeWorkingCopies();
        const std::string delivered = readFile(installCopy / "UserDef" / "A3.dwg");
        c.spoil();
        currentTranscript().clear();
        answer({InputEntry::makeDialogAction(L"accept")});
        ASSERT_EQ(command(L"ZRVhfbtl"), RTNORM);
        const std::wstring said = transcript();
        EXPECT_NE(said.find(c.told), std::wstring::npos) << winWideToUtf8(said);
        EXPECT_EQ(said.find(L"\\A3.dwg><"), std::wstring::npos) << "no line for the copy that failed";
        EXPECT_NE(said.find(L"\\userdef\\A4S.dwg><"), std::wstring::npos);
        EXPECT_EQ(said.find(L"图形恢复完毕。"), std::wstring::npos);
        EXPECT_NE(said.find(L"有图形未能恢复"), std::wstring::npos);
        EXPECT_EQ(readFile(support() / "A3.dwg"), "mine");
        for (const char* name : {"A4S.dwg", "markcol.dwg", "kvbordel.dwg"})
            EXPECT_EQ(readFile(support() / name), readFile(installCopy / "UserDef" / name)) << name;
        std::filesystem::permissions(support() / "A3.dwg", std::filesystem::perms::owner_all);
        if (!delivered.empty()) writeFile(installCopy / "UserDef" / "A3.dwg", delivered);
    }
}
