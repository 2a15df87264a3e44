// LINE: a chain of lines, one per answered point; Close joins the last point to the
// first, Undo takes the last line back; Enter ends. Lines drawn before a cancel stay.
#include <vector>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_registry.h"
#include "ads/sysvars.h"
#include "db/db_database.h"
#include "db/entities/line.h"

namespace {

void setLastPoint(const AcGePoint3d& p) {
    const double v[3] = {p.x, p.y, p.z};
    hostSetVarPoint(L"LASTPOINT", v);
}

void eraseEntity(AcDbObjectId id) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForWrite) != Acad::eOk) return;
    object->erase();
    object->close();
}

CommandResult runLine(CommandContext& ctx) {
    AcDbDatabase* db = ctx.database();
    CommandAnswer first = ctx.point(L"Specify first point: ");
    if (first.isCancel()) return CommandResult::Cancelled;
    if (first.kind != CommandAnswer::Kind::Point) return CommandResult::Ended;
    std::vector<AcGePoint3d> points{first.point};
    std::vector<AcDbObjectId> lines;
    setLastPoint(first.point);
    for (;;) {
        const bool canClose = lines.size() >= 2;
        CommandAnswer a = ctx.point(canClose ? L"Specify next point or [Close/Undo]: " : L"Specify next point or [Undo]: ",
                                    canClose ? L"Close Undo" : L"Undo", &points.back());
        if (a.isCancel()) return CommandResult::Cancelled;
        if (a.isEnter()) return CommandResult::Ended;
        if (a.isKeyword(L"Undo")) {
            if (lines.empty()) {
                ctx.error(L"\nAll segments already undone.");
                continue;
            }
            eraseEntity(lines.back());
            lines.pop_back();
            points.pop_back();
            continue;
        }
        const AcGePoint3d to = a.isKeyword(L"Close") ? points.front() : a.point;
        const AcDbObjectId id = appendToCurrentSpace(db, new AcDbLine(points.back(), to));
        if (id.isNull()) return CommandResult::Failed;
        lines.push_back(id);
        points.push_back(to);
        setLastPoint(to);
        if (a.isKeyword(L"Close")) return CommandResult::Ended;
    }
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"LINE", runLine);
