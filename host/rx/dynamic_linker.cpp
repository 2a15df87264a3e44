// The dynamic linker: the loaded modules, their messages, and the document hooks that
// tell them about drawings opened and closed.
#include "rx/dynamic_linker.h"

#include <dlfcn.h>

#include <cstdlib>
#include <list>

#include "ads/find_file.h"
#include "ads/lisp_function_table.h"
#include "db/db_object.h"
#include "db/db_stub.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "rx/module_files.h"
#include "win/case_fold.h"
#include "win/last_error.h"
#include "win/modules.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcRxDynamicLinker, AcRxObject)

// The linker is an entry of the system registry from its start.
static const bool dynamicLinkerRegistered = acrxAddBuiltInClass([] {
    AcRxDynamicLinker::rxInit();
    acrxDynamicLinkerPtr();
});

namespace {

struct LoadedApp {
    std::wstring name;  // file name, as listed by acedArxLoaded
    std::wstring path;  // full path, or "" for an entry linked into the program
    HMODULE handle = nullptr;  // null for an entry linked into the program
    AcRxEntryPointFunction entryPoint = nullptr;
    bool locked = true;
    bool mdiAware = false;
};

struct LinkerState {
    std::list<LoadedApp> apps;  // load order; a list keeps app ids stable
    std::vector<void*> runningApps;
    std::wstring moduleFolder;
    bool moduleFolderSet = false;
    int documentHooks = 0;
};

// Never destroyed: modules may be unloaded from an exit handler, after the statics made
// later than that handler are gone.
LinkerState& linker() {
    static auto* state = new LinkerState;
    return *state;
}

LoadedApp* findApp(void* appId) {
    for (auto& app : linker().apps) {
        if (&app == appId) return &app;
    }
    return nullptr;
}

LoadedApp* findAppByName(const ACHAR* fileName) {
    if (!fileName || !*fileName) return nullptr;
    std::wstring wanted = moduleBaseName(fileName);
    for (auto& app : linker().apps) {
        if (winEqualNoCase(app.name, wanted) || winEqualNoCase(app.path, fileName)) return &app;
        auto dot = app.name.rfind(L'.');
        if (dot != std::wstring::npos && winEqualNoCase(app.name.substr(0, dot), wanted)) return &app;
    }
    return nullptr;
}

AcRx::AppRetCode send(LoadedApp& app, AcRx::AppMsgCode msg) {
    struct Running {
        explicit Running(void* id) { linker().runningApps.push_back(id); }
        ~Running() { linker().runningApps.pop_back(); }
    } running(&app);
    return app.entryPoint(msg, &app);
}

// Runs fn with each open document made current in turn, then restores the current one.
template <class Fn>
void forEachDocument(Fn fn) {
    AcApDocManager* docs = acDocManager;
    AcApDocument* previous = docs->curDocument();
    std::vector<AcApDocument*> open;
    for (int i = 0; i < docs->documentCount(); ++i) open.push_back(docs->documentAt(i));
    for (AcApDocument* doc : open) {
        docs->setCurDocument(doc);
        fn(doc);
    }
    docs->setCurDocument(previous);
}

void ensureDocumentHooks() {
    if (linker().documentHooks) return;
    DocumentLifecycleHooks hooks;
    hooks.created = [](AcApDocument*) {
        std::vector<LoadedApp*> apps;
        for (auto& app : linker().apps) apps.push_back(&app);
        for (LoadedApp* app : apps) {
            if (findApp(app)) send(*app, AcRx::kLoadDwgMsg);
        }
    };
    hooks.toBeDestroyed = [](AcApDocument*) {
        std::vector<LoadedApp*> apps;
        for (auto it = linker().apps.rbegin(); it != linker().apps.rend(); ++it) apps.push_back(&*it);
        for (LoadedApp* app : apps) {
            if (findApp(app)) send(*app, AcRx::kUnloadDwgMsg);
        }
    };
    linker().documentHooks = acDocManager->addLifecycleHooks(hooks);
}

void report(bool printit, const std::wstring& text) {
    if (printit) currentTranscript().append(text);
}

// Starts a module that is already in the list: kInitAppMsg, then kLoadDwgMsg for every
// open document. A module that refuses to start is taken out again.
bool startApp(LoadedApp& app, bool printit) {
    ensureDocumentHooks();
    if (send(app, AcRx::kInitAppMsg) != AcRx::kRetOK) {
        report(printit, L"\n" + app.name + L": the module did not start.");
        hostForgetDefunsOfApp(&app);
        if (app.handle) FreeLibrary(app.handle);
        linker().apps.remove_if([&](const LoadedApp& a) { return &a == &app; });
        return false;
    }
    forEachDocument([&](AcApDocument*) { send(app, AcRx::kLoadDwgMsg); });
    return true;
}

// Whether an object whose class's code lies in the module (its virtual table is in the
// module's image) is resident in a database: once the module is gone, every call on
// such an object, down to its deletion, would jump into unmapped code.
bool hasResidentObjects(const LoadedApp& app) {
    Dl_info module;
    if (!app.handle || !dladdr(reinterpret_cast<void*>(app.entryPoint), &module)) return false;
    return AcDbStub::anyResidentObject([&](const AcDbObject* object) {
        Dl_info info;
        void* table = *reinterpret_cast<void* const*>(object);
        return dladdr(table, &info) && info.dli_fbase == module.dli_fbase;
    });
}

void stopApp(LoadedApp& app) {
    forEachDocument([&](AcApDocument*) { send(app, AcRx::kUnloadDwgMsg); });
    send(app, AcRx::kUnloadAppMsg);
    // Functions the module left defined would call into a module that is gone.
    hostForgetDefunsOfApp(&app);
    HMODULE handle = app.handle;
    linker().apps.remove_if([&](const LoadedApp& a) { return &a == &app; });
    if (handle) FreeLibrary(handle);
}

bool loadFile(const std::wstring& path, bool printit) {
    std::wstring name = moduleBaseName(path);
    HMODULE handle = LoadLibraryW(path.c_str());
    if (!handle) {
        report(printit, L"\nCannot load " + path + L" (error " + std::to_wstring(GetLastError()) + L").");
        return false;
    }
    auto entry = reinterpret_cast<AcRxEntryPointFunction>(GetProcAddress(handle, "acrxEntryPoint"));
    auto version = reinterpret_cast<AcRxApiVersionFunction>(GetProcAddress(handle, "acrxGetApiVersion"));
    if (!entry || !version || version() != ACRX_API_VERSION) {
        report(printit, L"\n" + name + L" is not a module of this host (entry point or interface version missing).");
        FreeLibrary(handle);
        return false;
    }
    LoadedApp app;
    app.name = name;
    app.path = path;
    app.handle = handle;
    app.entryPoint = entry;
    linker().apps.push_back(app);
    return startApp(linker().apps.back(), printit);
}

}  // namespace

