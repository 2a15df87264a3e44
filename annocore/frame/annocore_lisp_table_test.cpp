// The annotation module's LISP table as the host sees it: all 71 rows defined in every
// drawing with their row numbers as codes, and the dispatcher's rules for what each kind
// of row hands back and runs around its handler.
#include <gtest/gtest.h>

#include <string>

#include "ads/sysvars.h"
#include "annocore/frame/annocore_lisp_table.h"
#include "annocore/frame/annocore_module_fixture.h"
#include "rx/arx_app.h"
#include "win/code_pages.h"

namespace {

// Tests on this fixture need the loaded module and an open drawing. The table-only test below uses
// plain TEST with its own suite name, since gtest does not let TEST and TEST_F share one.
class AnnocoreLispTableTest : public AnnocoreModuleTest {};

// Table names are narrow UTF-8 while the host looks functions up by wide name. Callers pass 1 to
// 71, as row 0 is empty.
std::wstring RowName(int code) { return winUtf8ToWide(kLispFunctionTable[code].name); }

TEST(AnnocoreLispTable, RowsAreNumberedAndKindedAsTheTableSays) {
    EXPECT_EQ(std::string(kLispFunctionTable[1].name), "C:FDTK");
    EXPECT_EQ(std::string(kLispFunctionTable[56].name), "zrv_GetDblClickSet");
    EXPECT_EQ(std::string(kLispFunctionTable[71].name), "C:testplotset");
    // A row's kind is used directly as the index here, so table kinds must stay within 0 to 3.
    int kinds[4] = {0, 0, 0, 0};
    int own = 0;
    for (int code = 1; code <= kLispFunctionCount; ++code) {
        ASSERT_NE(kLispFunctionTable[code].handler, nullptr) << code;
        ++kinds[kLispFunctionTable[code].kind];
        own += LispRowHandsOwnResult(code);
    }
    // The three counts add up to the whole table, 4 + 39 + 28 = 71, which leaves kind 1 without a
    // row. Adding a row or changing a kind means changing these numbers too.
    EXPECT_EQ(kinds[3], 4) << "ZrvWriteDataCall, C:PublishAll, C:ZrvPLFB, DragLwBZ_PREV";
    EXPECT_EQ(kinds[2], 39);
    EXPECT_EQ(kinds[0], 28);
    EXPECT_EQ(own, 14);
    // 0 and 72 are the nearest codes on either side of the table; both must answer false.
    EXPECT_FALSE(LispRowHandsOwnResult(0));
    EXPECT_FALSE(LispRowHandsOwnResult(72));
    for (int code = 1; code <= kLispFunctionCount; ++code)
        EXPECT_NE(kLispFunctionTable[code].handler, NoSupport64BitStub) << "no row uses the 64-bit stub";
}

TEST_F(AnnocoreLispTableTest, EveryRowIsDefinedInEveryDrawingWithItsCode) {
    ASSERT_TRUE(acrxDynamicLinker->isModuleLoaded(L"annocore.arx"));
    EXPECT_EQ(hostLoadedModuleNames().front(), L"ZRV_Corelink27.arx") << "the LISP-tool module loads first";
    for (int code = 1; code <= kLispFunctionCount; ++code) EXPECT_TRUE(hostHasDefunFunction(RowName(code))) << code;
    // This drawing is created after the module was loaded, so the names have to be defined again
    // for it, not just once at load.
    acDocManager->createDocument(L"Drawing2.dwg");
    for (int code = 1; code <= kLispFunctionCount; ++code) EXPECT_TRUE(hostHasDefunFunction(RowName(code))) << code;
    resbuf* result = nullptr;
    ASSERT_EQ(invoke(L"zrv_GetDblClickSet", nullptr, &result), RTNORM);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->restype, RTSHORT);
    acutRelRb(result);

    EXPECT_EQ(acedArxUnload(L"annocore.arx"), RTNORM);
    for (int code = 1; code <= kLispFunctionCount; ++code) EXPECT_FALSE(hostHasDefunFunction(RowName(code))) << code;
}

