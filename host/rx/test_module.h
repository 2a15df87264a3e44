// A module linked into a test program: its behaviour is set by the test (functions to
// define per drawing, a handler per function code, whether it unlocks itself) and it
// records every message it gets. Each tag N is a separate module.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ads/lisp_function_table.h"
#include "ed/document.h"
#include "rx/dynamic_linker.h"

struct TestModule {
    std::vector<std::pair<AcRx::AppMsgCode, AcApDocument*>> messages;
    std::vector<std::pair<std::wstring, int>> functions;
    std::map<int, std::function<void()>> handlers;
    bool unlockOnInit = true;
    bool undefineOnUnloadDwg = true;
    AcRx::AppRetCode initAnswer = AcRx::kRetOK;
    AcRx::AppRetCode invokeAnswer = AcRx::kRetOK;
    void* appId = nullptr;

    int count(AcRx::AppMsgCode msg) const {
        int n = 0;
        for (const auto& m : messages) n += m.first == msg ? 1 : 0;
        return n;
    }

    AcRx::AppRetCode receive(AcRx::AppMsgCode msg, void* id) {
        messages.emplace_back(msg, acDocManager->curDocument());
        switch (msg) {
        case AcRx::kInitAppMsg:
            appId = id;
            if (unlockOnInit) acrxDynamicLinker->unlockApplication(id);
            acrxDynamicLinker->registerAppMDIAware(id);
            return initAnswer;
        case AcRx::kLoadDwgMsg:
            for (const auto& [name, code] : functions) acedDefun(name.c_str(), code);
            return AcRx::kRetOK;
        case AcRx::kUnloadDwgMsg:
            if (undefineOnUnloadDwg) {
                for (const auto& [name, code] : functions) acedUndef(name.c_str(), code);
            }
            return AcRx::kRetOK;
        case AcRx::kInvkSubrMsg: {
            auto it = handlers.find(acedGetFunCode());
            if (it != handlers.end()) it->second();
            return invokeAnswer;
        }
        default:
            return AcRx::kRetOK;
        }
    }
};

template <int N>
TestModule& testModule() {
    static TestModule module;
    return module;
}

template <int N>
AcRx::AppRetCode testModuleEntry(AcRx::AppMsgCode msg, void* appId) {
    return testModule<N>().receive(msg, appId);
}

// Resets module N and loads it under name.
template <int N>
bool loadTestModule(const std::wstring& name, std::vector<std::pair<std::wstring, int>> functions) {
    testModule<N>() = TestModule();
    testModule<N>().functions = std::move(functions);
    return hostLoadModuleEntry(name, &testModuleEntry<N>);
}
