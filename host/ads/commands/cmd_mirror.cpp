// MIRROR: mirrored copies of the selected objects in the line through two points (a
// reflection in the vertical plane through the line); the sources are erased on "Y".
// With MIRRTEXT 0 texts stay readable.
#include <algorithm>

#include "ads/commands/command_edits.h"
#include "ads/commands/command_registry.h"
#include "ads/commands/mirrored_text.h"
#include "ads/sysvars.h"
#include "ge/matrix3d.h"
#include "ge/plane.h"

namespace {

CommandResult runMirror(CommandContext& ctx) {
    auto selection = ctx.selectObjects();
    if (!selection) return CommandResult::Cancelled;
    if (selection->empty()) return CommandResult::Ended;
    CommandAnswer p1 = ctx.point(L"Specify first point of mirror line: ");
    if (p1.kind != CommandAnswer::Kind::Point) return p1.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
    CommandAnswer p2 = ctx.point(L"Specify second point of mirror line: ", L"", &p1.point);
    if (p2.kind != CommandAnswer::Kind::Point) return p2.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
    // The line as seen in the plan: its Z is dropped.
    AcGeVector3d along = p2.point - p1.point;
    along.z = 0.0;
    if (along.length() < 1e-12) {
        ctx.error(L"\nThe mirror line needs two different points.");
        return CommandResult::Failed;
    }
    auto erase = ctx.yesNo(L"Erase source objects? [Yes/No] <No>: ", false);
    if (!erase) return CommandResult::Cancelled;
    const AcGeMatrix3d reflection =
        AcGeMatrix3d::mirroring(AcGePlane(p1.point, along.crossProduct(AcGeVector3d::kZAxis).normal()));
    const std::vector<AcDbObjectId> copies = copyEntities(ctx.database(), *selection);
    std::vector<AcDbObjectId> made;
    for (const AcDbObjectId& id : copies)
        if (!id.isNull()) made.push_back(id);
    const auto texts = hostGetVarInt(L"MIRRTEXT", 0) == 0 ? textsToKeepReadable(made) : std::vector<TextBeforeMirror>();
    std::vector<AcDbObjectId> left = transformEntities(made, reflection);
    eraseEntities(left);
    const std::vector<AcDbObjectId> unplaced = makeReadableAgain(texts, reflection);
    eraseEntities(unplaced);
    left.insert(left.end(), unplaced.begin(), unplaced.end());
    if (!left.empty()) ctx.error(leftAsTheyWereMessage(left.size()));
    if (!*erase) return CommandResult::Ended;
    // A source whose mirrored copy could not be made stays.
    std::vector<AcDbObjectId> sources;
    for (size_t i = 0; i < selection->size(); ++i)
        if (std::find(left.begin(), left.end(), copies[i]) == left.end()) sources.push_back((*selection)[i]);
    eraseEntities(sources);
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"MIRROR", runMirror);