AcRxDynamicLinker* acrxDynamicLinkerPtr() {
    AcRxDictionary* registry = acrxSysRegistry();
    auto* dl = static_cast<AcRxDynamicLinker*>(registry->at(ACRX_DYNAMIC_LINKER));
    if (!dl) {
        dl = new AcRxDynamicLinker();
        registry->atPut(ACRX_DYNAMIC_LINKER, dl);
    }
    return dl;
}

bool AcRxDynamicLinker::loadModule(const ACHAR* fileName, bool printit, bool) {
    if (!fileName || !*fileName) return false;
    std::wstring path = resolveModuleFile(fileName, hostModuleFolder());
    if (path.empty()) {
        // Then the host's search path, as for any file the host looks for.
        std::wstring found = hostFindFile(withModuleExtension(fileName));
        if (!found.empty()) path = resolveModuleFile(found, L"");
    }
    if (path.empty()) {
        report(printit, std::wstring(L"\nModule not found: ") + fileName);
        return false;
    }
    if (findAppByName(path.c_str()) || findAppByName(moduleBaseName(path).c_str())) return true;
    return loadFile(path, printit);
}

bool AcRxDynamicLinker::unloadModule(const ACHAR* fileName, bool printit, bool) {
    LoadedApp* app = findAppByName(fileName);
    if (!app) {
        report(printit, std::wstring(L"\nModule not loaded: ") + (fileName ? fileName : L""));
        return false;
    }
    if (app->locked) {
        report(printit, L"\n" + app->name + L" is locked and cannot be unloaded.");
        return false;
    }
    // Its code is still running further up the call (it asked to unload itself, or a
    // function it called did): unloading now would pull that code away.
    for (void* running : linker().runningApps) {
        if (running == app) {
            report(printit, L"\n" + app->name + L" is running and cannot be unloaded now.");
            return false;
        }
    }
    if (hasResidentObjects(*app)) {
        report(printit, L"\n" + app->name + L" cannot be unloaded: objects of its classes are in open drawings.");
        return false;
    }
    stopApp(*app);
    return true;
}

