// The block-reference jig: steps of each prompt scheme, the samples of each step, the
// reference point of the extents and the turn onto a nearby curve.
#include "annocore/commands/block_reference_jig.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "annocore/frame/block_extents.h"
#include "annocore/frame/curve_at_point.h"
#include "annocore/frame/plane_angles.h"
#include "annocore/frame/plane_points.h"
#include "db/db.h"
#include "db/entities/entities.h"

namespace {

// Accepting a null response and 3D coordinates, leaving LASTPOINT alone.
constexpr int kJigInputControls =
    AcEdJig::kNullResponseAccepted | AcEdJig::kDontUpdateLastPoint | AcEdJig::kAccept3dCoordinates;
constexpr double kCurveSearchDiameter = 5.0;
// Only the direction of the rotation point matters, as update() takes just its angle; the arm
// merely has to be longer than zero.
constexpr double kRotationArm = 10.0;
constexpr double kPi = 3.14159265358979323846;

}  // namespace

// If the extents cannot be read, width and height keep their initial values.
BlockReferenceJig::BlockReferenceJig(AcDbObjectId blockId) : m_blockId(blockId) {
    if (GetBlockExtents(blockId, m_extentsMin, m_extentsMax) == 0) {
        blockWidth = m_extentsMax.x - m_extentsMin.x;
        blockHeight = m_extentsMax.y - m_extentsMin.y;
    }
}

BlockReferenceJig::~BlockReferenceJig() {
    // Once appended, the reference belongs to the database and must not be deleted here.
    if (!m_appended) delete m_reference;
}

AcDbEntity* BlockReferenceJig::entity() const { return m_reference; }

BlockReferenceJig::Step BlockReferenceJig::CurrentStep() const {
    using S = Step;
    // A row lists the steps of one promptScheme in the order they are asked. Its length must equal
    // the entry at the same index in StepCount().
    static const std::vector<std::vector<Step>> kSchemes = {
        {S::Insertion},
        {S::Insertion, S::Scale},
        {S::Insertion, S::Scale, S::RotationPoint},
        {S::Insertion, S::XScale, S::YScale},
        {S::Insertion, S::XScale, S::YScale, S::RotationAngle},
        {S::Insertion, S::RotationAngle},
        {S::RotationAngle},
        {S::Scale},
        {S::XScale, S::YScale},
        {S::Scale, S::RotationAngle},
        {S::XScale, S::YScale, S::RotationAngle},
    };
    const std::vector<Step>& steps = kSchemes[promptScheme >= 0 && promptScheme <= 10 ? promptScheme : 0];
    // A scheme outside 0 to 10 falls back to insertion only, and a step past the end stays on the
    // last one.
    return steps[std::min<size_t>(static_cast<size_t>(m_step), steps.size() - 1)];
}

int BlockReferenceJig::StepCount() const {
    static const int kCounts[] = {1, 2, 3, 3, 4, 2, 1, 1, 2, 2, 3};
    return kCounts[promptScheme >= 0 && promptScheme <= 10 ? promptScheme : 0];
}

