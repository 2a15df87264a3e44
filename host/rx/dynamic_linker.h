// The dynamic linker: loads plug-in modules (shared objects named *.arx), talks to them
// through their exported acrxEntryPoint, and sends them the application and drawing
// messages: kInitAppMsg on load, kLoadDwgMsg for each open document and for each
// document created later, kUnloadDwgMsg when a document goes and on unload, then
// kUnloadAppMsg. The app id handed to a module with its messages identifies it in
// unlockApplication, registerAppMDIAware and the like.
#pragma once

#include <string>
#include <vector>

#include "ads/resbuf.h"
#include "rx/rx_dictionary.h"

#define ACRX_EXPORT extern "C" __attribute__((visibility("default")))
// The interface version modules report from acrxGetApiVersion; a module reporting
// another one is not loaded.
#define ACRX_API_VERSION 24

// The exports every module has:
//   ACRX_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
//   ACRX_EXPORT int acrxGetApiVersion();
using AcRxEntryPointFunction = AcRx::AppRetCode (*)(AcRx::AppMsgCode msg, void* appId);
using AcRxApiVersionFunction = int (*)();

class HOST_API AcRxDynamicLinker : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcRxDynamicLinker);

    // Loads a module by path or by name (a bare name is searched for in the module
    // folder, then on the host's search path; ".arx" is added when the name has no
    // extension). Loading a loaded module succeeds and changes nothing. printit puts
    // failures on the transcript.
    bool loadModule(const ACHAR* fileName, bool printit, bool asCmd = false);
    // Unloads a loaded module that has unlocked itself, is not running (a module cannot
    // unload itself from inside one of its own calls) and has no object of its classes
    // resident in a drawing (those objects would be left without their code).
    bool unloadModule(const ACHAR* fileName, bool printit, bool asCmd = false);
    bool isModuleLoaded(const ACHAR* fileName) const;

    // Modules are locked (cannot be unloaded) until they unlock themselves.
    bool unlockApplication(void* appId) const;
    bool lockApplication(void* appId) const;
    bool isApplicationLocked(const ACHAR* fileName) const;
    // Whether the module works with several open documents.
    bool registerAppMDIAware(void* appId) const;
    bool registerAppNotMDIAware(void* appId) const;
    bool isAppMDIAware(const ACHAR* fileName) const;
};

HOST_API AcRxDynamicLinker* acrxDynamicLinkerPtr();
#define acrxDynamicLinker acrxDynamicLinkerPtr()

// Loads, unloads and lists modules as the C interface does: RTNORM or RTERROR; the list
// holds one RTSTR item per loaded module (its file name), released by the caller.
HOST_API int acedArxLoad(const ACHAR* app);
HOST_API int acedArxUnload(const ACHAR* app);
HOST_API resbuf* acedArxLoaded();

// Host side.
// The folder searched for modules loaded by bare name: by default the support folder of
// $SUITE_INSTALL_DIR.
HOST_API void hostSetModuleFolder(const std::wstring& folder);
HOST_API std::wstring hostModuleFolder();
// Loads every *.arx of the folder: the suite's LISP-tool module first, then the
// annotation module, then the parts-list module, then the others in name order
// (rx/module_files.h); returns how many loaded.
HOST_API int hostLoadModulesInFolder(const std::wstring& folder);
// Takes in a module whose entry point is linked into the program (tests): it gets the
// same messages as a loaded file and is listed under name.
HOST_API bool hostLoadModuleEntry(const std::wstring& name, AcRxEntryPointFunction entryPoint);
// Unloads every module, locked or not, last loaded first (host shut-down).
HOST_API void hostUnloadAllModules();
HOST_API std::vector<std::wstring> hostLoadedModuleNames();
// The module whose entry point runs now (innermost), or null.
HOST_API void* hostCurrentAppId();
HOST_API bool hostIsAppLoaded(void* appId);
// Sends one message to a module; kRetError when the module is not loaded.
HOST_API AcRx::AppRetCode hostSendAppMessage(void* appId, AcRx::AppMsgCode msg);
