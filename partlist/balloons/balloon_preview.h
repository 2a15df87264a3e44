// The preview of a leader balloon while its leader end is dragged: a transient entity
// (never added to a drawing) that draws the leader, a dot at its start and the row or
// stack of numbered heads beside its end, after the one module-wide settings record
// that the leader-balloon command fills before each drag.
#pragma once

#include "db/db.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"

class DimDrawContext;

struct BalloonPreviewSettings {
    short iLeaderColor = 256;     // leader, dot, stack line and knees
    short iNumberColor = 256;
    CString sNumberStyle = L"standard";
    short iUnderlineColor = 256;  // the heads' underlines
    int iShowNumbers = 1;         // numbers drawn when above 0
    int iFirstNumber = 1;
    int iNumberCount = 1;
    int iVertical = 0;            // non-zero: heads stacked; 0: side by side
    double dHeadLength = 10.0;
    double dHeadGap = 2.0;        // between two heads side by side
    double dStackPitch = 7.0;     // between two stacked heads
    double dKneeDepth = 2.0;      // how far a knee between heads dips below the underlines
    double dDotDiameter = 1.0;
    double dNumberOffset = 1.0;   // from an underline to the foot of its number
    double dNumberHeight = 3.5;
    int iStackedDown = 0;         // written by the preview: 1 while a stack hangs below the leader end
    int iReverseNumbers = 0;      // non-zero: the first number last
    AcGeVector3d vDirection;      // side of the heads: +X or -X (zero until the first toggle)
};

// The module's one record, read by the preview at every redraw.
BalloonPreviewSettings& GetBalloonPreviewSettings();

class CDoRevEnt : public AcDbEntity {
public:
    CDoRevEnt(const AcGePoint3d& leaderStart, const AcGePoint3d& leaderEnd);
    ~CDoRevEnt() override;

    AcGePoint3d leaderStart;
    AcGePoint3d leaderEnd;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
};

// Draws the heads from the centre of the first head's underline, after the settings.
void DrawBalloonPreviewHeads(DimDrawContext& context, const AcGePoint3d& centre);
