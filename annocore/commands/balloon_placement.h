// The balloon functions of LISP: zrv_CreateDoRev builds a part-number balloon from two or
// three points and an item text of "key=value" pieces, with its other values from the
// settings section "DimDoRev".
#pragma once

#include "annocore/entity/parameter_blocks.h"
#include "db/db_object_id.h"
#include "mfc/cstring.h"

// How the keys of section "DimDoRev" are read: as they stand (DragXHBZ and the creation
// from LISP), or for a balloon hung on another annotation (DragXHBZ_RB): iArrayDirection
// not read, iArray taken as its magnitude, iOrder as its magnitude or, when iArray is 1,
// as |1 - |iOrder||.
enum class BalloonKeys { AsStored, Hanging };

// A balloon block with the start values of placement only (no settings read).
DoRevParam BalloonStartValues();
// A balloon block with the start values and the keys of section "DimDoRev", then the
// drawing scale applied to its lengths (only when it is not 1).
DoRevParam BalloonDefaults(double scale, BalloonKeys keys = BalloonKeys::AsStored);

// The drawing scale of balloons: its magnitude, 1 when below 1e-6.
double BalloonDrawingScale();

// The balloon's item groups from an item text: "序号" starts an item, other keys add
// "[key]=value" pairs (joined by "@@") to the current item's detail.
CString BalloonItemsFromText(const CString& text);

// The prompt for a balloon's leader start.
inline constexpr const wchar_t* kBalloonLeaderStartPrompt = L"\n请点取序号引线起点<回车退出>:";

// Drags the balloon of the block (its leader start set) into place: the jig's status,
// 5100 with the new balloon's id, -5002 when the drag did not end with a point.
int DragBalloonIntoPlace(const DoRevParam& p, AcDbObjectId& placed);

// Placement by the user: the leader start is picked, then the balloon dragged into place
// (lining up with the balloons of model space); 5100 placed, -5002 drag not ended with a
// point, 5000 no leader start.
int DragXHBZ();

// (zrv_CreateDoRev start position [side] [text]): LISP gets the new balloon's entity name
// (not in a list), or nil.
int zrv_CreateDoRev();
