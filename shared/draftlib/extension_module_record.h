// A module's place in the framework's resource chain as an extension module: each module
// keeps one record, joins the chain once when it starts and leaves it when it ends. The
// host stand-in has no library entry, so modules do this on their start message instead
// of at process attach.
#pragma once

#include <type_traits>

#include "mfc/extension_module.h"

// Trivially destructible, so that a module's record is never destroyed at exit before the
// module is unloaded (a program may unload it from an exit handler); the library object is
// made when the module joins the chain and deleted when it leaves.
struct ExtensionModuleRecord {
    AFX_EXTENSION_MODULE module;
    CDynLinkLibrary* library = nullptr;
};
static_assert(std::is_trivially_destructible_v<ExtensionModuleRecord>);

// The record of the module this library is linked into (each module has its own copy of
// the library, so its own record).
ExtensionModuleRecord& ThisModulesRecord();

// The instance handle of the loaded file that holds the address (a module's own code).
HINSTANCE InstanceHoldingAddress(const void* address);
// Initialises the module as an extension module, adds it to the resource chain and starts
// the host's UI library support; a second call does nothing.
void JoinResourceChain(ExtensionModuleRecord& record, HINSTANCE instance);
// Takes the module out of the resource chain.
void LeaveResourceChain(ExtensionModuleRecord& record);