bool AcRxDynamicLinker::isModuleLoaded(const ACHAR* fileName) const { return findAppByName(fileName) != nullptr; }

bool AcRxDynamicLinker::unlockApplication(void* appId) const {
    LoadedApp* app = findApp(appId);
    if (!app) return false;
    app->locked = false;
    return true;
}

bool AcRxDynamicLinker::lockApplication(void* appId) const {
    LoadedApp* app = findApp(appId);
    if (!app) return false;
    app->locked = true;
    return true;
}

bool AcRxDynamicLinker::isApplicationLocked(const ACHAR* fileName) const {
    LoadedApp* app = findAppByName(fileName);
    return app && app->locked;
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId) const {
    LoadedApp* app = findApp(appId);
    if (!app) return false;
    app->mdiAware = true;
    return true;
}

bool AcRxDynamicLinker::registerAppNotMDIAware(void* appId) const {
    LoadedApp* app = findApp(appId);
    if (!app) return false;
    app->mdiAware = false;
    return true;
}

bool AcRxDynamicLinker::isAppMDIAware(const ACHAR* fileName) const {
    LoadedApp* app = findAppByName(fileName);
    return app && app->mdiAware;
}

int acedArxLoad(const ACHAR* app) { return acrxDynamicLinker->loadModule(app, true) ? RTNORM : RTERROR; }

int acedArxUnload(const ACHAR* app) { return acrxDynamicLinker->unloadModule(app, true) ? RTNORM : RTERROR; }

resbuf* acedArxLoaded() {
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (const auto& app : linker().apps) {
        resbuf* item = acutNewRb(RTSTR);
        item->resval.rstring = acutNewString(app.name.c_str());
        *tail = item;
        tail = &item->rbnext;
    }
    return head;
}

void hostSetModuleFolder(const std::wstring& folder) {
    linker().moduleFolder = folder;
    linker().moduleFolderSet = true;
}

std::wstring hostModuleFolder() {
    if (linker().moduleFolderSet) return linker().moduleFolder;
    const char* install = std::getenv("SUITE_INSTALL_DIR");
    if (!install || !*install) return {};
    std::string folder = std::string(install) + "/support";
    return std::wstring(folder.begin(), folder.end());
}

int hostLoadModulesInFolder(const std::wstring& folder) {
    int loaded = 0;
    for (const auto& path : orderModulesForLoading(listModuleFiles(folder))) {
        if (acrxDynamicLinker->loadModule(path.c_str(), true)) ++loaded;
    }
    return loaded;
}

bool hostLoadModuleEntry(const std::wstring& name, AcRxEntryPointFunction entryPoint) {
    if (name.empty() || !entryPoint) return false;
    if (findAppByName(name.c_str())) return true;
    LoadedApp app;
    app.name = name;
    app.entryPoint = entryPoint;
    linker().apps.push_back(app);
    return startApp(linker().apps.back(), true);
}

void hostUnloadAllModules() {
    while (!linker().apps.empty()) stopApp(linker().apps.back());
}

std::vector<std::wstring> hostLoadedModuleNames() {
    std::vector<std::wstring> names;
    for (const auto& app : linker().apps) names.push_back(app.name);
    return names;
}

void* hostCurrentAppId() { return linker().runningApps.empty() ? nullptr : linker().runningApps.back(); }

bool hostIsAppLoaded(void* appId) { return findApp(appId) != nullptr; }

AcRx::AppRetCode hostSendAppMessage(void* appId, AcRx::AppMsgCode msg) {
    LoadedApp* app = findApp(appId);
    if (!app) return AcRx::kRetError;
    return send(*app, msg);
}
