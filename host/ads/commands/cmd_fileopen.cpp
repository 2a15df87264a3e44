// FILEOPEN, OPEN and NEW as typed at the command line (no file dialog). In single-document mode
// (SDI 1) the current document's drawing is replaced: when it has unsaved changes (DBMOD
// other than 0 and 32) the user is asked whether to save them first; the modules hear
// the old drawing unload and the new one load, and the command that sent FILEOPEN goes on
// in the new drawing. OPEN asks instead whether to discard the unsaved changes: "Y" goes
// on without saving, any other answer keeps the drawing. With SDI 0 the drawing opens in a new document, which becomes
// current. Neither command is a step of the undo history: the history goes with the
// drawing.
#include <optional>

#include "ads/commands/command_registry.h"
#include "ads/sysvars.h"
#include "db/db_database.h"
#include "db/files/drawing_file_io.h"
#include "ed/document.h"
#include "win/file_system.h"
#include "win/path_parts.h"

namespace {

bool singleDocumentMode() { return hostGetVarInt(L"SDI") == 1; }

// Asks about unsaved changes of the current drawing; false when cancelled. A drawing that
// has never been saved (a bare name, no folder) cannot be saved from here and is said so.
bool settleUnsavedChanges(CommandContext& ctx) {
    const int dbmod = hostGetVarInt(L"DBMOD");
    if (dbmod == 0 || dbmod == 32) return true;
    AcApDocument* doc = curDoc();
    const std::optional<bool> save = ctx.yesNo(L"Save changes to " + std::wstring(doc->docTitle()) + L"? [Yes/No] <Yes>: ", true);
    if (!save) return false;
    if (!*save) return true;
    const std::wstring file = doc->fileName();
    if (file.find_first_of(L"\\/") == std::wstring::npos) {
        ctx.error(L"\n" + file + L" has no file yet and is not saved.");
        return true;
    }
    hostSetDrawingFileProblem(L"");
    if (const Acad::ErrorStatus es = doc->database()->saveAs(file.c_str()); es != Acad::eOk)
        ctx.error(L"\nCannot save " + file + L": " + hostDrawingFileFailure(es) + L".");
    return true;
}

// The drawing of a file, or null.
AcDbDatabase* readDrawing(const std::wstring& path) {
    auto* db = new AcDbDatabase(false);
    const Acad::ErrorStatus es = winExtensionIs(path, L"dxf") ? db->dxfIn(path.c_str()) : db->readDwgFile(path.c_str());
    if (es != Acad::eOk && es != Acad::eDxfPartiallyRead) {
        delete db;
        return nullptr;
    }
    db->hostClearChanges();
    return db;
}

// The drawing becomes the current document's (SDI) or a new document's.
void showDrawing(AcDbDatabase* db, const std::wstring& fileName) {
    if (singleDocumentMode()) {
        acDocManager->hostReplaceDrawing(curDoc(), db, fileName);
        return;
    }
    AcApDocument* doc = acDocManager->createDocument(fileName);
    AcDbDatabase* fresh = doc->database();
    doc->setDatabase(db);
    delete fresh;
}

// OPEN's question: true when the drawing has no unsaved changes or they may go.
bool discardUnsavedChanges(CommandContext& ctx) {
    const int dbmod = hostGetVarInt(L"DBMOD");
    if (dbmod == 0 || dbmod == 32) return true;
    const std::optional<bool> discard = ctx.yesNo(L"Really want to discard all changes to drawing? <N>: ", false);
    return discard && *discard;
}

CommandResult openNamedDrawing(CommandContext& ctx) {
    const CommandAnswer answer = ctx.text(L"Enter name of drawing to open: ");
    if (answer.isCancel()) return CommandResult::Cancelled;
    std::wstring path = answer.text;
    if (!winIsFile(path) && winIsFile(path + L".dwg")) path += L".dwg";
    if (path.empty() || !winIsFile(path)) {
        ctx.error(L"\nCannot find the specified drawing file " + path + L".");
        return CommandResult::Failed;
    }
    AcDbDatabase* db = readDrawing(path);
    if (!db) {
        ctx.error(L"\nCannot open " + path + L".");
        return CommandResult::Failed;
    }
    showDrawing(db, path);
    ctx.message(L"\nOpened " + path + L".");
    return CommandResult::Ended;
}

CommandResult runFileOpen(CommandContext& ctx) {
    if (singleDocumentMode() && !settleUnsavedChanges(ctx)) return CommandResult::Cancelled;
    return openNamedDrawing(ctx);
}

CommandResult runOpen(CommandContext& ctx) {
    if (singleDocumentMode() && !discardUnsavedChanges(ctx)) return CommandResult::Ended;
    return openNamedDrawing(ctx);
}

// The next unused name Drawing<n>.dwg.
std::wstring newDrawingName() {
    static int counter = 1;
    return L"Drawing" + std::to_wstring(++counter) + L".dwg";
}

CommandResult runNew(CommandContext& ctx) {
    if (singleDocumentMode() && !settleUnsavedChanges(ctx)) return CommandResult::Cancelled;
    const CommandAnswer answer = ctx.text(L"Enter template file name or [. (for none)] <acadiso.dwt>: ");
    if (answer.isCancel()) return CommandResult::Cancelled;
    AcDbDatabase* db = nullptr;
    const std::wstring tmpl = answer.isEnter() ? std::wstring() : answer.text;
    if (!tmpl.empty() && tmpl != L"." && winIsFile(tmpl)) {
        db = readDrawing(tmpl);
    }
    if (!db) {
        db = new AcDbDatabase(true);
        db->hostClearChanges();
    }
    showDrawing(db, newDrawingName());
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND_WITHOUT_UNDO_STEP(L"FILEOPEN", runFileOpen);
HOST_BUILT_IN_COMMAND_WITHOUT_UNDO_STEP(L"OPEN", runOpen);
HOST_BUILT_IN_COMMAND_WITHOUT_UNDO_STEP(L"NEW", runNew);
