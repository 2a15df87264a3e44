// Replaying a record into another world draw reproduces it: same kinds, traits and world
// geometry; elliptical arcs come back as polylines through the same points.
#include "gi/replay_primitives.h"

#include <gtest/gtest.h>

#include <numbers>

#include "db/db_enums.h"
#include "ge/geometry.h"
#include "gi/primitive_queries.h"
#include "gi/recording_world_draw.h"
#include "gi/text_style.h"

namespace {

using gi::PrimitiveKind;
using gi::RecordedPrimitive;

// Records a scene in one RecordingWorldDraw, replays it into a second and compares the two
// records, so the recorder is both source and witness. The first test covers each kind the replay
// switch handles, under a turned and uniformly scaled transform; the second stretches a circle so
// that it has to come back as a polyline. Coordinates are compared within 1e-9 because lengths and
// axes are computed anew on the way, while copied values such as colours and face lists must match
// exactly.
void expectSamePoint(const AcGePoint3d& a, const AcGePoint3d& b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.z, b.z, 1e-9);
}

void expectSameVector(const AcGeVector3d& a, const AcGeVector3d& b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.z, b.z, 1e-9);
}

TEST(ReplayPrimitives, ReproducesEveryKindWithItsTraits) {
    gi::RecordingWorldDraw original;
    auto& g = original.geometry();
    auto& t = original.subEntityTraits();
    // The scale is uniform, so the arc stays circular and is replayed as an arc. The copy gets no
    // transform, so the points agree only if the record already holds world coordinates.
    g.pushModelTransform(AcGeMatrix3d::rotation(0.3, AcGeVector3d::kZAxis, AcGePoint3d(1, 2, 0)) *
                         AcGeMatrix3d::scaling(2.0));
    t.setColor(1);
    t.setLineWeight(AcDb::kLnWt050);
    const AcGePoint3d pts[3] = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}};
    g.polyline(3, pts, nullptr, 17);
    t.setFillType(kAcGiFillAlways);
    // Differs from the polyline's colour 1, so a replay that set the traits just once would fail.
    t.setColor(3);
    g.polygon(3, pts);
    // Starts along y rather than x, so losing the start direction would show in the axis
    // comparison.
    g.circularArc(AcGePoint3d(1, 1, 0), 2.0, AcGeVector3d::kZAxis, AcGeVector3d::kYAxis, 1.0, kAcGiArcSector);
    t.setFillType(kAcGiFillNever);
    short faceColors[1] = {6};
    AcGiFaceData faces;
    faces.setColors(faceColors);
    // The leading 3 is the vertex count of the face and the rest are indices into pts; one face,
    // hence one face colour.
    const Adesk::Int32 faceList[4] = {3, 0, 1, 2};
    g.shell(3, pts, 4, faceList, nullptr, &faces);
    AcGiTextStyle style;
    style.setTextSize(2.5);
    style.setXScale(0.7);
    style.setObliquingAngle(0.2);
    style.setUnderlined(true);
    style.setBackward(true);
    // Length -1 means the string ends at its null, whereas the replay passes the stored length.
    // Raw text keeps %%c as characters instead of turning it into a symbol.
    g.text(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, AcGeVector3d(1, 1, 0), L"%%c10 \u4E2D", -1, Adesk::kTrue, style);
    g.ray(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    g.xline(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0));
    g.popModelTransform();

    gi::RecordingWorldDraw copy;
    gi::replayPrimitives(original.primitives(), &copy);
    const auto& a = original.primitives();
    const auto& b = copy.primitives();
    // Has to stop the test on a mismatch, since the loop indexes both records with the same i.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].kind, b[i].kind);
        EXPECT_EQ(a[i].traits.color, b[i].traits.color);
        EXPECT_EQ(a[i].traits.lineWeight, b[i].traits.lineWeight);
        EXPECT_EQ(a[i].traits.fillType, b[i].traits.fillType);
        EXPECT_EQ(a[i].marker, b[i].marker);
        ASSERT_EQ(a[i].points.size(), b[i].points.size());
        for (size_t k = 0; k < a[i].points.size(); ++k)
            expectSamePoint(a[i].points[k], b[i].points[k]);
        EXPECT_EQ(a[i].faceList, b[i].faceList);
        EXPECT_EQ(a[i].faceColors, b[i].faceColors);
        if (a[i].kind == PrimitiveKind::Arc || a[i].kind == PrimitiveKind::Text) {
            expectSamePoint(a[i].origin, b[i].origin);
            EXPECT_NEAR(a[i].sweep, b[i].sweep, 1e-12);
            EXPECT_EQ(a[i].arcType, b[i].arcType);
        }
        // Axes are compared for arcs alone: replayed text carries its scale in the height, so its
        // axes may differ in length.
        if (a[i].kind == PrimitiveKind::Arc) {
            expectSameVector(a[i].xAxis, b[i].xAxis);
            expectSameVector(a[i].yAxis, b[i].yAxis);
        }
        if (a[i].kind == PrimitiveKind::Text) {
            // The same box in the world, though the scale moved from the axes to the size.
            const auto boxA = gi::textBoxCorners(a[i]);
            const auto boxB = gi::textBoxCorners(b[i]);
            ASSERT_TRUE(boxA && boxB);
            for (int k = 0; k < 4; ++k)
                expectSamePoint((*boxA)[k], (*boxB)[k]);
            EXPECT_EQ(a[i].text, b[i].text);
            EXPECT_TRUE(b[i].raw);
            EXPECT_TRUE(b[i].underlined);
            // Exact, because the replay passes the angle through without arithmetic.
            EXPECT_DOUBLE_EQ(b[i].oblique, 0.2);
        }
    }
}

TEST(ReplayPrimitives, EllipticalArcsComeBackAsPolylinesThroughTheSamePoints) {
    gi::RecordingWorldDraw original;
    AcGeMatrix3d stretch;
    // The unit circle becomes an ellipse with half axes 3 and 1, whose unequal lengths fail the
    // circular test in the replay.
    stretch(0, 0) = 3.0;  // x three times y
    original.geometry().pushModelTransform(stretch);
    original.geometry().circle(AcGePoint3d(0, 0, 0), 1.0, AcGeVector3d::kZAxis);
    original.geometry().popModelTransform();

    gi::RecordingWorldDraw copy;
    gi::replayPrimitives(original.primitives(), &copy);
    ASSERT_EQ(copy.primitives().size(), 1u);
    const RecordedPrimitive& chain = copy.primitives()[0];
    EXPECT_EQ(chain.kind, PrimitiveKind::Polyline);
    ASSERT_GT(chain.points.size(), 100u);
    // The outline is closed, so the replay repeats its first point at the end.
    expectSamePoint(chain.points.front(), chain.points.back());
    // The ellipse's own equation: (3, 0) gives 9/9 + 0 = 1 and (0, 1) gives 0 + 1 = 1. It checks
    // the vertices, not the chords between them.
    for (const AcGePoint3d& p : chain.points)
        EXPECT_NEAR(p.x * p.x / 9.0 + p.y * p.y, 1.0, 1e-9);
}

}  // namespace
