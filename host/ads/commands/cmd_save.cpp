// SAVEAS and QSAVE as typed at the command line (no file dialog). SAVEAS asks for the
// file format (Enter: the default drawing format; DXF) and the name, and asks before it
// replaces an existing file; the drawing is written in the stand-in's drawing format, or
// as DXF when DXF was chosen or the name ends in ".dxf". The document then carries the
// new name (DWGNAME, DWGPREFIX) and DBMOD starts again from 0. QSAVE writes the drawing to
// its own file; a drawing without a file yet goes through SAVEAS's questions.
#include <optional>

#include "ads/commands/command_registry.h"
#include "db/db_database.h"
#include "db/files/drawing_file_io.h"
#include "ed/document.h"
#include "win/file_system.h"
#include "win/path_parts.h"

namespace {

// Writes the drawing; a failure is said with the file's name and the reason ("Cannot
// save D:\\x.dwg: No space left on device.").
bool writeDrawing(CommandContext& ctx, AcDbDatabase* db, const std::wstring& path, bool dxf) {
    hostSetDrawingFileProblem(L"");
    const Acad::ErrorStatus es = dxf ? db->dxfOut(path.c_str()) : db->saveAs(path.c_str(), false);
    if (es != Acad::eOk) {
        ctx.error(L"\nCannot save " + path + L": " + hostDrawingFileFailure(es) + L".");
        return false;
    }
    db->hostClearChanges();
    return true;
}

bool hasFolder(const std::wstring& file) { return file.find_first_of(L"\\/") != std::wstring::npos; }

CommandResult runSaveAs(CommandContext& ctx) {
    AcApDocument* doc = curDoc();
    AcDbDatabase* db = ctx.database();
    if (!doc || !db) return CommandResult::Failed;
    const CommandAnswer format = ctx.keyword(
        L"Current file format: AutoCAD 2018 Drawing\nEnter file format "
        L"[R14/2000/2004/2007/2010/2013/2018/Standards/DXF/Template] <2018>: ",
        L"R14 2000 2004 2007 2010 2013 2018 Standards DXF Template");
    if (format.isCancel()) return CommandResult::Cancelled;
    const bool dxfChosen = format.isKeyword(L"DXF");
    const CommandAnswer name = ctx.text(L"Save drawing as <" + std::wstring(doc->fileName()) + L">: ");
    if (name.isCancel()) return CommandResult::Cancelled;
    std::wstring path = name.isEnter() ? std::wstring(doc->fileName()) : name.text;
    if (!winExtensionIs(path, L"dwg") && !winExtensionIs(path, L"dxf")) path += dxfChosen ? L".dxf" : L".dwg";
    if (winIsFile(path)) {
        const std::optional<bool> replace =
            ctx.yesNo(L"A drawing with this name already exists.\nDo you want to replace it? <N>: ", false);
        if (!replace) return CommandResult::Cancelled;
        if (!*replace) return CommandResult::Ended;
    }
    if (!writeDrawing(ctx, db, path, dxfChosen || winExtensionIs(path, L"dxf"))) return CommandResult::Failed;
    doc->setFileName(path);
    return CommandResult::Ended;
}

CommandResult runQSave(CommandContext& ctx) {
    AcApDocument* doc = curDoc();
    AcDbDatabase* db = ctx.database();
    if (!doc || !db) return CommandResult::Failed;
    const std::wstring file = doc->fileName();
    if (!hasFolder(file)) return runSaveAs(ctx);
    if (!writeDrawing(ctx, db, file, winExtensionIs(file, L"dxf"))) return CommandResult::Failed;
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND_WITHOUT_UNDO_STEP(L"SAVEAS", runSaveAs);
HOST_BUILT_IN_COMMAND_WITHOUT_UNDO_STEP(L"QSAVE", runQSave);
