// Row moves held back during a balloon's erase upkeep (see held_row_moves.h).
#include "annocore/entity/held_row_moves.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "annocore/entity/annotation_index.h"
#include "annocore/entity/dim_entity.h"

namespace {

// The shared record of one hold period: how deep the holds are nested, the noted moves, and for
// each row the place of its latest one.
struct HeldMoves {
    int holds = 0;
    // The moves in the order they were noted; a made one is marked, not removed.
    struct Move {
        AcDbObjectId row;
        AcGePoint3d insertion;
        bool made;
    };
    std::vector<Move> moves;
    // Kept as an index into moves, not a pointer, since push_back may reallocate the vector.
    std::unordered_map<AcDbObjectId, size_t> byRow;
};

HeldMoves& Held() {
    static HeldMoves held;
    return held;
}

// Null when the row has no move or its move was already made. The pointer lasts only until the
// next move is noted.
HeldMoves::Move* MoveOf(AcDbObjectId row) {
    HeldMoves& held = Held();
    const auto found = held.byRow.find(row);
    if (found == held.byRow.end()) return nullptr;
    HeldMoves::Move& move = held.moves[found->second];
    return move.made ? nullptr : &move;
}

}  // namespace

HoldRowMoves::HoldRowMoves() { ++Held().holds; }

HoldRowMoves::~HoldRowMoves() {
    // Holds nest by count, so only the outermost one's end reaches 0 and makes the moves.
    if (--Held().holds == 0) MakeHeldRowMoves();
}

bool RowMovesHeld() { return Held().holds > 0; }

void HoldRowMove(AcDbObjectId row, const AcGePoint3d& insertion) {
    HeldMoves& held = Held();
    // The index stored is the one push_back below will fill. A row noted at 0 and again when three
    // moves are listed has entry 0 marked made and its index set to 3, so it is moved once, in its
    // later turn.
    const auto [noted, first] = held.byRow.try_emplace(row, held.moves.size());
    if (!first) {
        held.moves[noted->second].made = true;
        noted->second = held.moves.size();
    }
    held.moves.push_back({row, insertion, false});
}

AcGePoint3d HeldRowPosition(const CZRVDimEntity& row) {
    const HeldMoves::Move* move = Held().moves.empty() ? nullptr : MoveOf(row.objectId());
    return move ? move->insertion : row.GetPosition();
}

void MakeHeldRowMove(CZRVDimEntity& row) {
    AcGePoint3d insertion;
    if (TakeHeldRowMove(row, insertion)) row.SetTableRowPoints(insertion);
}

bool TakeHeldRowMove(const CZRVDimEntity& row, AcGePoint3d& insertion) {
    if (Held().moves.empty()) return false;
    HeldMoves::Move* move = MoveOf(row.objectId());
    if (!move) return false;
    move->made = true;
    insertion = move->insertion;
    return true;
}

void MakeHeldRowMoves() {
    HeldMoves& held = Held();
    std::vector<HeldMoves::Move> moves;
    // The list is emptied before any row is opened, so a move noted while these are being made
    // goes into a fresh list and cannot upset this loop.
    moves.swap(held.moves);
    held.byRow.clear();
    for (const HeldMoves::Move& move : moves) {
        if (move.made) continue;
        CZRVDimEntity* row = nullptr;
        // A row that cannot be opened, such as an erased one, is passed over, and its move is gone
        // with the swapped list.
        if (acdbOpenObject(row, move.row, AcDb::kForWrite) != Acad::eOk) continue;
        // Read before the points change, as the index is told the stamp the row had before the
        // move.
        const uint64_t before = row->hostStateStamp();
        row->SetTableRowPoints(move.insertion);
        row->close();
        TellAnnotationIndex(move.row, before, false);
    }
}
