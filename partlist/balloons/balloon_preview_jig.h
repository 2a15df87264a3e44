// The drag of a leader balloon's end: the preview follows the cursor, Enter moves the
// heads to the other side of the leader end, a point ends the drag and Esc cancels it.
// The caller reads the status and the point chosen, and the side from the settings.
#pragma once

#include "ed/jig.h"
#include "ge/point3d.h"

class CDoRevEnt;

class CDoRevEntJig : public AcEdJig {
public:
    explicit CDoRevEntJig(const AcGePoint3d& basePoint);
    ~CDoRevEntJig() override;

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;

    int status = -5002;          // 5100 when a point was given, -5002 when cancelled
    AcGePoint3d currentPoint;    // the leader end chosen
    CDoRevEnt* preview = nullptr;
    AcGePoint3d basePoint;       // the leader start
};

// Runs the drag; the preview lives only for the run.
void RunBalloonPlacementJig(CDoRevEntJig& jig);
