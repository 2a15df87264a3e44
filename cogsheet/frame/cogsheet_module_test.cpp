// The gear-table module as the host loads it: the six LISP functions in every drawing
// and gone with the module, the UNDO group around command rows only, the context-menu
// entry only with the marker file beside the module, and the build for the other host
// release line loading in place of the first and finding its own folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "ads/input_queue.h"
#include "ads/sysvars.h"
#include "cogsheet/frame/cogsheet_lisp_table.h"
#include "cogsheet/frame/cogsheet_module_fixture.h"
#include "lisp/lisp_engine.h"
#include "win/code_pages.h"

namespace {

// Drives the built module through the host: the fixture's install copy is loaded, LISP calls and a
// menu click are made, and the tests read back the defined functions, the recorded command runs
// and the context menu. The first test differs, since it looks at the table linked into the test
// program itself. The contents of the support folder must be settled before loading, because the
// module adds its menu entry while it starts; the derived fixtures do this in PrepareInstall.
constexpr const wchar_t* kModuleFile = L"cogsheet24.arx";

// The table keeps narrow names, while the host is asked with wide ones.
std::wstring RowName(int code) { return winUtf8ToWide(kCogsheetLispFunctionTable[code].name); }

TEST(CogsheetLispTable, SixRowsWithTheirFlags) {
    const struct {
        const char* name;
        int flag;
    } rows[] = {{"C:ZRVCLCSB", 0},  {"C:ZRV_WLWG", 0}, {"QDN_KVDATA3", 2},
                {"QDN_KVDATA1", 2}, {"C:ZRVLLCSB", 0}, {"InsertAttTable", 0}};
    EXPECT_EQ(kCogsheetLispFunctionTable[0].name, nullptr);
    for (int code = 1; code <= kCogsheetLispFunctionCount; ++code) {
        // The expected rows start at 0 and the table's functions at 1, hence code - 1.
        EXPECT_STREQ(kCogsheetLispFunctionTable[code].name, rows[code - 1].name);
        EXPECT_EQ(kCogsheetLispFunctionTable[code].kind, rows[code - 1].flag) << code;
        EXPECT_NE(kCogsheetLispFunctionTable[code].handler, nullptr) << code;
    }
    EXPECT_EQ(DispatchCogsheetLispFunction(), RTERROR) << "no call, no code: nothing runs";
}

TEST_F(CogsheetModuleTest, SixFunctionsInEveryDrawingGoneAfterUnload) {
    ASSERT_TRUE(acrxDynamicLinker->isModuleLoaded(kModuleFile));
    for (int code = 1; code <= kCogsheetLispFunctionCount; ++code) EXPECT_TRUE(hostHasDefunFunction(RowName(code))) << code;
    AcApDocument* first = acDocManager->curDocument();
    AcApDocument* second = acDocManager->createDocument(L"Drawing2.dwg");
    // Asked again with a second drawing open, because the definitions are made per drawing and not
    // once for the session.
    for (int code = 1; code <= kCogsheetLispFunctionCount; ++code) EXPECT_TRUE(hostHasDefunFunction(RowName(code))) << code;
    acDocManager->destroyDocument(second);
    acDocManager->setCurDocument(first);
    for (int code = 1; code <= kCogsheetLispFunctionCount; ++code) EXPECT_TRUE(hostHasDefunFunction(RowName(code))) << code;

    EXPECT_EQ(acedArxUnload(kModuleFile), RTNORM);
    for (int code = 1; code <= kCogsheetLispFunctionCount; ++code) EXPECT_FALSE(hostHasDefunFunction(RowName(code))) << code;
}

TEST_F(CogsheetModuleTest, CommandRowsLeaveOneUndoStepFunctionRowsRunBare) {
    // Starts from 1 so that the 0 checked below shows the dispatcher's change.
    hostSetVarInt(L"CMDECHO", 1);
    hostClearCommandRuns();
    // Queued before the command runs, since the dialog takes its answer from the queue while the
    // command is still inside it.
    currentInputQueue().push(InputEntry::makeDialogAction(L"cancel", L"", L""));
    EXPECT_EQ(command(L"ZRV_WLWG"), RTNORM);
    EXPECT_NE(transcript().find(L"[Dialog] 普通圆柱蜗杆蜗轮(GB/T 10085-1988)-腹板式"), std::wstring::npos);
    ASSERT_EQ(hostCommandRuns().size(), 2u) << "a cancelled dialog draws nothing";
    EXPECT_EQ(hostCommandRuns()[0].text(), L"\"UNDO\" \"G\"");
    EXPECT_EQ(hostCommandRuns()[1].text(), L"\"UNDO\" \"E\"");
    EXPECT_EQ(hostGetVarInt(L"CMDECHO"), 0) << "CMDECHO stays 0";

    resbuf* value = nullptr;
    // Row 6 lacks the "C:" prefix but has kind 0, so it too runs inside an UNDO group and returns
    // nothing.
    ASSERT_EQ(lispEvaluate(L"(InsertAttTable \"a.cfg\" \"s\" \"b.dwg\")", &value), RTNORM);
    EXPECT_TRUE(value == nullptr || value->restype == RTNONE || value->restype == RTNIL);
    acutRelRb(value);
    // The runs were not cleared after the first command, so the two calls add up to 2.
    EXPECT_EQ(undoRuns(L"G"), 2);
    EXPECT_EQ(undoRuns(L"E"), 2);

    // Both are reset, as the command rows left CMDECHO at 0 and their UNDO runs in the record.
    hostSetVarInt(L"CMDECHO", 1);
    hostClearCommandRuns();
    ASSERT_EQ(lispEvaluate(L"(qdn_kvdata1 \"t\" \"f.dat\" \"s\")"), RTNORM);
    EXPECT_TRUE(hostCommandRuns().empty()) << "a flag-2 row opens no UNDO group";
    EXPECT_EQ(hostGetVarInt(L"CMDECHO"), 1);
}

TEST_F(CogsheetModuleTest, NoMarkerFileNoMenu) { EXPECT_TRUE(ModuleMenuItems().empty()); }

class CogsheetMarkedModuleTest : public CogsheetModuleTest {
protected:
    // Written before the module loads, since the menu entry is decided once, at its start.
    void PrepareInstall() override { writeFile(support() / "dcccdim.txt", ""); }
};

TEST_F(CogsheetMarkedModuleTest, TheMarkerFileAddsTheMenuAndItsItemTypesTheCommand) {
    const std::vector<ContextMenuItem> items = ModuleMenuItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].id, 32772u);
    EXPECT_EQ(items[0].text, L"对称尺寸标注");
    // A counting LISP function takes the place of the command that the menu item types, so the
    // click can be checked without drawing anything.
    ASSERT_EQ(lispEvaluate(L"(setq typed 0) (defun c:zrvdcccbz () (setq typed (1+ typed)) (princ))"), RTNORM);
    EXPECT_EQ(hostRightClickItem(32772), 32772u);
    resbuf* typed = nullptr;
    ASSERT_EQ(acedGetSym(L"typed", &typed), RTNORM);
    ASSERT_NE(typed, nullptr);
    // Counted from 0, so 1 also rules out a second run.
    EXPECT_EQ(typed->resval.rint, 1);
    acutRelRb(typed);

    EXPECT_EQ(acedArxUnload(kModuleFile), RTNORM);
    EXPECT_TRUE(ModuleMenuItems().empty()) << "unloading takes the entry out";
}

