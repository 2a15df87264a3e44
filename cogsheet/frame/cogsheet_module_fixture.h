// The fixture of the gear-table module's tests through the real loader: a private
// install copy whose support folder's modules are loaded into the test process, a fresh
// drawing, and helpers to read the recorded UNDO runs and the context menu.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "app/install_copy_fixture.h"
#include "ed/context_menu.h"

class CogsheetModuleTest : public InstallCopyModuleTest {
protected:
    // The items the module shows in the default context menu.
    static std::vector<ContextMenuItem> ModuleMenuItems() {
        std::vector<ContextMenuItem> items;
        for (const ContextMenuItem& item : hostBuildContextMenu())
            if (item.group == L"ZRV扩展") items.push_back(item);
        return items;
    }
};
