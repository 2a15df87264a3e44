// The parts-list module as a framework extension module: its instance handle (the
// module whose resources its dialogs, icons and menus are), its start-up into the
// framework's resource chain and its end, and the resource handle its dialogs make
// current on the host's document manager.
#pragma once

#include "base/platform_types.h"

// The module's instance handle: the loaded partlist file (or the program that links the
// module's library).
HINSTANCE PartlistInstance();

// The extension-module start: keeps the instance handle, initialises the module as an
// extension module, adds it to the framework's resource chain and starts the host's UI
// library support. The host stand-in has no library entry, so the module runs this when
// it starts (kInitAppMsg) instead of at process attach; a second call does nothing.
void StartPartlistExtensionModule();
// The extension-module end: takes the module out of the resource chain.
void EndPartlistExtensionModule();

// Makes the module's instance handle the current resource handle on the host's document
// manager (before a dialog of the module is created).
void PushPartlistResourceHandle();
// Pops it again: the clean-up that runs on every way out of a command that showed one of
// the module's dialogs.
void PopResourceHandle();

// Pushes the module's resource handle for a scope and pops it on every way out of it,
// an exception included.
class PartlistResourceScope {
public:
    PartlistResourceScope() { PushPartlistResourceHandle(); }
    ~PartlistResourceScope() { PopResourceHandle(); }
    PartlistResourceScope(const PartlistResourceScope&) = delete;
    PartlistResourceScope& operator=(const PartlistResourceScope&) = delete;
};
