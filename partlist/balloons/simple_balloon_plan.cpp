// The pieces of a simple balloon group: rows made from the first centre or from the
// leader end, and columns stacked away from the leader.
#include "partlist/balloons/simple_balloon_plan.h"

namespace {

// Compared within the library's tolerance. A direction that is not +X counts as running left, so
// callers should pass only the two unit vectors along X.
bool RunsRight(const AcGeVector3d& direction) { return direction.isEqualTo(AcGeVector3d::kXAxis); }

// The sign puts the line's start on the leader's side. With a centre at x = 0 and a length of 7,
// the line runs from -3.5 to 3.5 to the right, or from 3.5 to -3.5 to the left. A text 3.5 high
// with 0.5 clearance has its middle 2.25 above the line.
SimpleBalloonPlanItem Balloon(const SimpleBalloonGroupInputs& in, const AcGePoint3d& centre, int number) {
    const double s = RunsRight(in.direction) ? 1.0 : -1.0;
    const AcGeVector3d half(s * in.lineLength / 2, 0, 0);
    SimpleBalloonPlanItem item;
    item.number = number;
    item.line = {centre - half, centre + half};
    item.hasText = in.numbersOn;
    item.textPoint = centre + AcGeVector3d(0, in.textClearance + in.textHeight / 2, 0);
    return item;
}

// Row made from the first centre: balloon i's notch joins it to balloon i-1, G deep.
SimpleBalloonPlan RowFromFirstCentre(const SimpleBalloonGroupInputs& in) {
    SimpleBalloonPlan plan;
    const double L = in.lineLength, G = in.gap;
    for (int i = 0; i < in.quantity; ++i) {
        // Centres are one line and one gap apart: with L = 7 and G = 1 they lie at 0, 8 and 16
        // from the first centre.
        const AcGePoint3d centre = in.firstCentre + AcGeVector3d(i * (L + G), 0, 0);
        SimpleBalloonPlanItem item = Balloon(in, centre, in.firstNumber + i);
        if (i >= 1) {
            // For the balloon centred at 8, a = (4.5, 0) is its left end, b = (3.5, 0) the right
            // end of the balloon before, and v = (4, -1) the tip where both notch lines meet.
            const AcGePoint3d a = centre - AcGeVector3d(L / 2, 0, 0);
            const AcGePoint3d b = a - AcGeVector3d(G, 0, 0);
            const AcGePoint3d v = a - AcGeVector3d(G / 2, G, 0);
            item.hasOwnNotch = item.hasConnector = true;
            item.ownNotch = {a, v};
            item.connector = {b, v};
            item.connectorsFirst = true;
        }
        plan.balloons.push_back(item);
    }
    return plan;
}

// Row running left from the leader end, made from its rightmost balloon: the notches are
// G/2 deep and the leader reaches the first balloon made.
SimpleBalloonPlan RowFromLeaderEnd(const SimpleBalloonGroupInputs& in) {
    SimpleBalloonPlan plan;
    const double L = in.lineLength, G = in.gap;
    // The first centre is that of the leftmost balloon, so counting down makes the rightmost one
    // first. Three balloons from number 5 come out as 7, 6, 5 at 16, 8 and 0 from the first
    // centre.
    for (int i = in.quantity - 1; i >= 0; --i) {
        const AcGePoint3d centre = in.firstCentre + AcGeVector3d(i * (L + G), 0, 0);
        SimpleBalloonPlanItem item = Balloon(in, centre, in.firstNumber + i);
        if (i >= 1) {
            const AcGePoint3d a = centre - AcGeVector3d(L / 2, 0, 0);
            // For the balloon centred at 16 the notch goes from (12.5, 0) down to (12, -0.5), and
            // the connector climbs from there to (11.5, 0), the right end of its left neighbour.
            const AcGePoint3d v = a - AcGeVector3d(G / 2, G / 2, 0);
            item.hasOwnNotch = item.hasConnector = true;
            item.ownNotch = {a, v};
            item.connector = {v, v + AcGeVector3d(-G / 2, G / 2, 0)};
        }
        plan.balloons.push_back(item);
    }
    return plan;
}

SimpleBalloonPlan Column(const SimpleBalloonGroupInputs& in, bool preview) {
    SimpleBalloonPlan plan;
    const double H = in.columnPitch;
    AcGeVector3d u(0, 1, 0);
    AcGePoint3d first = in.firstCentre;
    // The first centre is the lowest one here, so the start moves up to the top balloon and the
    // column is built down. Four balloons with a pitch of 5 and a first centre at -20 start at -5
    // and end at -20. A first centre level with the leader start takes this branch too.
    if (!preview && !(in.firstCentre.y > in.leaderStart.y)) {
        u = AcGeVector3d(0, -1, 0);
        first += AcGeVector3d(0, H * (in.quantity - 1), 0);
    }
    for (int i = 0; i < in.quantity; ++i) {
        // A hanging preview is still stacked upwards, so its numbers are reversed to read from the
        // top down: three balloons from 5 get 7, 6, 5 from the bottom.
        const int number = preview && in.columnDownward ? in.firstNumber + in.quantity - 1 - i : in.firstNumber + i;
        SimpleBalloonPlanItem item = Balloon(in, first + u * (i * H), number);
        // The last balloon has no neighbour further on, so n balloons get n - 1 connectors. They
        // run along the leader's side of the lines.
        if (!preview && i < in.quantity - 1) {
            const AcGePoint3d a = item.line.start;
            item.hasConnector = true;
            item.connector = {a, a + u * H};
        }
        plan.balloons.push_back(item);
    }
    return plan;
}

}  // namespace

// A quantity below 1 gives an empty plan. Preview rows and single balloons take the first-centre
// form whichever way they run; just a final row of two or more running left is made from the
// leader end.
SimpleBalloonPlan PlanSimpleBalloonGroup(const SimpleBalloonGroupInputs& in, bool preview) {
    if (in.quantity < 1) return {};
    if (in.column) return Column(in, preview);
    if (preview || RunsRight(in.direction) || in.quantity == 1) return RowFromFirstCentre(in);
    return RowFromLeaderEnd(in);
}

AcGePoint3d SimpleBalloonFirstCentre(const AcGePoint3d& pick, const AcGePoint3d& leaderStart,
                                     const AcGeVector3d& direction, int quantity, bool column, double lineLength,
                                     double gap, double columnPitch, bool& downward) {
    downward = false;
    const double L = lineLength;
    // The right end of the rightmost line must meet the pick. For three balloons with L = 7 and
    // gap 1 the distance is 21 + 2 - 3.5 = 19.5, so a pick at x = 100 puts the leftmost centre at
    // 80.5.
    if (!column && quantity >= 2 && !RunsRight(direction))
        return pick + direction * (L * quantity + gap * (quantity - 1) - L / 2);
    AcGePoint3d centre = pick + direction * (L / 2);
    // The top balloon stays level with the pick: four balloons with a pitch of 5 and a pick at y =
    // 50 give a lowest centre at 35. Column() adds the same offset back, so the two formulas must
    // stay in step.
    if (column && pick.y < leaderStart.y) {
        downward = true;
        centre -= AcGeVector3d(0, columnPitch * (quantity - 1), 0);
    }
    return centre;
}
