// c:ZRVhfbtl through the loaded module: the delivered border drawings come back over
// changed working copies after a yes in the warning dialog, nothing changes after a no,
// and a kvborder.dat line names its drawing by its first word only.
#include "draftcmd/frame/draftcmd_module_fixture.h"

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
