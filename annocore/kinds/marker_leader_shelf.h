// The leader-and-shelf geometry shared by the coordinate label and the leader form of the
// centre-hole symbol (leader ptBase0 - ptBase3 - ptBase1, shelf from ptBase1 toward
// ptBase2): where the shelf first points, the grips that turn the shelf and bend the
// leader, the reading frame of a direction, and the leader's lines and filled arrow.
#pragma once

#include "ge/point3d.h"
#include "ge/vector3d.h"

class DimDrawContext;

// The shelf's direction point: `length` along X from the shelf start s, away from the
// marked point f (toward +X only when s lies right of f).
AcGePoint3d ShelfDirectionPoint(const AcGePoint3d& f, const AcGePoint3d& s, double length);

// Grip 2 dropped at q. Within h/2 of the vertical through base1 the shelf turns exactly
// vertical, else within h/2 of the horizontal exactly horizontal; the point lies
// 1.732 h + 2 margin from base1 toward q, or along X away from base0 when q is base1.
AcGePoint3d DroppedShelfPoint(const AcGePoint3d& base0, const AcGePoint3d& base1, AcGePoint3d q, double h,
                              double margin);

// Grip 3 dropped at q: back on the midpoint of base0 and base1 when it lies within h/2 of
// the line through them, so the leader snaps straight.
AcGePoint3d DroppedBendPoint(const AcGePoint3d& base0, const AcGePoint3d& base1, const AcGePoint3d& q, double h);

// A direction u pointing left (x < -0.01) or straight down reads backward: its text runs
// along -u. along is the reading direction, side the upward side of the text.
struct ReadingFrame {
    AcGeVector3d along;
    AcGeVector3d side;
    bool backward = false;
};
ReadingFrame ReadingFrameOf(const AcGeVector3d& u);

// u turned by +90 degrees about Z.
inline AcGeVector3d TurnedLeft(const AcGeVector3d& u) { return AcGeVector3d(-u.y, u.x, 0); }

// The leader base0 - bend - end in the context's colour.
void DrawBentLeader(DimDrawContext& context, const AcGePoint3d& base0, const AcGePoint3d& bend,
                    const AcGePoint3d& end);
// A filled arrow with its tip at `tip`, pointing away from `toward`, `size` long and a
// third of it wide.
void DrawLeaderArrow(DimDrawContext& context, const AcGePoint3d& tip, const AcGePoint3d& toward, double size);
