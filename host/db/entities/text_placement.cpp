// Text placement from the alignment modes and the text-metrics model.
#include "db/entities/text_placement.h"

#include <cmath>

#include "gi/text_metrics.h"

namespace textplace {

bool usesAlignmentPoint(int horizontalMode, int verticalMode) {
    return !(horizontalMode == AcDb::kTextLeft && verticalMode == AcDb::kTextBase);
}

void anchorOffset(int horizontalMode, int verticalMode, double width, double height, double& dx,
                  double& dy) {
    dx = 0.0;
    dy = 0.0;
    switch (horizontalMode) {
    case AcDb::kTextCenter: dx = width / 2.0; break;
    case AcDb::kTextRight: dx = width; break;
    case AcDb::kTextMid: dx = width / 2.0; break;
    default: break;
    }
    if (horizontalMode == AcDb::kTextMid) {
        // Middle centres the text in both directions on its height.
        dy = height / 2.0;
        return;
    }
    if (horizontalMode == AcDb::kTextAlign || horizontalMode == AcDb::kTextFit) return;
    switch (verticalMode) {
    case AcDb::kTextVertMid: dy = height / 2.0; break;
    case AcDb::kTextTop: dy = height; break;
    default: break;  // baseline; the model's box has no descent, so bottom is the baseline
    }
}

bool placeText(TextFrame& frame) {
    if (!usesAlignmentPoint(frame.horizontalMode, frame.verticalMode)) return true;
    const gi::TextMeasure measure = gi::measureText(frame.text, frame.height, frame.widthFactor);
    if (frame.horizontalMode == AcDb::kTextAlign || frame.horizontalMode == AcDb::kTextFit) {
        const double dx = frame.alignmentPoint.x - frame.position.x;
        const double dy = frame.alignmentPoint.y - frame.position.y;
        const double run = std::hypot(dx, dy);
        if (measure.width <= 0.0 || run <= 0.0) return true;
        const double rotation = std::atan2(dy, dx);
        double height = frame.height, widthFactor = frame.widthFactor;
        if (frame.horizontalMode == AcDb::kTextAlign)
            height *= run / measure.width;  // width grows with the height
        else
            widthFactor *= run / measure.width;
        // Points so far apart that their distance overflows, or a run so long for the text
        // that its height or width factor does, leave the text as it was.
        if (!std::isfinite(run) || !std::isfinite(height) || !std::isfinite(widthFactor)) return false;
        frame.rotation = rotation;
        frame.height = height;
        frame.widthFactor = widthFactor;
        return true;
    }
    double ox, oy;
    anchorOffset(frame.horizontalMode, frame.verticalMode, measure.width, frame.height, ox, oy);
    const double c = std::cos(frame.rotation), s = std::sin(frame.rotation);
    const AcGePoint3d position(frame.alignmentPoint.x - (ox * c - oy * s), frame.alignmentPoint.y - (ox * s + oy * c),
                               frame.alignmentPoint.z);
    // A box so wide that its start lies past the range of reals leaves the text as it was.
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return false;
    frame.position = position;
    return true;
}

void boxCorners(const TextFrame& frame, AcGePoint3d corners[4]) {
    const gi::TextMeasure measure = gi::measureText(frame.text, frame.height, frame.widthFactor);
    const double c = std::cos(frame.rotation), s = std::sin(frame.rotation);
    const double local[4][2] = {{0, 0}, {measure.width, 0}, {measure.width, measure.height}, {0, measure.height}};
    for (int i = 0; i < 4; ++i)
        corners[i].set(frame.position.x + local[i][0] * c - local[i][1] * s,
                       frame.position.y + local[i][0] * s + local[i][1] * c, frame.position.z);
}

}  // namespace textplace
