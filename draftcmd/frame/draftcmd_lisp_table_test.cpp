// The drafting-command module's LISP table as the host sees it: every row in its order
// with its flag, defined in every drawing with its row number as its code, and the
// dispatcher's command environment around flag-0 rows only.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <algorithm>
#include <map>
#include <string>

#include "ads/commands/command_processor.h"
#include "ads/sysvars.h"
#include "draftcmd/frame/draftcmd_lisp_table.h"
#include "draftcmd/frame/draftcmd_module_fixture.h"
#include "draftcmd/frame/draftcmd_module.h"
#include "draftcmd/frame/forwarding_rows.h"
#include "lisp/lisp_engine.h"
#include "win/code_pages.h"

namespace {

std::wstring RowName(int code) { return winUtf8ToWide(kDraftLispFunctionTable[code].name); }

int LastCodeOf(const char* name) {
    int last = 0;
    for (int code = 1; code <= kDraftLispFunctionCount; ++code)
        if (std::strcmp(kDraftLispFunctionTable[code].name, name) == 0) last = code;
    return last;
}

int FirstCodeOf(const char* name) {
    for (int code = 1; code <= kDraftLispFunctionCount; ++code)
        if (std::strcmp(kDraftLispFunctionTable[code].name, name) == 0) return code;
    return 0;
}

TEST(DraftLispTable, RowsStandInTheirOrderWithTheirFlags) {
    struct Row {
        int code;
        const char* name;
        int flag;
    } rows[] = {
        {1, "ZrvAddDhlDataToBorder", 0}, {7, "c:Publish", 0},     {57, "c:CFTZ", 0},
        {158, "c:ZrvCLCSB1", 0},         {169, "qdn_kvdata11", 0}, {174, "upd_bolt_nut_e_data", 2},
        {195, "ZRV_first_use", 2},       {227, "c:ZRVTextHorDim", 0}, {246, "c:ZrvTKK", 0 + 2},
        {313, "qdn_make_unnamed_blk", 2}, {331, "arx_restore_osmode", 2}, {363, "c:ZrvWLJ", 0},
    };
    for (const Row& row : rows) {
        EXPECT_STREQ(kDraftLispFunctionTable[row.code].name, row.name) << row.code;
        EXPECT_EQ(kDraftLispFunctionTable[row.code].kind, row.flag) << row.name;
    }
    int flags[3] = {0, 0, 0};
    std::map<std::string, int> counts;
    for (int code = 1; code <= kDraftLispFunctionCount; ++code) {
        const LispFunctionEntry& row = kDraftLispFunctionTable[code];
        ASSERT_NE(row.handler, nullptr) << code;
        ASSERT_TRUE(row.kind == 0 || row.kind == 2) << code;
        ++flags[row.kind];
        ++counts[row.name];
    }
    EXPECT_EQ(flags[2], 47);
    EXPECT_EQ(flags[0], 316);
    int twice = 0;
    for (const auto& [name, count] : counts) twice += count == 2;
    EXPECT_EQ(twice, 15);
    EXPECT_EQ(counts.size(), 348u);
    EXPECT_EQ(DispatchDraftLispFunction(), RTERROR) << "no call, no code: nothing runs";
}

TEST(DraftLispTable, RowsOfOneFunctionShareTheirHandler) {
    const char* twice[] = {"c:CFTZ", "c:TQTX", "ZL22_LSP", "XGZL_LSP", "ITK_LSP", "c:ZrvCutTool", "c:ZrvCutTool2",
                           "c:ZrvCutTool3", "PLSCLB_lsp", "c:ZRVTextHorDim", "c:ZRVMechArrowDim",
                           "c:ZRVDotArrowDim", "c:ZRVTextOnLine", "c:ZRVDecimalDim", "change_layer"};
    for (const char* name : twice) {
        ASSERT_LT(FirstCodeOf(name), LastCodeOf(name)) << name;
        EXPECT_EQ(kDraftLispFunctionTable[FirstCodeOf(name)].handler, kDraftLispFunctionTable[LastCodeOf(name)].handler)
            << name;
    }
    const char* pairs[][2] = {{"TJ_LSP", "SDTT_LSP1"},
                              {"C:xgyz", "c:ZrvXGX"},
                              {"c:ZRXTextAlongLineDim", "c:ZRVTextAlongLineDim"},
                              {"c:ArchArrowDim", "c:ZRVArchArrowDim"},
                              {"c:ZRVbtl", "arx_ZRVbtl"},
                              {"c:ZrvDCLL", "c:ZrvDCLL1"}};
    for (const auto& pair : pairs)
        EXPECT_EQ(kDraftLispFunctionTable[FirstCodeOf(pair[0])].handler, kDraftLispFunctionTable[FirstCodeOf(pair[1])].handler)
            << pair[0];
    // The two blocks of dimension-style switches, in the same order on the same handlers.
    const int first = FirstCodeOf("c:ZRXTextAlongLineDim"), second = FirstCodeOf("c:ZRVTextAlongLineDim");
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(kDraftLispFunctionTable[first + k].handler, kDraftLispFunctionTable[second + k].handler) << k;
    for (int code = 1; code <= kDraftLispFunctionCount; ++code)
        EXPECT_EQ(kDraftLispFunctionTable[code].handler == ForwardToLispCommand,
                  ForwardingTarget(kDraftLispFunctionTable[code].name) != nullptr)
            << code;
}

TEST_F(DraftModuleTest, EveryRowIsDefinedInEveryDrawingAndGoesWithTheModule) {
    ASSERT_TRUE(acrxDynamicLinker->isModuleLoaded(kDraftModuleFileName));
    const std::vector<std::wstring> order = hostLoadedModuleNames();
    const auto at = [&](const wchar_t* name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    EXPECT_LT(at(L"annocore.arx"), at(kDraftModuleFileName));
    EXPECT_LT(at(L"partlist.arx"), at(kDraftModuleFileName));
    for (int code = 1; code <= kDraftLispFunctionCount; ++code) EXPECT_TRUE(hostHasDefunFunction(RowName(code))) << code;
    acDocManager->createDocument(L"Drawing2.dwg");
    for (int code = 1; code <= kDraftLispFunctionCount; ++code) EXPECT_TRUE(hostHasDefunFunction(RowName(code))) << code;
    std::wstring folder = GetModuleFolder().GetString();
    std::replace(folder.begin(), folder.end(), L'\\', L'/');
    EXPECT_EQ(folder, support().wstring()) << "the module's folder, without a trailing separator";

    EXPECT_EQ(acedArxUnload(kDraftModuleFileName), RTNORM);
    for (int code = 1; code <= kDraftLispFunctionCount; ++code) EXPECT_FALSE(hostHasDefunFunction(RowName(code))) << code;
    EXPECT_TRUE(GetModuleFolder().IsEmpty());
}

TEST_F(DraftModuleTest, UndefiningTakesOutEveryRowAndARefusedDefinitionIsReported) {
    EXPECT_EQ(UndefineDraftLispFunctions(), RTNORM);
    for (int code = 1; code <= kDraftLispFunctionCount; ++code) EXPECT_FALSE(hostHasDefunFunction(RowName(code))) << code;
    EXPECT_TRUE(hostHasDefunFunction(L"DragXHBZ")) << "the annotation module's functions stay";
    // Outside the module's own start the host refuses every definition: each refusal is
    // reported and the loop goes on to the last row.
    EXPECT_EQ(DefineDraftLispFunctions(), RTERROR);
    EXPECT_NE(transcript().find(L"\n定义函数ZrvAddDhlDataToBorder失败。"), std::wstring::npos);
    EXPECT_NE(transcript().find(L"\n定义函数c:ZrvWLJ失败。"), std::wstring::npos);
}

TEST_F(DraftModuleTest, ANameStandingTwiceArrivesWithItsLaterCode) {
    resbuf* value = nullptr;
    ASSERT_EQ(lispEvaluate(L"(type C:ZRVTEXTHORDIM)", &value), RTNORM);
    ASSERT_NE(value, nullptr);
    EXPECT_NE(value->restype, RTNIL);
    acutRelRb(value);
    hostClearCommandRuns();
    EXPECT_EQ(command(L"ZRVTextHorDim"), RTNORM);
    EXPECT_NE(transcript().find(L"\n选择需要更新的尺寸:"), std::wstring::npos);
    EXPECT_EQ(undoRuns(L"G"), 1);
    EXPECT_EQ(undoRuns(L"E"), 1);
}

TEST_F(DraftModuleTest, CommandRowsRunInsideTheEnvironmentAndFunctionRowsBare) {
    hostSetVarInt(L"CMDECHO", 1);
    hostClearCommandRuns();
    resbuf* result = nullptr;
    EXPECT_EQ(hostCallDefunFunction(L"kv_auto_load_arg", nullptr, &result), RTNORM);
    EXPECT_EQ(result, nullptr);
    EXPECT_TRUE(hostCommandRuns().empty()) << "a flag-2 row opens no UNDO group";
    EXPECT_EQ(hostGetVarInt(L"CMDECHO"), 1);

    hostSetVarInt(L"OSMODE", 37);
    // A test function in place of a forwarding target that changes object snap.
    ASSERT_EQ(lispEvaluate(L"(setq bwxs 0) (defun c:ZrvBWXS () (setq bwxs (1+ bwxs)) (setvar \"OSMODE\" 0) 7)"), RTNORM);
    EXPECT_EQ(command(L"ZrvBWXS1"), RTNORM);
    ASSERT_EQ(hostCommandRuns().size(), 2u);
    EXPECT_EQ(hostCommandRuns()[0].text(), L"\"UNDO\" \"G\"");
    EXPECT_EQ(hostCommandRuns()[1].text(), L"\"UNDO\" \"E\"");
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 37) << "object snap is set back";
    EXPECT_EQ(hostGetVarInt(L"CMDECHO"), 0);
    resbuf* calls = nullptr;
    ASSERT_EQ(acedGetSym(L"bwxs", &calls), RTNORM);
    ASSERT_NE(calls, nullptr);
    EXPECT_EQ(calls->resval.rint, 1) << "the target ran once";
    acutRelRb(calls);

    // A forwarding row without its target does nothing visible and still closes its group.
    hostClearCommandRuns();
    EXPECT_EQ(command(L"ZrvTK1"), RTNORM);
    EXPECT_EQ(undoRuns(L"E"), 1);
}

// An install copy without the gear-table module, whose record editor a LISP stand-in
// plays (a module's function is found before a LISP one).
class DraftModuleWithoutGearTablesTest : public DraftModuleTest {
protected:
    void PrepareInstall() override { std::filesystem::remove(support() / "cogsheet24.arx"); }
};

TEST_F(DraftModuleWithoutGearTablesTest, RecordEditorRowsLandInZrvSysini) {
    ASSERT_EQ(lispEvaluate(L"(defun qdn_kvdata1 (c f s) (setq seen (list c f s)) (list \"a\" \"b\"))"), RTNORM);
    ASSERT_EQ(lispEvaluate(L"(qdn_kvdata11 \"t\" \"f.dat\" \"s\")"), RTNORM);
    EXPECT_TRUE(LispHolds(L"(equal ZrvSysini '((\"a\" \"b\")))"));
    EXPECT_TRUE(LispHolds(L"(equal seen '(\"t\" \"f.dat\" \"s\"))"));

    // Wrong arguments leave the symbol alone.
    for (const wchar_t* call : {L"(qdn_kvdata11 1)", L"(qdn_kvdata11 \"t\" \"f\")", L"(qdn_kvdata11 \"t\" \"f\" 3)"}) {
        ASSERT_EQ(lispEvaluate(call), RTNORM) << call;
        EXPECT_TRUE(LispHolds(L"(equal ZrvSysini '((\"a\" \"b\")))")) << call;
    }
    // A stand-in that hands back nothing leaves the empty list.
    ASSERT_EQ(lispEvaluate(L"(defun qdn_kvdata1 (c f s) nil) (qdn_kvdata11 \"t\" \"f\" \"s\")"), RTNORM);
    EXPECT_TRUE(LispHolds(L"(null ZrvSysini)"));
}

}  // namespace
