// Sibling module loaders against a stand-in module with the loaders' exports: the
// caller's arguments reach the export in order, its result comes back, and the module
// is loaded and unloaded by each member's rule.
#include "draftlib/sibling_loaders.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/print.h"
#include "ads/sysvars.h"
#include "draftlib/testdata/sibling/sibling_call.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "rx/dynamic_linker.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/modules.h"

namespace {

// Pointer-sized arguments with both halves set, and 32-bit ones with the sign set, so
// that an argument cut short or taken from the wrong slot shows.
constexpr INT_PTR P1 = 0x1111000011110001, P2 = 0x2222000022220002, P3 = 0x3333000033330003,
                  P4 = 0x4444000044440004, P5 = 0x5555000055550005, P6 = 0x6666000066660006;
constexpr int N1 = -7, N2 = 8, N3 = -9, N4 = 10;

constexpr const wchar_t* kModuleNames[] = {L"viewbox.dll",  L"viewbox16.dll", L"gridpaint.arx", L"sheetchooser.arx",
                                           L"partstore.arx", L"dorev.arx",    L"shelfnav.dll",  L"glyphbank.arx"};

class SiblingExports : public ::testing::Test {
protected:
    void SetUp() override {
        doc = acDocManager->createDocument(L"SiblingExports.dwg");
        version = hostGetVarString(L"ACADVER");
        hostSetVarString(L"ACADVER", L"16.1");
        winRegisterModule(&tool, supportPath(L"ZRV_Corelink27.arx"));
        seen = currentTranscript().text().size();
    }
    void TearDown() override {
        unloadAll();
        for (void* handle : watched) ::dlclose(handle);
        winUnregisterModule(&tool);
        hostSetVarString(L"ACADVER", version);
        acDocManager->destroyDocument(doc);
    }
    static std::wstring supportPath(const std::wstring& name) {
        return winPathFromNative(SIBLING_TEST_ROOT) + L"\\support\\" + name;
    }
    static void unloadAll() {
        for (const wchar_t* name : kModuleNames)
            if (IsArxLoaded(name)) acedArxUnload(name);
    }
    // The call record of a module file, cleared; the test keeps the file mapped so that
    // the record outlives the loader's unloading.
    SiblingCall* watch(const std::wstring& name) {
        void* handle = ::dlopen(winNativePath(supportPath(name)).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) return nullptr;
        watched.push_back(handle);
        auto lastCall = reinterpret_cast<SiblingLastCallFunction>(::dlsym(handle, "TestSiblingLastCall"));
        SiblingCall* call = lastCall ? lastCall() : nullptr;
        if (call) *call = SiblingCall{};
        return call;
    }
    // The alerts shown since the last call.
    std::wstring alerts() {
        std::wstring text = currentTranscript().text().substr(seen);
        seen = currentTranscript().text().size();
        return text;
    }
    static bool shown(const std::wstring& text, const wchar_t* message) {
        return text.find(alertTranscriptLine(message)) != std::wstring::npos;
    }
    static std::vector<long long> arguments(const SiblingCall& call) {
        return std::vector<long long>(call.arguments, call.arguments + call.argumentCount);
    }

    AcApDocument* doc = nullptr;
    std::wstring version;
    size_t seen = 0;
    int tool = 0;
    std::vector<void*> watched;
};

struct ExportCase {
    const wchar_t* file;
    const char* exportName;
    std::function<LONGLONG()> call;
    std::vector<long long> arguments;
    LONGLONG result;
    bool loadedAfter;
};

std::vector<ExportCase> exportCases() {
    return {
        {L"viewbox.dll", "Wqx_Viewbox", [] { return RunViewbox(P1, P2, P3, N1, N2, N3, N4, P4, P5, P6, P1, P2); },
         {P1, P2, P3, N1, N2, N3, N4, P4, P5, P6, P1, P2}, 101, false},
        {L"viewbox16.dll", "Wqx_Viewbox",
         [] { return RunViewboxForHost(P6, P5, P4, N4, N3, N2, N1, P3, P2, P1, P6, P5); },
         {P6, P5, P4, N4, N3, N2, N1, P3, P2, P1, P6, P5}, 101, false},
        {L"gridpaint.arx", "Wqx_DrawTable", [] { return RunGridpaint(N1, P1, P2, P3, P4); }, {N1, P1, P2, P3, P4}, 102,
         true},
        {L"sheetchooser.arx", "zrv_sheetchooser", [] { return RunSheetchooser(P1, P2, P3, N1, N2, P4, P5); },
         {P1, P2, P3, N1, N2, P4, P5}, 103, false},
        {L"partstore.arx", "GetPartstoreData", [] { return CallPartstoreData(N3, P1, P2, P3, P4, P5, P6); },
         {N3, P1, P2, P3, P4, P5, P6}, 0x123456789LL, true},
        {L"dorev.arx", "ExportMxbData", [] { return CallDorevExport(P3); }, {P3}, 105, false},
        // The update export's own result is not passed on: the loader answers 1.
        {L"dorev.arx", "UpdateUpdateMxb", [] { return CallDorevUpdate(P4); }, {P4}, 1, false},
    };
}

}  // namespace

