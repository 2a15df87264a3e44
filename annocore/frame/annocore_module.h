// The annotation module's own part of module start and end, and the state it keeps while
// it runs: the editor reactor (none while switched off) and whether the double-click
// setting asked for the host classes' extensions at start.
#pragma once

class CEditorReactor;
class defaultContext;

struct AnnotationModuleState {
    CEditorReactor* reactor = nullptr;
    bool hostClassDoubleClickInstalled = false;
    defaultContext* defaultMenu = nullptr;  // never installed by module start
};

// The one state of the loaded module.
AnnotationModuleState& AnnotationModule();

// Module start after the host's own handling: registers the classes, attaches the
// double-click extensions (reading the double-click setting) and creates the editor
// reactor with its command-start settings loaded.
void InitAnnotationModule();
// Module end: removes the double-click extensions, then deletes the editor reactor when
// there is one.
void ShutdownAnnotationModule();
// Removes and deletes the default context menu when one is installed (module start never
// installs it).
void RemoveDefaultContextMenu();
