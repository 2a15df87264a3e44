// The dynamic linker: the messages a module gets as it loads, as documents come and go
// and as it unloads; locking; refusal to start; files that are not modules.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "ed/transcript.h"
#include "rx/test_module.h"

namespace {

using Msg = AcRx::AppMsgCode;

std::vector<std::wstring> loadedNames() {
    std::vector<std::wstring> names;
    resbuf* list = acedArxLoaded();
    for (resbuf* rb = list; rb; rb = rb->rbnext) names.push_back(rb->resval.rstring);
    acutRelRb(list);
    return names;
}

class DynamicLinkerTest : public ::testing::Test {
protected:
    void TearDown() override {
        hostUnloadAllModules();
        acDocManager->destroyAllDocuments();
    }
};

TEST_F(DynamicLinkerTest, MessagesFollowTheModuleAndTheDocuments) {
    AcApDocument* a = acDocManager->createDocument(L"A.dwg");
    AcApDocument* b = acDocManager->createDocument(L"B.dwg");
    acDocManager->setCurDocument(a);
    ASSERT_TRUE(loadTestModule<1>(L"life.arx", {}));
    TestModule& m = testModule<1>();
    using Seen = std::vector<std::pair<Msg, AcApDocument*>>;
    EXPECT_EQ(m.messages, (Seen{{AcRx::kInitAppMsg, a}, {AcRx::kLoadDwgMsg, a}, {AcRx::kLoadDwgMsg, b}}));
    EXPECT_EQ(acDocManager->curDocument(), a) << "the current document is restored";

    AcApDocument* c = acDocManager->createDocument(L"C.dwg");
    EXPECT_EQ(m.messages.back(), (std::pair<Msg, AcApDocument*>{AcRx::kLoadDwgMsg, c}));
    acDocManager->destroyDocument(b);
    EXPECT_EQ(m.messages.back(), (std::pair<Msg, AcApDocument*>{AcRx::kUnloadDwgMsg, b}));

    m.messages.clear();
    EXPECT_EQ(acedArxUnload(L"LIFE.ARX"), RTNORM);
    EXPECT_EQ(m.messages, (Seen{{AcRx::kUnloadDwgMsg, a}, {AcRx::kUnloadDwgMsg, c}, {AcRx::kUnloadAppMsg, c}}));
    EXPECT_TRUE(loadedNames().empty());
    acDocManager->createDocument(L"D.dwg");
    EXPECT_EQ(m.messages.size(), 3u) << "an unloaded module hears of no new document";
}

TEST_F(DynamicLinkerTest, LockedModuleStaysLoaded) {
    acDocManager->createDocument(L"Lock.dwg");
    testModule<1>() = TestModule();
    testModule<1>().unlockOnInit = false;
    ASSERT_TRUE(hostLoadModuleEntry(L"locked.arx", &testModuleEntry<1>));
    EXPECT_TRUE(acrxDynamicLinker->isApplicationLocked(L"locked.arx"));
    EXPECT_TRUE(acrxDynamicLinker->isAppMDIAware(L"locked"));
    EXPECT_EQ(acedArxUnload(L"locked.arx"), RTERROR);
    EXPECT_NE(currentTranscript().text().find(L"locked.arx is locked"), std::wstring::npos);
    EXPECT_EQ(testModule<1>().count(AcRx::kUnloadAppMsg), 0);
    void* id = testModule<1>().appId;
    EXPECT_TRUE(acrxDynamicLinker->unlockApplication(id));
    EXPECT_TRUE(acrxDynamicLinker->lockApplication(id));
    EXPECT_EQ(acedArxUnload(L"locked.arx"), RTERROR);
    EXPECT_TRUE(acrxDynamicLinker->unlockApplication(id));
    EXPECT_EQ(acedArxUnload(L"locked.arx"), RTNORM);
    EXPECT_FALSE(acrxDynamicLinker->unlockApplication(id)) << "an app id of an unloaded module is refused";
    EXPECT_FALSE(acrxDynamicLinker->registerAppNotMDIAware(nullptr));
}

TEST_F(DynamicLinkerTest, ModuleCannotUnloadItselfWhileItRuns) {
    acDocManager->createDocument(L"Self.dwg");
    ASSERT_TRUE(loadTestModule<1>(L"self.arx", {{L"zrv_quit", 1}}));
    int unloadStatus = 0;
    testModule<1>().handlers[1] = [&] { unloadStatus = acedArxUnload(L"self.arx"); };
    resbuf* call = acutBuildList(RTSTR, L"zrv_quit", 0);
    EXPECT_EQ(acedInvoke(call, nullptr), RTNORM);
    acutRelRb(call);
    EXPECT_EQ(unloadStatus, RTERROR);
    EXPECT_NE(currentTranscript().text().find(L"self.arx is running"), std::wstring::npos);
    EXPECT_EQ(acedArxUnload(L"self.arx"), RTNORM) << "once its call is over it unloads";
}

TEST_F(DynamicLinkerTest, ModuleThatRefusesToStartIsNotLoaded) {
    acDocManager->createDocument(L"Refuse.dwg");
    testModule<1>() = TestModule();
    testModule<1>().initAnswer = AcRx::kRetError;
    testModule<1>().functions = {{L"zrv_early", 1}};
    EXPECT_FALSE(hostLoadModuleEntry(L"refuses.arx", &testModuleEntry<1>));
    EXPECT_TRUE(loadedNames().empty());
    EXPECT_EQ(testModule<1>().count(AcRx::kLoadDwgMsg), 0);
}

TEST_F(DynamicLinkerTest, LoadedModulesAreListedOnceInLoadOrder) {
    acDocManager->createDocument(L"List.dwg");
    ASSERT_TRUE(loadTestModule<1>(L"one.arx", {}));
    ASSERT_TRUE(loadTestModule<2>(L"two.arx", {}));
    EXPECT_TRUE(hostLoadModuleEntry(L"ONE.arx", &testModuleEntry<1>));
    EXPECT_EQ(testModule<1>().count(AcRx::kInitAppMsg), 1) << "loading again starts nothing";
    EXPECT_EQ(loadedNames(), (std::vector<std::wstring>{L"one.arx", L"two.arx"}));
    EXPECT_TRUE(acrxDynamicLinker->isModuleLoaded(L"two"));
    EXPECT_EQ(acrxSysRegistry()->at(L"DynamicLinker"), acrxDynamicLinker);
    hostUnloadAllModules();
    EXPECT_EQ(testModule<2>().count(AcRx::kUnloadAppMsg), 1);
    EXPECT_EQ(testModule<1>().count(AcRx::kUnloadAppMsg), 1);
}

TEST_F(DynamicLinkerTest, FilesThatAreNotModulesAreRefused) {
    acDocManager->createDocument(L"Files.dwg");
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / ("linker_test_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "Garbage.arx") << "not a shared object";
    std::wstring previousFolder = hostModuleFolder();
    hostSetModuleFolder(folder.wstring());
    EXPECT_EQ(acedArxLoad(L"garbage"), RTERROR) << "found without regard to case, but not loadable";
    EXPECT_NE(currentTranscript().text().find(L"Cannot load"), std::wstring::npos);
    EXPECT_EQ(acedArxLoad(L"missing.arx"), RTERROR);
    EXPECT_NE(currentTranscript().text().find(L"Module not found: missing.arx"), std::wstring::npos);
    EXPECT_EQ(acedArxLoad(L""), RTERROR);
    EXPECT_EQ(acedArxUnload(L"missing.arx"), RTERROR);
    EXPECT_EQ(hostLoadModulesInFolder(folder.wstring()), 0);
    EXPECT_TRUE(loadedNames().empty());
    fs::remove_all(folder);
    hostSetModuleFolder(previousFolder);
}

}  // namespace