// Positions 1 to 9 run row by row from the top left to the bottom right of the extents, in
// unscaled block coordinates. For extents (0,0) to (10,4), position 6 is (10,2) and position 8 is
// (5,0). Other values mean the block's own origin.
AcGePoint2d BlockReferenceJig::ReferencePoint() const {
    const double w = blockWidth, h = blockHeight;
    const AcGePoint2d& lo = m_extentsMin;
    const AcGePoint2d& hi = m_extentsMax;
    switch (referencePosition) {
    case 1: return {lo.x, lo.y + h};
    case 2: return {lo.x + w / 2, lo.y + h};
    case 3: return {hi.x, hi.y};
    case 4: return {lo.x, lo.y + h / 2};
    case 5: return {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
    case 6: return {hi.x, hi.y - h / 2};
    case 7: return {lo.x, lo.y};
    case 8: return {lo.x + w / 2, lo.y};
    case 9: return {lo.x + w, lo.y};
    default: return {0, 0};
    }
}

// The block's width as seen from the reference point: positions in the middle column, and 0, have
// half of it on either side. A width of 40 gives 20 at position 5 and 40 at position 1.
double BlockReferenceJig::WidthBasis() const {
    const bool centred = referencePosition == 0 || referencePosition == 2 || referencePosition == 5 ||
                         referencePosition == 8;
    return centred ? blockWidth / 2 : blockWidth;
}

// The same for the height, where the middle row 4, 5, 6 and position 0 count half.
double BlockReferenceJig::HeightBasis() const {
    const bool centred = referencePosition == 0 || referencePosition == 4 || referencePosition == 5 ||
                         referencePosition == 6;
    return centred ? blockHeight / 2 : blockHeight;
}

// Finds the insertion point that puts the reference point on the cursor: the scaled offset is
// subtracted, then turned about the cursor. With reference (10,0), scale 2, a quarter turn and
// cursor (100,100), the offset (-20,0) becomes (0,-20) and the result is (100,80).
AcGePoint3d BlockReferenceJig::GetInsertionPoint(const AcGePoint3d& cursor) const {
    if (referencePosition == 0) return cursor;
    const AcGePoint2d reference = ReferencePoint();
    AcGePoint3d p(cursor.x - reference.x * scale[0], cursor.y - reference.y * scale[1], cursor.z);
    const double c = std::cos(rotation), s = std::sin(rotation);
    const double dx = p.x - cursor.x, dy = p.y - cursor.y;
    return AcGePoint3d(cursor.x + dx * c - dy * s, cursor.y + dx * s + dy * c, p.z);
}

void BlockReferenceJig::Run() {
    m_reference = new AcDbBlockReference(AcGePoint3d::kOrigin, m_blockId);
    m_step = 0;
    m_sampled = false;
    const int steps = StepCount();
    DragStatus last = kCancel;
    for (int i = 0; i < steps; ++i) {
        switch (CurrentStep()) {
        case Step::Insertion: setDispPrompt(insertionPrompt.c_str()); break;
        case Step::Scale: setDispPrompt(scalePrompt.c_str()); break;
        case Step::XScale: setDispPrompt(xScalePrompt.c_str()); break;
        case Step::YScale: setDispPrompt(yScalePrompt.c_str()); break;
        default: setDispPrompt(rotationPrompt.c_str()); break;
        }
        // The loop runs through every step, and the status of the last one alone decides whether
        // the block is appended.
        last = drag();
        if (i + 1 < steps) ++m_step;
    }
    if (last == kNormal) {
        resultId = append();
        m_appended = !resultId.isNull();
        status = 5100;
    } else {
        status = -5002;
    }
}

// A sample that differs from the last one reported is a change, in every step. The first
// sample of a run always is: a run placed where the last one sampled must still update.
AcEdJig::DragStatus BlockReferenceJig::ReportChange(DragStatus acquired, const AcGePoint3d& sample) {
    // kNoChange spares the jig an update and redraw while the cursor rests.
    if (acquired == kNormal && m_sampled && sample.isEqualTo(m_lastSample)) return kNoChange;
    m_lastSample = sample;
    m_sampled = true;
    return acquired;
}

AcEdJig::DragStatus BlockReferenceJig::sampler() {
    setUserInputControls(static_cast<UserInputControls>(kJigInputControls));
    switch (CurrentStep()) {
    case Step::Insertion: {
        AcGePoint3d point;
        const DragStatus acquired = acquirePoint(point);
        // Only a normal point moves the base, from which the later steps measure their distances
        // and angles.
        if (acquired == kNormal) m_acquired = point;
        return ReportChange(acquired, point);
    }
    case Step::Scale:
    case Step::XScale: {
        double d = 1.0;
        const DragStatus acquired = acquireDist(d, m_acquired);
        if (acquired != kNormal) d = 1.0;
        // The distance is multiplied by the basis here and divided by it again in update(), so the
        // typed or dragged value is itself the factor: 3 with a basis of 20 puts the point 60
        // away, and 60 / 20 is 3.
        m_scaleXPoint = m_acquired + AcGeVector3d(d * WidthBasis(), 0, 0);
        return ReportChange(acquired, m_scaleXPoint);
    }
    case Step::YScale: {
        double d = 1.0;
        const DragStatus acquired = acquireDist(d, m_acquired);
        if (acquired != kNormal) d = 1.0;
        m_scaleYPoint = m_acquired + AcGeVector3d(0, d * HeightBasis(), 0);
        return ReportChange(acquired, m_scaleYPoint);
    }
    case Step::RotationAngle: {
        double angle = 0.0;
        const DragStatus acquired = acquireAngle(angle, m_acquired);
        if (acquired != kNormal) angle = 0.0;
        // The angle is kept as a point so that ReportChange can compare it like the other samples;
        // update() turns it back into an angle.
        PolarPoint(m_acquired, angle, kRotationArm, m_rotationPoint);
        return ReportChange(acquired, m_rotationPoint);
    }
    case Step::RotationPoint: {
        AcGePoint3d point;
        const DragStatus acquired = acquirePoint(point, m_acquired);
        // Without a picked point the direction is along the X axis, which means no rotation.
        m_rotationPoint = acquired == kNormal ? point : m_acquired + AcGeVector3d(kRotationArm, 0, 0);
        return ReportChange(acquired, m_rotationPoint);
    }
    }
    return kCancel;
}

Adesk::Boolean BlockReferenceJig::update() {
    switch (CurrentStep()) {
    case Step::Scale:
        // A block without width would divide by zero, so its scale stays as it was. The Z factor
        // is left alone here.
        if (WidthBasis() > 0) scale[0] = scale[1] = m_acquired.distanceTo(m_scaleXPoint) / WidthBasis();
        break;
    case Step::XScale:
        if (WidthBasis() > 0) scale[0] = m_acquired.distanceTo(m_scaleXPoint) / WidthBasis();
        break;
    case Step::YScale:
        if (HeightBasis() > 0) scale[1] = m_acquired.distanceTo(m_scaleYPoint) / HeightBasis();
        break;
    case Step::RotationAngle:
    case Step::RotationPoint:
        rotation = AngleOf(m_acquired, m_rotationPoint);
        break;
    case Step::Insertion:
        break;
    }
    lastCursorPoint = m_acquired;
    // Computed after the switch, because the offset from the cursor depends on the scale and
    // rotation just set.
    insertionPoint = GetInsertionPoint(lastCursorPoint);

    int kind = -1;
    AcGePoint3d start, end, centre;
    if (FindCurveAt(insertionPoint, kCurveSearchDiameter, kind, start, end, centre) == 0) {
        // Near a curve the rotation is replaced, even one chosen in a rotation step. On a line the
        // block stands at a right angle: a line along X gives a quarter turn. On a circular curve
        // it points from the centre outwards.
        if (kind == kCurveAtPointLine) rotation = AngleOf(start, end) + kPi / 2;
        else if (kind == kCurveAtPointCircular) rotation = AngleOf(centre, insertionPoint);
    }
    m_reference->setPosition(insertionPoint);
    m_reference->setRotation(rotation);
    m_reference->setScaleFactors(AcGeScale3d(scale[0], scale[1], scale[2]));
    return Adesk::kTrue;
}
