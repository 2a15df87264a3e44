// Single-line text: placement from the alignment point when the text is closed or made
// from a list, aligned and fitted text, extents and transforms.
#include <cmath>

#include "db/entities/entities.h"
#include "db/entities/entity_test_support.h"
#include "ed/transcript.h"
#include "gi/text_metrics.h"

using namespace entitytest;

namespace {

// Checks where a text ends up once its alignment has been applied. Placement is reached by three
// routes: closing a text in the database, calling adjustAlignment on a text held on the stack, and
// reading an entity list. Expected points are worked out from gi::textWidth and the box height, so
// they follow the host's metrics model and not fixed numbers. The later tests cover what builds on
// a placed text: extents, transforms, attributes taken from a definition, and the printed listing.
class TextEntity : public Drawing {
protected:
    // Reads through a fresh open, so the value seen is the one left by the last close. The caller
    // must have closed its own write-open pointer first.
    AcGePoint3d positionOf(AcDbObjectId id) {
        AcDbText* t = nullptr;
        EXPECT_EQ(acdbOpenObject(t, id, AcDb::kForRead), Acad::eOk);
        const AcGePoint3d p = t->position();
        t->close();
        return p;
    }
};

TEST_F(TextEntity, ClosingAnAlignedTextPlacesItFromTheAlignmentPoint) {
    // The measuring routine of the suite: right-aligned at the origin, then middle.
    const double h = 3.0;
    const double w = gi::textWidth(L"AB中", h, 1.0);
    auto* text = new AcDbText(AcGePoint3d(0, 0, 0), L"AB中", AcDbObjectId::kNull, h, 0.0);
    // No alignment point is set, so it stays at the origin. Right alignment puts the end of the
    // box there, and the start lands at 0 - w.
    text->setHorizontalMode(AcDb::kTextRight);
    const AcDbObjectId id = appendAndClose(text);
    EXPECT_TRUE(nearPoint(positionOf(id), AcGePoint3d(-w, 0, 0)));

    AcDbText* t = nullptr;
    ASSERT_EQ(acdbOpenObject(t, id, AcDb::kForWrite), Acad::eOk);
    // The second close starts again from the alignment point, not from the (-w, 0) left by the
    // first. Middle takes half the box off in both directions, whatever the vertical mode.
    t->setHorizontalMode(AcDb::kTextMid);
    t->close();
    const AcGePoint3d p2 = positionOf(id);
    EXPECT_TRUE(nearPoint(p2, AcGePoint3d(-w / 2, -h / 2, 0)));
}

TEST_F(TextEntity, EachAlignmentAnchorsTheBoxAtTheAlignmentPoint) {
    struct Case { AcDb::TextHorzMode h; AcDb::TextVertMode v; double fx, fy; };  // anchor as fractions of the box
    // Left with baseline is absent because that pair ignores the alignment point. Middle gives 0.5
    // vertically although its vertical mode is baseline, and bottom gives 0 because the model's
    // box has no descent.
    const Case cases[] = {
        {AcDb::kTextCenter, AcDb::kTextBase, 0.5, 0.0}, {AcDb::kTextRight, AcDb::kTextBase, 1.0, 0.0},
        {AcDb::kTextLeft, AcDb::kTextVertMid, 0.0, 0.5}, {AcDb::kTextRight, AcDb::kTextVertMid, 1.0, 0.5},
        {AcDb::kTextCenter, AcDb::kTextTop, 0.5, 1.0}, {AcDb::kTextLeft, AcDb::kTextTop, 0.0, 1.0},
        {AcDb::kTextRight, AcDb::kTextTop, 1.0, 1.0}, {AcDb::kTextMid, AcDb::kTextBase, 0.5, 0.5},
        {AcDb::kTextLeft, AcDb::kTextBottom, 0.0, 0.0},
    };
    const double h = 2.0, angle = M_PI / 6;
    const double w = gi::textWidth(L"12.5", h, 0.8);
    for (const Case& c : cases) {
        AcDbText t(AcGePoint3d(0, 0, 0), L"12.5", AcDbObjectId::kNull, h, angle);
        t.setWidthFactor(0.8);
        t.setHorizontalMode(c.h);
        t.setVerticalMode(c.v);
        t.setAlignmentPoint(AcGePoint3d(10, 5, 0));
        // This text is never closed, so placement has to be asked for.
        t.adjustAlignment();
        const double dx = c.fx * w, dy = c.fy * h;
        // The offset is turned by the rotation before it is subtracted. For right/top it is (w,
        // 2), which at 30 degrees gives x = 10 - (0.866w - 1) and y = 5 - (0.5w + 1.732).
        const AcGePoint3d expected(10 - (dx * std::cos(angle) - dy * std::sin(angle)),
                                   5 - (dx * std::sin(angle) + dy * std::cos(angle)), 0);
        EXPECT_TRUE(nearPoint(t.position(), expected, 1e-9)) << c.h << "/" << c.v;
    }
}

TEST_F(TextEntity, AlignedAndFittedTextRunBetweenTheirPoints) {
    const double w1 = gi::textWidth(L"ABCD", 1.0, 1.0);  // width at height 1
    AcDbText aligned(AcGePoint3d(0, 0, 0), L"ABCD", AcDbObjectId::kNull, 2.0, 0.0);
    aligned.setHorizontalMode(AcDb::kTextAlign);
    aligned.setAlignmentPoint(AcGePoint3d(0, 10, 0));
    aligned.adjustAlignment();
    EXPECT_NEAR(aligned.rotation(), M_PI / 2, 1e-12);
    // Width grows with height, so the starting height cancels out: 2 * 10 / (2 * w1) = 10 / w1.
    EXPECT_NEAR(aligned.height(), 10.0 / w1, 1e-9);
    EXPECT_DOUBLE_EQ(aligned.widthFactor(), 1.0);

    AcDbText fitted(AcGePoint3d(0, 0, 0), L"ABCD", AcDbObjectId::kNull, 2.0, 0.0);
    fitted.setHorizontalMode(AcDb::kTextFit);
    fitted.setAlignmentPoint(AcGePoint3d(20, 0, 0));
    fitted.adjustAlignment();
    EXPECT_DOUBLE_EQ(fitted.height(), 2.0);
    // Fit keeps the height and stretches the width instead: the text is 2 * w1 wide at factor 1
    // and has to cover 20.
    EXPECT_NEAR(fitted.widthFactor(), 20.0 / (2.0 * w1), 1e-9);
}

TEST_F(TextEntity, AListWithAJustificationPlacesTheText) {
    // (10) is ignored for centred text: the alignment point (11) decides.
    DxfGroupFiler filer(db, true);
    // The far-off (100, 100) would show up in the result if group 10 were used.
    const double p10[3] = {100, 100, 0}, p11[3] = {5, 5, 0};
    resbuf* list = acutBuildList(1, L"XY", 40, 2.0, 10, p10, 11, p11, 72, 1, 73, 2, 0);
    filer.appendResbufs(list);
    acutRelRb(list);
    AcDbText t;
    ASSERT_EQ(t.dxfInFields(&filer), Acad::eOk);
    const double w = gi::textWidth(L"XY", 2.0, 1.0);
    // 72 = 1 centres along the baseline and 73 = 2 centres on the height, so the offset is (w/2,
    // 1) for a height of 2.
    EXPECT_TRUE(nearPoint(t.position(), AcGePoint3d(5 - w / 2, 5 - 1.0, 0)));

    // Without (11) a new text takes its (10) as the alignment point.
    DxfGroupFiler noAlign(db, true);
    list = acutBuildList(1, L"XY", 40, 2.0, 10, p11, 72, 2, 0);
    noAlign.appendResbufs(list);
    acutRelRb(list);
    AcDbText r;
    ASSERT_EQ(r.dxfInFields(&noAlign), Acad::eOk);
    EXPECT_TRUE(nearPoint(r.alignmentPoint(), AcGePoint3d(5, 5, 0)));
    EXPECT_TRUE(nearPoint(r.position(), AcGePoint3d(5 - w, 5, 0)));
}

TEST_F(TextEntity, TheListAlwaysCarriesHeightWidthFactorAndRotation) {
    AcDbText t(AcGePoint3d(0, 0, 0), L"A");
    const auto groups = ownGroups(&t, db);
    for (int code : {40, 41, 50}) EXPECT_NE(findGroup(groups, code), nullptr) << code;
    // The text was made with a null style id, yet the list names a style.
    EXPECT_EQ(findGroup(groups, 7)->text, L"Standard");
}

TEST_F(TextEntity, ExtentsAreTheModelsBox) {
    AcDbText t(AcGePoint3d(1, 2, 0), L"ABC", AcDbObjectId::kNull, 2.0, M_PI / 2);
    AcDbExtents ext;
    ASSERT_EQ(t.getGeomExtents(ext), Acad::eOk);
    const double w = gi::textWidth(L"ABC", 2.0, 1.0);
    // At 90 degrees the text's up direction points along -X: the height of 2 takes x from 1 to -1,
    // while the width runs up from y = 2.
    EXPECT_TRUE(nearPoint(ext.minPoint(), AcGePoint3d(-1, 2, 0)));
    EXPECT_TRUE(nearPoint(ext.maxPoint(), AcGePoint3d(1, 2 + w, 0)));
}

TEST_F(TextEntity, TransformsTurnScaleAndMirror) {
    AcDbText t(AcGePoint3d(1, 0, 0), L"A", AcDbObjectId::kNull, 2.0, 0.0);
    ASSERT_EQ(t.transformBy(AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis)), Acad::eOk);
    EXPECT_NEAR(t.rotation(), M_PI / 2, 1e-12);
    EXPECT_TRUE(nearPoint(t.position(), AcGePoint3d(0, 1, 0)));
    // A uniform scale goes wholly into the height, 2 * 3 = 6, and leaves the width factor at 1.
    ASSERT_EQ(t.transformBy(AcGeMatrix3d::scaling(3.0)), Acad::eOk);
    EXPECT_NEAR(t.height(), 6.0, 1e-12);
    EXPECT_NEAR(t.widthFactor(), 1.0, 1e-12);
    AcGeMatrix3d mirror;
    // A default matrix is the identity, so only x changes sign.
    mirror.entry[0][0] = -1.0;  // mirror in the Y axis
    ASSERT_EQ(t.transformBy(mirror), Acad::eOk);
    EXPECT_TRUE(t.isMirroredInX());
}

