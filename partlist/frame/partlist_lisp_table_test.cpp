// The parts-list module's LISP table as the host sees it: the 70 functions defined in
// every drawing (rows 70 and 71 after the gap included), their placeholder answers, the
// multi-drawing summary reached through its command, the module's start as the host
// loads it, and the dispatcher's command environment, re-entered.
#include "partlist/frame/partlist_lisp_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "ads/sysvars.h"
#include "ed/context_menu.h"
#include "partlist/frame/partlist_test_fixture.h"
#include "rx/arx_app.h"
#include "win/code_pages.h"

namespace {

using PartlistLispTableTest = PartlistTest;

std::wstring RowName(int code) { return winUtf8ToWide(kPartlistLispTable[code].name); }

TEST(PartlistLispTable, SeventyRowsWithRowSixtyNineLeftOut) {
    std::set<std::string> names;
    int commands = 0;
    for (int code = 1; code <= kPartlistLispRowCount; ++code) {
        if (!IsPartlistLispRow(code)) continue;
        names.insert(kPartlistLispTable[code].name);
        const int flag = kPartlistLispTable[code].kind;
        ASSERT_TRUE(flag == 0 || flag == 2) << code;
        commands += flag == 0;
    }
    EXPECT_EQ(names.size(), 70u) << "every name once";
    EXPECT_FALSE(IsPartlistLispRow(69));
    EXPECT_FALSE(IsPartlistLispRow(0));
    EXPECT_FALSE(IsPartlistLispRow(72));
    EXPECT_EQ(kPartlistLispTable[72].name, nullptr) << "an empty row closes the table";
    EXPECT_EQ(std::string(kPartlistLispTable[1].name), "C:TZML");
    EXPECT_EQ(std::string(kPartlistLispTable[68].name), "C:TestPickGB");
    EXPECT_EQ(std::string(kPartlistLispTable[70].name), "C:MKZRVDIM");
    EXPECT_EQ(kPartlistLispTable[70].kind, 2) << "a function despite its C: name";
    EXPECT_EQ(std::string(kPartlistLispTable[71].name), "C:ZrvVHMXHZ");
    EXPECT_EQ(commands, 56);
    EXPECT_EQ(kPartlistLispTable[5].handler, kPartlistLispTable[6].handler);
}

TEST_F(PartlistLispTableTest, LoadsAfterTheAnnotationModuleMdiAwareWithoutAContextMenu) {
    const std::vector<std::wstring> modules = hostLoadedModuleNames();
    const auto at = [&](const wchar_t* name) { return std::find(modules.begin(), modules.end(), name) - modules.begin(); };
    ASSERT_LT(at(L"partlist.arx"), static_cast<long>(modules.size()));
    EXPECT_LT(at(L"annocore.arx"), at(L"partlist.arx"));
    EXPECT_TRUE(acrxDynamicLinker->isAppMDIAware(L"partlist.arx"));
    EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked(L"partlist.arx")) << "unlocked at start";
    for (const ContextMenuItem& item : hostBuildContextMenu()) EXPECT_NE(item.group, L"标注") << winWideToUtf8(item.text);
    EXPECT_EQ(acrxFindClass(L"CZRVDimEntity"), CZRVDimEntity::desc()) << "the annotation module's class, by name";
}

TEST_F(PartlistLispTableTest, EveryFunctionIsDefinedPerDrawingAndGoesWithItsDrawing) {
    for (int code = 1; code <= kPartlistLispRowCount; ++code)
        if (IsPartlistLispRow(code)) {
            EXPECT_TRUE(hostHasDefunFunction(RowName(code))) << code;
        }
    AcApDocument* first = acDocManager->curDocument();
    AcApDocument* second = acDocManager->createDocument(L"Drawing2.dwg");
    acDocManager->setCurDocument(second);
    for (int code = 1; code <= kPartlistLispRowCount; ++code)
        if (IsPartlistLispRow(code)) {
            EXPECT_TRUE(hostHasDefunFunction(RowName(code))) << code;
        }
    acDocManager->destroyDocument(second);
    acDocManager->setCurDocument(first);
    for (int code = 1; code <= kPartlistLispRowCount; ++code)
        if (IsPartlistLispRow(code)) {
            EXPECT_TRUE(hostHasDefunFunction(RowName(code))) << "still in the first: " << code;
        }
    EXPECT_TRUE(hostHasDefunFunction(L"DragXHBZ")) << "the annotation module's own functions stay";
    ASSERT_EQ(acedArxUnload(L"partlist.arx"), RTNORM);
    for (int code = 1; code <= kPartlistLispRowCount; ++code)
        if (IsPartlistLispRow(code)) {
            EXPECT_FALSE(hostHasDefunFunction(RowName(code))) << code;
        }
}

