// ARRAY and -ARRAY (the classic command-line form; no associative arrays): copies of the
// selected objects, each made by deep clone as COPY makes them, in the order made.
// Rectangular: a grid of rows and columns (the originals are the lower-left cell). Rows and
// columns are whole numbers from 1 to 32767; the distance between rows is asked only for
// more than one row and the distance between columns only for more than one column. A point
// at the row-distance prompt starts a unit cell whose other corner gives both distances.
// Polar: copies turned about a centre; the angle to fill (counter-clockwise when positive,
// 360 on Enter) is shared out between the items, over n steps for a full circle and n - 1
// otherwise. Copies are rotated (the default) or only moved, by the path of the reference
// point of the last object selected.
#include <cmath>

#include "ads/commands/command_edits.h"
#include "ads/commands/command_registry.h"
#include "db/db_entity.h"
#include "ge/matrix3d.h"

namespace {

constexpr long kMostCells = 100000;

// A whole count from 1 to 32767; asked again when the answer is anything else.
std::optional<long> askCount(CommandContext& ctx, const std::wstring& prompt, bool& cancelled) {
    for (;;) {
        CommandAnswer a = ctx.number(prompt);
        if (a.isCancel()) {
            cancelled = true;
            return std::nullopt;
        }
        if (a.isEnter()) return 1;
        if (a.kind == CommandAnswer::Kind::Number && a.number == std::floor(a.number) && a.number >= 1 &&
            a.number <= 32767)
            return static_cast<long>(a.number);
        ctx.error(L"\nRequires an integer between 1 and 32767.");
    }
}

// Row and column distances; false when cancelled.
bool askDistances(CommandContext& ctx, long rows, long columns, double& rowDistance, double& columnDistance) {
    if (rows > 1) {
        const unsigned accepts = columns > 1 ? (kAcceptNumber | kAcceptPoint) : kAcceptNumber;
        CommandAnswer a = ctx.ask(L"Enter the distance between rows or specify unit cell (---): ", accepts);
        if (a.kind == CommandAnswer::Kind::Point) {
            CommandAnswer corner = ctx.point(L"Specify other corner: ", L"", &a.point);
            if (corner.kind != CommandAnswer::Kind::Point) return false;
            rowDistance = corner.point.y - a.point.y;
            columnDistance = corner.point.x - a.point.x;
            return true;
        }
        if (a.kind != CommandAnswer::Kind::Number) return false;
        rowDistance = a.number;
    }
    if (columns > 1) {
        CommandAnswer a = ctx.number(L"Specify the distance between columns (|||): ");
        if (a.kind != CommandAnswer::Kind::Number) return false;
        columnDistance = a.number;
    }
    return true;
}

// The point whose path a copy follows when it is not rotated: the first grip point of the
// object (a circle's centre, a line's start, a block reference's insertion point).
AcGePoint3d referencePointOf(const AcDbObjectId& id) {
    AcGePoint3d reference;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk || entity == nullptr) return reference;
    AcGePoint3dArray grips;
    AcDbIntArray modes, geomIds;
    if (entity->getGripPoints(grips, modes, geomIds) == Acad::eOk && grips.length() > 0) reference = grips[0];
    entity->close();
    return reference;
}

// Copies the transform would carry past the range of coordinates are not kept.
CommandResult copiesEnd(CommandContext& ctx, size_t left) {
    if (left > 0) ctx.error(L"\nSome objects could not be copied.");
    return CommandResult::Ended;
}