TEST_F(AnnocoreLispTableTest, WhatEachKindOfRowHandsBack) {
    // A bare integer from the own-result row.
    resbuf* result = nullptr;
    // A bare integer is a single RTSHORT node with nothing after it; the kind-2 status rows wrap
    // theirs in list markers.
    ASSERT_EQ(invoke(L"zrv_GetDblClickSet", nullptr, &result), RTNORM);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->restype, RTSHORT);
    EXPECT_EQ(result->resval.rint, 1);
    EXPECT_EQ(result->rbnext, nullptr);
    acutRelRb(result);

    // A status row gives a list of one integer: the electrical summary's RTNORM here.
    result = nullptr;
    // The expected chain is RTLB, RTSHORT, RTLE. The ASSERT checks stop the test before a missing
    // node would be dereferenced.
    ASSERT_EQ(hostCallDefunFunction(L"C:DQHZB", nullptr, &result), RTNORM);
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->restype, RTLB);
    ASSERT_NE(result->rbnext, nullptr);
    EXPECT_EQ(result->rbnext->restype, RTSHORT);
    EXPECT_EQ(result->rbnext->resval.rint, RTNORM);
    EXPECT_EQ(result->rbnext->rbnext->restype, RTLE);
    acutRelRb(result);

    // zrv_dblClick, a kind-2 row, gives no value; so do commands.
    for (const wchar_t* name : {L"zrv_dblClick", L"C:FDTK"}) {
        // The previous pass released its chain, so the pointer is cleared before it is passed in
        // again.
        result = nullptr;
        ASSERT_EQ(hostCallDefunFunction(name, nullptr, &result), RTNORM) << name;
        ASSERT_NE(result, nullptr) << name;
        // No value still arrives as one RTVOID node, unlike a code outside the table, where the
        // result pointer stays null.
        EXPECT_EQ(result->restype, RTVOID) << name;
        EXPECT_EQ(result->rbnext, nullptr) << name;
        acutRelRb(result);
    }
}

TEST_F(AnnocoreLispTableTest, CommandsRunInsideAnUndoGroupOtherRowsRunBare) {
    struct Case {
        const wchar_t* name;
        int groups;
    } cases[] = {
        {L"DragLwBZ_PREV", 0}, {L"C:PublishAll", 0}, {L"ZrvWriteDataCall", 0},  // kind 3
        {L"C:DQHZB", 0},                                                        // kind 2
        {L"C:FDTK", 1},        {L"PlmGetData", 1},                              // kind 0
    };
    for (const Case& c : cases) {
        // The run record is cleared so that groups from an earlier case are not counted, and
        // CMDECHO starts at 1 so that a 0 afterwards can only come from this call.
        hostClearCommandRuns();
        hostSetVarInt(L"CMDECHO", 1);
        resbuf* result = nullptr;
        EXPECT_EQ(hostCallDefunFunction(c.name, nullptr, &result), RTNORM) << c.name;
        acutRelRb(result);
        EXPECT_EQ(undoGroupsOpened(), c.groups) << c.name;
        EXPECT_EQ(hostGetVarInt(L"CMDECHO"), 0) << c.name << ": command echo is off after every call";
    }
}

// A module linked into the test that defines names with codes outside the table and
// hands every call to the annotation module's dispatcher.
AcRx::AppRetCode BadCodeModuleEntry(AcRx::AppMsgCode msg, void* appId) {
    // ObjectARX applications start out locked; unlocking lets the host unload this one.
    if (msg == AcRx::kInitAppMsg) acrxDynamicLinker->unlockApplication(appId);
    // The message comes for each drawing, and acedDefun defines names for the current drawing
    // only.
    if (msg == AcRx::kLoadDwgMsg) {
        acedDefun(L"zrvcodezero", 0);
        acedDefun(L"zrvcodepastend", kLispFunctionCount + 1);
    }
    // The dispatcher's RTERROR is dropped here and the entry answers kRetOK, so the calls in the
    // test below still end with RTNORM.
    if (msg == AcRx::kInvkSubrMsg) DispatchLispFunction();
    return AcRx::kRetOK;
}

TEST_F(AnnocoreLispTableTest, CodesOutsideTheTableRunNothing) {
    ASSERT_TRUE(hostLoadModuleEntry(L"badcodes.arx", BadCodeModuleEntry));
    for (const wchar_t* name : {L"zrvcodezero", L"zrvcodepastend"}) {
        hostClearCommandRuns();
        hostSetVarInt(L"CMDECHO", 1);
        // Takes away the text printed so far, so the second takeNew sees only what this call
        // printed.
        currentTranscript().takeNew();
        resbuf* result = nullptr;
        EXPECT_EQ(hostCallDefunFunction(name, nullptr, &result), RTNORM) << name;
        EXPECT_EQ(result, nullptr) << name;
        acutRelRb(result);
        EXPECT_EQ(currentTranscript().takeNew(), L"") << name;
        EXPECT_EQ(undoGroupsOpened(), 0) << name;
        EXPECT_EQ(hostGetVarInt(L"CMDECHO"), 0) << name << ": the echo is switched off before the code is checked";
    }
}

}  // namespace
