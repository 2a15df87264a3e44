// For the tests of the module's controls and dialogs: the module's resource pictures of
// the built install folder (support/res/partlist), made the current resources while an
// object of this class lives.
#pragma once

#include <cstdlib>
#include <string>

#include "mfc/gdi_objects.h"
#include "mfc/resource_handle.h"
#include "win/code_pages.h"

class PartlistTestResources {
public:
    PartlistTestResources() : m_override(Module()) {}

    // A module handle of the tests' own whose resource folder is the install's.
    static HINSTANCE Module() {
        static const HINSTANCE module = [] {
            auto handle = reinterpret_cast<HINSTANCE>(0x24B0);
            setBitmapResourceFolder(handle, Folder());
            return handle;
        }();
        return module;
    }
    // The module's resource folder of the built install folder.
    static std::wstring Folder() {
        const char* install = std::getenv("SUITE_INSTALL_DIR");
        return winUtf8ToWide(std::string(install ? install : "install") + "/support/res/partlist");
    }

private:
    CAcModuleResourceOverride m_override;
};