TEST_F(PartlistLispTableTest, ACommandHandsBackNothingAndRowSeventyIsDefined) {
    // C:TZZH1 without its title-block layout ends at once, printing nothing.
    hostSetVarInt(L"CMDECHO", 1);
    currentTranscript().takeNew();
    resbuf* result = nullptr;
    ASSERT_EQ(hostCallDefunFunction(L"C:TZZH1", nullptr, &result), RTNORM);
    EXPECT_EQ(currentTranscript().takeNew(), L"");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->restype, RTVOID);
    EXPECT_EQ(hostGetVarInt(L"CMDECHO"), 0) << "a command leaves the echo off";
    acutRelRb(result);
    resbuf* value = nullptr;
    ASSERT_EQ(lispEvaluate(L"(type C:MKZRVDIM)", &value), RTNORM);
    ASSERT_NE(value, nullptr);
    EXPECT_NE(value->restype, RTNIL) << "row 70 is defined past the gap";
    acutRelRb(value);
}

TEST_F(PartlistLispTableTest, TheSummaryCommandOpensTheMultiDrawingSummary) {
    currentTranscript().takeNew();
    currentInputQueue().push(InputEntry::makeDialogAction(L"click", L"IDCANCEL", L""));
    resbuf* result = nullptr;
    ASSERT_EQ(hostCallDefunFunction(L"C:ZrvVHMXHZ", nullptr, &result), RTNORM);
    acutRelRb(result);
    EXPECT_NE(currentTranscript().takeNew().find(L"[Dialog] 明细汇总"), std::wstring::npos);
    EXPECT_TRUE(currentInputQueue().empty()) << "the dialog took its answer";
}

// A module linked into the test whose own table runs through the same dispatcher: the
// outer command changes the environment, calls the inner one by acedInvoke and notes
// what it finds when that returns.
struct Environment {
    int osmode, orthomode, autosnap;
    std::wstring clayer;
    bool operator==(const Environment&) const = default;
};
Environment Current() {
    return {hostGetVarInt(L"OSMODE"), hostGetVarInt(L"ORTHOMODE"), hostGetVarInt(L"AUTOSNAP"),
            hostGetVarString(L"CLAYER")};
}
void Set(const Environment& e) {
    hostSetVarInt(L"OSMODE", e.osmode);
    hostSetVarInt(L"ORTHOMODE", e.orthomode);
    hostSetVarInt(L"AUTOSNAP", e.autosnap);
    hostSetVarString(L"CLAYER", e.clayer);
}
const Environment kOuter = {0, 1, 0, L"outer"};
const Environment kInner = {1, 0, 63, L"inner"};
Environment g_afterInner;

int OuterCommand() {
    Set(kOuter);
    resbuf* call = acutBuildList(RTSTR, L"C:ENVINNER", 0);
    resbuf* result = nullptr;
    acedInvoke(call, &result);
    acutRelRb(call);
    acutRelRb(result);
    g_afterInner = Current();
    return RTNORM;
}
int InnerCommand() {
    Set(kInner);
    return RTCAN;  // a handler that gave up early still gets its environment back
}
int ValueFunction() {
    resbuf* list = acutBuildList(RTSHORT, 7, RTSTR, L"x", 0);
    acedRetList(list);
    acutRelRb(list);
    return RTNORM;
}
const LispFunctionEntry kEnvironmentTable[] = {
    {"", nullptr, 0}, {"C:ENVOUTER", OuterCommand, 0}, {"C:ENVINNER", InnerCommand, 0}, {"envvalue", ValueFunction, 2}};

AcRx::AppRetCode EnvironmentModuleEntry(AcRx::AppMsgCode msg, void* appId) {
    if (msg == AcRx::kInitAppMsg) acrxDynamicLinker->unlockApplication(appId);
    if (msg == AcRx::kLoadDwgMsg)
        for (int code = 1; code <= 3; ++code) acedDefun(winUtf8ToWide(kEnvironmentTable[code].name).c_str(), code);
    if (msg == AcRx::kInvkSubrMsg) DispatchLispRow(kEnvironmentTable, 3);
    return AcRx::kRetOK;
}

TEST_F(PartlistLispTableTest, EachCommandRunGetsItsOwnEnvironmentBack) {
    makeLayer(L"outer");
    makeLayer(L"inner");
    makeLayer(L"user");
    ASSERT_TRUE(hostLoadModuleEntry(L"environment.arx", EnvironmentModuleEntry));
    const Environment user = {37, 0, 31, L"user"};
    Set(user);
    hostSetVarInt(L"CMDECHO", 1);
    ASSERT_EQ(command(L"ENVOUTER"), RTNORM);
    EXPECT_EQ(g_afterInner, kOuter) << "the inner run put back the outer run's values";
    EXPECT_EQ(Current(), user) << "the outer run put back the user's";
    EXPECT_EQ(hostGetVarInt(L"CMDECHO"), 0);

    resbuf* result = nullptr;
    ASSERT_EQ(hostCallDefunFunction(L"envvalue", nullptr, &result), RTNORM);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->restype, RTLB) << "a flag-2 row's own list reaches LISP";
    ASSERT_NE(result->rbnext, nullptr);
    EXPECT_EQ(result->rbnext->resval.rint, 7);
    acutRelRb(result);
}

}  // namespace