// Copies at equal angles about a centre; the originals are the first item.
CommandResult runPolarArray(CommandContext& ctx, const std::vector<AcDbObjectId>& selection) {
    CommandAnswer centre = ctx.point(L"Specify center point of array: ");
    if (centre.kind != CommandAnswer::Kind::Point) return CommandResult::Cancelled;
    long items = 0;
    for (;;) {
        CommandAnswer a = ctx.number(L"Enter the number of items in the array: ");
        if (a.kind != CommandAnswer::Kind::Number) return CommandResult::Cancelled;
        if (a.number == std::floor(a.number) && a.number >= 2 && a.number <= 32767) {
            items = static_cast<long>(a.number);
            break;
        }
        ctx.error(L"\nRequires an integer between 2 and 32767.");
    }
    double fill = 2.0 * M_PI;
    for (;;) {
        CommandAnswer a = ctx.angle(L"Specify the angle to fill (+=ccw, -=cw) <360>: ");
        if (a.isCancel()) return CommandResult::Cancelled;
        if (a.isEnter()) break;
        if (a.kind == CommandAnswer::Kind::Number && std::fabs(a.number) > 1e-12) {
            fill = a.number;
            break;
        }
        ctx.error(L"\nRequires a nonzero angle.");
    }
    CommandAnswer rotate = ctx.keyword(L"Rotate arrayed objects? [Yes/No] <Y>: ", L"Yes No");
    if (rotate.isCancel()) return CommandResult::Cancelled;
    const bool rotateCopies = !rotate.isKeyword(L"No");
    const bool fullCircle = std::fabs(std::fabs(fill) - 2.0 * M_PI) < 1e-9;
    const double step = fill / static_cast<double>(fullCircle ? items : items - 1);
    const AcGePoint3d reference = referencePointOf(selection.back());
    size_t left = 0;
    for (long item = 1; item < items; ++item) {
        const AcGeMatrix3d turn = AcGeMatrix3d::rotation(step * item, AcGeVector3d::kZAxis, centre.point);
        std::vector<AcDbObjectId> made;
        for (const AcDbObjectId& id : copyEntities(ctx.database(), selection))
            if (!id.isNull()) made.push_back(id);
        left += transformCopies(made, rotateCopies ? turn : AcGeMatrix3d::translation((turn * reference) - reference));
    }
    return copiesEnd(ctx, left);
}

CommandResult runArray(CommandContext& ctx) {
    auto selection = ctx.selectObjects();
    if (!selection) return CommandResult::Cancelled;
    if (selection->empty()) return CommandResult::Ended;
    CommandAnswer type = ctx.keyword(L"Enter the type of array [Rectangular/Polar] <R>: ", L"Rectangular Polar");
    if (type.isCancel()) return CommandResult::Cancelled;
    if (type.isKeyword(L"Polar")) return runPolarArray(ctx, *selection);
    bool cancelled = false;
    auto rows = askCount(ctx, L"Enter the number of rows (---) <1>: ", cancelled);
    if (!rows) return CommandResult::Cancelled;
    auto columns = askCount(ctx, L"Enter the number of columns (|||) <1>: ", cancelled);
    if (!columns) return CommandResult::Cancelled;
    if (*rows == 1 && *columns == 1) {
        ctx.error(L"\nOne-element array, nothing to do.");
        return CommandResult::Ended;
    }
    if (*rows * *columns > kMostCells) {
        ctx.error(L"\nArray too large.");
        return CommandResult::Failed;
    }
    double rowDistance = 0.0, columnDistance = 0.0;
    if (!askDistances(ctx, *rows, *columns, rowDistance, columnDistance)) return CommandResult::Cancelled;
    size_t left = 0;
    for (long row = 0; row < *rows; ++row) {
        for (long column = 0; column < *columns; ++column) {
            if (row == 0 && column == 0) continue;
            std::vector<AcDbObjectId> made;
            for (const AcDbObjectId& id : copyEntities(ctx.database(), *selection))
                if (!id.isNull()) made.push_back(id);
            left += transformCopies(made, AcGeMatrix3d::translation(
                                        AcGeVector3d(column * columnDistance, row * rowDistance, 0.0)));
        }
    }
    return copiesEnd(ctx, left);
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"ARRAY", runArray);
HOST_BUILT_IN_COMMAND(L"-ARRAY", runArray);
