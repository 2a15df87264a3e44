// -WBLOCK: writes objects as a drawing file in the stand-in's drawing format. The file
// name (".dwg" added when it has no extension; an existing file is replaced only after
// "Y"), then Enter for a new drawing from objects: the base point (the file's insertion
// base; the objects keep their coordinates) and the objects, which leave the drawing as
// the host's command takes them. "*" writes the whole drawing and
// a block name that block's entities. No objects: nothing is written.
#include <memory>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_edits.h"
#include "ads/commands/command_registry.h"
#include "db/db_database.h"
#include "db/files/drawing_file_io.h"
#include "win/file_system.h"
#include "win/path_parts.h"

namespace {

CommandResult written(CommandContext& ctx, AcDbDatabase* output, const std::wstring& path) {
    std::unique_ptr<AcDbDatabase> owned(output);
    // Without an output the drawing could not be copied; the problem says why.
    Acad::ErrorStatus es = Acad::eNullObjectPointer;
    if (output) {
        hostSetDrawingFileProblem(L"");
        es = output->saveAs(path.c_str(), false);
    }
    if (es != Acad::eOk) {
        ctx.error(L"\nCannot write " + path + L": " + hostDrawingFileFailure(es) + L".");
        return CommandResult::Failed;
    }
    return CommandResult::Ended;
}

CommandResult runWblock(CommandContext& ctx) {
    AcDbDatabase* db = ctx.database();
    CommandAnswer name = ctx.text(L"Enter name of output file: ");
    if (name.isCancel()) return CommandResult::Cancelled;
    if (name.isEnter() || name.text.empty()) return CommandResult::Ended;
    std::wstring path = name.text;
    if (!winExtensionIs(path, L"dwg") && !winExtensionIs(path, L"dxf")) path += L".dwg";
    if (winIsFile(path)) {
        const std::optional<bool> replace =
            ctx.yesNo(L"A drawing with this name already exists.\nDo you want to replace it? <N>: ", false);
        if (!replace) return CommandResult::Cancelled;
        if (!*replace) return CommandResult::Ended;
    }
    CommandAnswer source =
        ctx.text(L"Enter name of existing block or\n[= (block=output file)/* (whole drawing)] <define new drawing>: ");
    if (source.isCancel()) return CommandResult::Cancelled;
    AcDbDatabase* output = nullptr;
    if (source.kind == CommandAnswer::Kind::Text && source.text == L"*") {
        db->wblock(output);
        return written(ctx, output, path);
    }
    if (source.kind == CommandAnswer::Kind::Text && !source.text.empty()) {
        const AcDbObjectId block = findRecord(db, db->blockTableId(), source.text);
        if (block.isNull()) {
            ctx.error(L"\nBlock \"" + source.text + L"\" not found.");
            return CommandResult::Failed;
        }
        db->wblock(output, block);
        return written(ctx, output, path);
    }
    CommandAnswer base = ctx.point(L"Specify insertion base point: ");
    if (base.isCancel()) return CommandResult::Cancelled;
    const AcGePoint3d origin = base.kind == CommandAnswer::Kind::Point ? base.point : AcGePoint3d::kOrigin;
    auto selection = ctx.selectObjects();
    if (!selection) return CommandResult::Cancelled;
    if (selection->empty()) {
        ctx.message(L"\nNo objects selected: no file written.");
        return CommandResult::Ended;
    }
    AcDbObjectIdArray ids;
    for (const AcDbObjectId& id : *selection) ids.append(id);
    if (db->wblock(output, ids, origin) != Acad::eOk) {
        delete output;
        ctx.error(L"\nThe objects could not be written.");
        return CommandResult::Failed;
    }
    const CommandResult result = written(ctx, output, path);
    if (result == CommandResult::Ended) eraseEntities(*selection);
    return result;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"-WBLOCK", runWblock);
HOST_BUILT_IN_COMMAND(L"WBLOCK", runWblock);
