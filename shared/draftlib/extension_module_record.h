// A module's place in the framework's resource chain as an extension module: each module
// keeps one record, joins the chain once when it starts and leaves it when it ends. The
// host stand-in has no library entry, so modules do this on their start message instead
// of at process attach.
#pragma once

#include <memory>

#include "mfc/extension_module.h"

struct ExtensionModuleRecord {
    AFX_EXTENSION_MODULE module;
    std::unique_ptr<CDynLinkLibrary> library;
};

// The record of the module this library is linked into (each module has its own copy of
// the library, so its own record). Never destroyed: a program may unload the module from
// an exit handler, after the module's statics are gone.
ExtensionModuleRecord& ThisModulesRecord();

// The instance handle of the loaded file that holds the address (a module's own code).
HINSTANCE InstanceHoldingAddress(const void* address);
// Initialises the module as an extension module, adds it to the resource chain and starts
// the host's UI library support; a second call does nothing.
void JoinResourceChain(ExtensionModuleRecord& record, HINSTANCE instance);
// Takes the module out of the resource chain.
void LeaveResourceChain(ExtensionModuleRecord& record);