// The other release line's build in the support folder instead of cogsheet24.arx.
class CogsheetOtherLineTest : public CogsheetModuleTest {
protected:
    void PrepareInstall() override {
        // The first build goes out before the other comes in, so that a single module defines the
        // six functions.
        std::filesystem::remove(support() / "cogsheet24.arx");
        std::filesystem::copy_file(COGSHEET_OTHER_LINE_PATH, support() / OtherLineFile());
        writeFile(support() / "dcccdim.txt", "");
    }
    static std::filesystem::path OtherLineFile() { return std::filesystem::path(COGSHEET_OTHER_LINE_PATH).filename(); }
};

TEST_F(CogsheetOtherLineTest, LoadsInPlaceOfTheFirstAndFindsItsOwnFolder) {
    EXPECT_NE(OtherLineFile(), "cogsheet24.arx");
    EXPECT_FALSE(acrxDynamicLinker->isModuleLoaded(kModuleFile));
    ASSERT_TRUE(acrxDynamicLinker->isModuleLoaded(OtherLineFile().wstring().c_str()));
    for (int code = 1; code <= kCogsheetLispFunctionCount; ++code) EXPECT_TRUE(hostHasDefunFunction(RowName(code))) << code;
    EXPECT_EQ(ModuleMenuItems().size(), 1u) << "the marker file beside its own file was found";
    EXPECT_EQ(acedArxUnload(OtherLineFile().wstring().c_str()), RTNORM);
    EXPECT_TRUE(ModuleMenuItems().empty());

    // Loaded from the build folder, where no marker file lies: no menu.
    ASSERT_EQ(acedArxLoad(std::filesystem::path(COGSHEET_OTHER_LINE_PATH).wstring().c_str()), RTNORM);
    // The install copy still has its marker file, so an empty menu shows that the folder was taken
    // from the loaded file.
    EXPECT_TRUE(ModuleMenuItems().empty());
    EXPECT_EQ(acedArxUnload(OtherLineFile().wstring().c_str()), RTNORM);
}

}  // namespace