TEST_F(SiblingExports, ArgumentsReachTheExportAndItsResultComesBack) {
    for (const ExportCase& c : exportCases()) {
        SCOPED_TRACE(c.exportName);
        SiblingCall* record = watch(c.file);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(c.call(), c.result);
        ASSERT_NE(record->exportName, nullptr);
        EXPECT_STREQ(record->exportName, c.exportName);
        EXPECT_EQ(arguments(*record), c.arguments);
        EXPECT_EQ(IsArxLoaded(c.file), c.loadedAfter ? 1 : 0);
        EXPECT_EQ(alerts(), L"");
        unloadAll();
    }
}

TEST_F(SiblingExports, ModulesLoadedBeforeTheCallStayOrGoByTheMembersRule) {
    struct Case {
        const wchar_t* file;
        std::function<LONGLONG()> call;
        bool loadedAfter;
    } cases[] = {
        {L"sheetchooser.arx", [] { return RunSheetchooser(P1, P2, P3, N1, N2, P4, P5); }, true},
        {L"gridpaint.arx", [] { return RunGridpaint(N1, P1, P2, P3, P4); }, true},
        {L"partstore.arx", [] { return CallPartstoreData(N3, P1, P2, P3, P4, P5, P6); }, true},
        {L"dorev.arx", [] { return CallDorevExport(P3); }, false},
        {L"viewbox.dll", [] { return RunViewbox(P1, P2, P3, N1, N2, N3, N4, P4, P5, P6, P1, P2); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << winWideToUtf8(c.file));
        SiblingCall* record = watch(c.file);
        ASSERT_NE(record, nullptr);
        ASSERT_EQ(acedArxLoad(supportPath(c.file).c_str()), RTNORM);
        EXPECT_NE(c.call(), 0);
        EXPECT_NE(record->exportName, nullptr);
        EXPECT_EQ(IsArxLoaded(c.file), c.loadedAfter ? 1 : 0);
        EXPECT_EQ(alerts(), L"");
        unloadAll();
    }
}

TEST_F(SiblingExports, MissingExportIsReportedAndTheModuleUnloadedByTheMembersRule) {
    struct Case {
        const wchar_t* file;
        std::function<void()> call;
        bool loadedAfter;
    } cases[] = {
        {L"shelfnav.dll", [] { EXPECT_EQ(RunShelfnav(P1, P2, P3), 0); }, false},
        // The symbol library's plain calls leave it loaded; the modal dialog's call does not.
        {L"glyphbank.arx", [] { CallGlyphbank2(P1, P2); }, true},
        {L"glyphbank.arx", [] { CallGlyphbankDlgEx(P1, P2); }, true},
        {L"glyphbank.arx", [] { CallGlyphbankModalDlg(P1, P2); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << winWideToUtf8(c.file));
        ASSERT_EQ(IsArxLoaded(c.file), 0);
        c.call();
        std::wstring text = alerts();
        EXPECT_TRUE(shown(text, L"执行函数失败!")) << winWideToUtf8(text);
        EXPECT_FALSE(shown(text, L"执行 'LoadLibrary()' 失败!"));
        EXPECT_EQ(IsArxLoaded(c.file), c.loadedAfter ? 1 : 0);
        unloadAll();
    }
}