TEST_F(TextEntity, AttributeTakesItsDefinitionThroughTheBlockTransform) {
    AcDbAttributeDefinition def(AcGePoint3d(1, 0, 0), L"default", L"NO", L"Number?");
    def.setHeight(2.5);
    def.setInvisible(true);
    AcDbAttribute attribute;
    // The right-hand matrix acts first: (1, 0) scales to (2, 0), then moves to (12, 20). The other
    // order would give (22, 40).
    ASSERT_EQ(attribute.setAttributeFromBlock(&def, AcGeMatrix3d::translation(AcGeVector3d(10, 20, 0)) *
                                                         AcGeMatrix3d::scaling(2.0)),
              Acad::eOk);
    EXPECT_EQ(std::wstring(attribute.tagConst()), L"NO");
    EXPECT_EQ(std::wstring(attribute.textStringConst()), L"default");
    EXPECT_TRUE(attribute.isInvisible());
    EXPECT_TRUE(nearPoint(attribute.position(), AcGePoint3d(12, 20, 0)));
    EXPECT_NEAR(attribute.height(), 5.0, 1e-12);
}

}  // namespace

namespace {

TEST(EntityListing, ListPrintsTheKindsOwnLinesAfterTheCommonOnes) {
    // The transcript is shared, so earlier output is cleared before searching.
    currentTranscript().clear();
    AcDbText t(AcGePoint3d(1, 2, 0), L"M8", AcDbObjectId::kNull, 3.5, 0.0);
    t.list();
    const std::wstring out = currentTranscript().text();
    const size_t common = out.find(L"TEXT");
    // The line break, the padding and the lower case keep this search from matching the common
    // heading.
    const size_t own = out.find(L"\n                 text");
    ASSERT_NE(common, std::wstring::npos);
    ASSERT_NE(own, std::wstring::npos);
    EXPECT_LT(common, own);
    EXPECT_NE(out.find(L"X=1.0000  Y=2.0000  Z=0.0000"), std::wstring::npos) << out;
    EXPECT_NE(out.find(L"M8"), std::wstring::npos);
    EXPECT_NE(out.find(L"3.5000"), std::wstring::npos);
}

}  // namespace
