// Where the pieces of one simple balloon group go, free of the drawing: for each balloon
// its horizontal line, its number and the connector lines made with it, in the order the
// pieces are made, and the place where the first centre and the column direction come
// from the leader.
#pragma once

#include <vector>

#include "ge/point3d.h"
#include "ge/vector3d.h"

struct SimpleBalloonGroupInputs {
    AcGePoint3d firstCentre;           // E: centre of the first balloon's line
    AcGePoint3d leaderStart;           // P0
    AcGeVector3d direction = AcGeVector3d::kXAxis;  // (1,0,0) or (-1,0,0)
    int quantity = 1;
    int firstNumber = 1;
    bool numbersOn = true;
    bool column = false;
    bool columnDownward = false;       // preview only: the column's numbers run top down
    double textHeight = 3.5, lineLength = 7.0, gap = 1.0, columnPitch = 5.0, textClearance = 0.5;
};

struct SimpleBalloonLine {
    AcGePoint3d start, end;
};

struct SimpleBalloonPlanItem {
    int number = 0;
    SimpleBalloonLine line;            // its first point lies on the leader's side
    bool hasText = false;
    AcGePoint3d textPoint;             // middle of the number
    bool hasOwnNotch = false;          // the notch line touching the line's left end
    SimpleBalloonLine ownNotch;
    bool hasConnector = false;         // the notch line touching the neighbour, or a column's
    SimpleBalloonLine connector;       // connector to the next balloon away from the leader
    bool connectorsFirst = false;      // the connectors are made before the line
};

// The balloons in the order they are made; the leader reaches the first one made, and
// each balloon's line links to the line of the one made after it.
struct SimpleBalloonPlan {
    std::vector<SimpleBalloonPlanItem> balloons;
};

// The group as drawn in the drawing (final) or inside the preview block at the origin
// (preview: no links; a column without connectors, always stacked upwards).
SimpleBalloonPlan PlanSimpleBalloonGroup(const SimpleBalloonGroupInputs& in, bool preview);

// The first centre for a balloon point P: beside P in the direction, the leftmost
// balloon's centre for a row running left, and for a column hanging below the leader
// start (P below P0) the lowest balloon's centre; downward tells whether it hangs.
AcGePoint3d SimpleBalloonFirstCentre(const AcGePoint3d& pick, const AcGePoint3d& leaderStart,
                                     const AcGeVector3d& direction, int quantity, bool column, double lineLength,
                                     double gap, double columnPitch, bool& downward);
