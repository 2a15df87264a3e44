// The parts-list module as an extension module: in the framework's resource chain while
// it is loaded, and its resource handle current for a dialog's scope and popped again on
// every way out of it.
#include "partlist/frame/partlist_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "ed/doc_services.h"
#include "mfc/extension_module.h"
#include "mfc/resource_handle.h"
#include "partlist/frame/partlist_test_fixture.h"
#include "win/modules.h"

namespace {

using PartlistModuleTest = PartlistTest;

bool InChain(HMODULE module) {
    const std::vector<HMODULE> chain = afxResourceChain();
    return std::find(chain.begin(), chain.end(), module) != chain.end();
}

TEST_F(PartlistModuleTest, TheLoadedModuleIsInTheResourceChainUntilItUnloads) {
    const HMODULE module = GetModuleHandleW(L"partlist.arx");
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(InChain(module));
    ASSERT_EQ(acedArxUnload(L"partlist.arx"), RTNORM);
    EXPECT_FALSE(InChain(module));
}

TEST_F(PartlistModuleTest, TheResourceHandleIsBackOnEveryWayOutOfADialogScope) {
    const HINSTANCE before = AfxGetResourceHandle();
    const int depth = hostResourceHandleDepth();
    {
        PartlistResourceScope scope;
        EXPECT_EQ(AfxGetResourceHandle(), PartlistInstance());
        EXPECT_EQ(hostResourceHandleDepth(), depth + 1);
    }
    EXPECT_EQ(AfxGetResourceHandle(), before);
    try {
        PartlistResourceScope scope;
        throw std::runtime_error("a dialog failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(AfxGetResourceHandle(), before);
    EXPECT_EQ(hostResourceHandleDepth(), depth);
}

}  // namespace
