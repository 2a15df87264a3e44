// Keeping mirrored text readable.
#include "ads/commands/mirrored_text.h"

#include <cmath>

#include "ads/commands/finite_numbers.h"
#include "db/db_extents.h"
#include "db/entities/text.h"
#include "ge/matrix3d.h"

namespace {

// Turns reflected text back to reading forwards in two passes around a reflection made elsewhere.
// textsToKeepReadable records rotation and box middle before it; makeReadableAgain then uses those
// records and the same reflection matrix to toggle the mirror flag, choose the rotation and shift
// the text. The records are plain values keyed by object id, so no text stays open between the
// passes.
constexpr double kPi = 3.14159265358979323846;

// Folds the difference into 0 to pi, so directions on both sides of zero count as close: 0.1 and
// 6.2 differ by 6.1, which becomes about 0.18.
double angularDistance(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 2 * kPi);
    return d > kPi ? 2 * kPi - d : d;
}

// Halves added, not the sum halved: the sum of two far coordinates (1e308 each) overflows.
double halfway(double a, double b) { return a / 2 + b / 2; }

AcGePoint3d middle(const AcDbExtents& e) {
    return AcGePoint3d(halfway(e.minPoint().x, e.maxPoint().x), halfway(e.minPoint().y, e.maxPoint().y),
                       halfway(e.minPoint().z, e.maxPoint().z));
}

}  // namespace

double nearestReadableRotation(double reflected, double original) {
    const double flipped = std::fmod(reflected + kPi, 2 * kPi);
    // The tolerance gives a tie to the reflected rotation, so rounding cannot flip a text at right
    // angles to its old direction. With reflected pi and original 0 the distances are pi and 0,
    // and the flipped value 0 wins.
    return angularDistance(reflected, original) <= angularDistance(flipped, original) + 1e-12 ? reflected : flipped;
}

std::vector<TextBeforeMirror> textsToKeepReadable(const std::vector<AcDbObjectId>& ids) {
    std::vector<TextBeforeMirror> texts;
    for (const AcDbObjectId& id : ids) {
        AcDbText* text = nullptr;
        // Ids that do not open as text are skipped, so the result can be shorter than ids and must
        // be matched by id, not by position.
        if (acdbOpenObject(text, id, AcDb::kForRead) != Acad::eOk) continue;
        AcDbExtents box;
        text->getGeomExtents(box);
        texts.push_back({id, text->rotation(), middle(box)});
        text->close();
    }
    return texts;
}

std::vector<AcDbObjectId> makeReadableAgain(const std::vector<TextBeforeMirror>& texts, const AcGeMatrix3d& reflection) {
    std::vector<AcDbObjectId> left;
    for (const TextBeforeMirror& t : texts) {
        AcDbText* text = nullptr;
        if (acdbOpenObject(text, t.id, AcDb::kForWrite) != Acad::eOk) continue;
        // The reflected old middle is the goal; the text's own position is not used, as changing
        // flag and rotation moves its box.
        AcGePoint3d target = t.boxMiddle;
        target.transformBy(reflection);
        text->mirrorInX(!text->isMirroredInX());
        text->setRotation(nearestReadableRotation(text->rotation(), t.rotation));
        text->close();  // the text places itself on its alignment again
        // Reopened so that the box is measured after the text has placed itself; measured earlier,
        // the shift would start from a stale box.
        if (acdbOpenObject(text, t.id, AcDb::kForWrite) != Acad::eOk) continue;
        AcDbExtents box;
        text->getGeomExtents(box);
        if (text->transformBy(AcGeMatrix3d::translation(target - middle(box))) == Acad::eOk &&
            !filesOnlyFiniteNumbers(text)) {
            // Cancel drops only the shift. The flag and rotation were committed by the first
            // close, so a text listed in left still reads forwards.
            text->cancel();
            left.push_back(t.id);
            continue;
        }
        text->close();
    }
    return left;
}
