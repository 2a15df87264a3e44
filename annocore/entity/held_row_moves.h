// Row moves held back while a balloon's erase upkeep runs. Closing the gap its erased
// row left moves the rows above it, and closing up its numbers then renumbers most of
// the same rows: each would be opened for write twice in the one step. While a
// `HoldRowMoves` lives, the gap closing only notes where each row goes; the renumbering
// moves a noted row in the same open that renumbers it, and the rest are moved when the
// hold ends, in the order the gap closing gave them. What reads the rows' places in
// between asks for the noted place (HeldRowPosition), or has the moves made first
// (MakeHeldRowMoves): the drawing ends exactly as with every move made at once.
#pragma once

#include "db/db.h"
#include "ge/point3d.h"

class CZRVDimEntity;

// Holds the moves while it lives (a hold inside another adds nothing); its end makes
// what is still held.
class HoldRowMoves {
public:
    HoldRowMoves();
    ~HoldRowMoves();
    HoldRowMoves(const HoldRowMoves&) = delete;
    HoldRowMoves& operator=(const HoldRowMoves&) = delete;
};

// True while a hold lives: the gap closing notes its moves instead of making them.
bool RowMovesHeld();
// Notes that the row goes to the insertion point (a later note of the row replaces it).
void HoldRowMove(AcDbObjectId row, const AcGePoint3d& insertion);
// The insertion point the row is held to go to, else its position now.
AcGePoint3d HeldRowPosition(const CZRVDimEntity& row);
// Moves the row, open for write, where it is held to go, and forgets the move; nothing
// for a row without one.
void MakeHeldRowMove(CZRVDimEntity& row);
// Makes every held move now, each row opened for write in turn (the hold stays).
void MakeHeldRowMoves();
// True, with the insertion point, when the row is held to go somewhere: the move is
// forgotten, for the caller to make in the row's open for write.
bool TakeHeldRowMove(const CZRVDimEntity& row, AcGePoint3d& insertion);
