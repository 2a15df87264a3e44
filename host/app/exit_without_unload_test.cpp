// A program that loads the modules may end without unloading them, or unload them from an
// exit handler: either way it ends cleanly (under the sanitizers: without a use of what
// the host's statics or the thread's converters held).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ed/document.h"
#include "ed/host_windows.h"
#include "mfc/cwnd.h"
#include "rx/dynamic_linker.h"
#include "win/code_pages.h"

namespace {

std::wstring supportFolder() {
    const char* install = std::getenv("SUITE_INSTALL_DIR");
    return winUtf8ToWide(std::string(install ? install : "") + "/support");
}

void loadModules() {
    acDocManager->createDocument(L"Drawing1.dwg");
    if (hostLoadModulesInFolder(supportFolder()) == 0) std::_Exit(2);
    // Text of a code page, so the thread's converters are in use when the program ends,
    // and the host's windows, made after the exit handler below is registered.
    (void)winAnsiToWide("\xB2\xE2\xCA\xD4");
    (void)adsw_acadMainWnd();
}

TEST(ExitWithModulesLoaded, WithoutUnloadingThem) {
    ASSERT_NE(std::getenv("SUITE_INSTALL_DIR"), nullptr);
    // A fresh process: the host's statics made in this order, not inherited.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            loadModules();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ExitWithModulesLoaded, UnloadingThemInAnExitHandler) {
    ASSERT_NE(std::getenv("SUITE_INSTALL_DIR"), nullptr);
    // A fresh process: the host's statics made in this order, not inherited.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atexit([] {
                acDocManager->destroyAllDocuments();
                if (HWND main = hostMainWindowIfCreated()) DestroyWindow(main);
                hostUnloadAllModules();
            });
            loadModules();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
