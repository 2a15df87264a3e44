// The dimension kinds: definition points, layouts and pictures.
#include "db/dims/dimension_kinds.h"

#include <cmath>

#include "rx/rx_class.h"

using dxftable::Emit;
using dxftable::Layout;

ACRX_DXF_DEFINE_MEMBERS(AcDbRotatedDimension, AcDbDimension, AcDb::kDHL_CURRENT, 0, 0, DIMENSION, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbRotatedDimension)
ACRX_DXF_DEFINE_MEMBERS(AcDbAlignedDimension, AcDbDimension, AcDb::kDHL_CURRENT, 0, 0, DIMENSION, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbAlignedDimension)
ACRX_DXF_DEFINE_MEMBERS(AcDbRadialDimension, AcDbDimension, AcDb::kDHL_CURRENT, 0, 0, DIMENSION, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbRadialDimension)
ACRX_DXF_DEFINE_MEMBERS(AcDbDiametricDimension, AcDbDimension, AcDb::kDHL_CURRENT, 0, 0, DIMENSION, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbDiametricDimension)
ACRX_DXF_DEFINE_MEMBERS(AcDb3PointAngularDimension, AcDbDimension, AcDb::kDHL_CURRENT, 0, 0, DIMENSION, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDb3PointAngularDimension)
ACRX_DXF_DEFINE_MEMBERS(AcDb2LineAngularDimension, AcDbDimension, AcDb::kDHL_CURRENT, 0, 0, DIMENSION, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDb2LineAngularDimension)

// The DWG filing of a kind: the base's extra fields, then every group of the layout.
#define DIMENSION_DWG_FILING(CLASS)                                                       \
    Acad::ErrorStatus CLASS::dwgOutFields(AcDbDwgFiler* filer) const {                    \
        Acad::ErrorStatus es = AcDbDimension::dwgOutFields(filer);                        \
        if (es == Acad::eOk) es = dwgOutBlock(filer);                                     \
        return es == Acad::eOk ? dxftable::dwgOutLayout(filer, *this, dwgLayout<CLASS>()) : es; \
    }                                                                                     \
    Acad::ErrorStatus CLASS::dwgInFields(AcDbDwgFiler* filer) {                           \
        assertWriteEnabled();                                                             \
        Acad::ErrorStatus es = AcDbDimension::dwgInFields(filer);                         \
        if (es == Acad::eOk) es = dwgInBlock(filer);                                      \
        if (es == Acad::eOk) es = dxftable::dwgInLayout(filer, *this, dwgLayout<CLASS>());\
        afterDwgIn(filer);                                                                \
        return es;                                                                        \
    }

// A setter of a definition point or value that asks for a new picture.
#define DIMENSION_SETTER(CLASS, NAME, TYPE, MEMBER) \
    Acad::ErrorStatus CLASS::NAME(TYPE value) {     \
        assertWriteEnabled();                       \
        MEMBER = value;                             \
        markStale();                                \
        return Acad::eOk;                           \
    }

namespace {

AcGePoint3d moved(const AcGePoint3d& p, const AcGeMatrix3d& xform) {
    AcGePoint3d q = p;
    q.transformBy(xform);
    return q;
}

double turned(double angle, const AcGeMatrix3d& xform) {
    AcGeVector3d dir(std::cos(angle), std::sin(angle), 0.0);
    dir.transformBy(xform);
    return std::atan2(dir.y, dir.x);
}

// The point of the dimension line at the second extension line.
AcGePoint3d onLineAtSecond(const AcGePoint3d& onLine, const AcGePoint3d& ext2, double angle) {
    const AcGeVector3d d(std::cos(angle), std::sin(angle), 0.0);
    return onLine + d * (ext2 - onLine).dotProduct(d);
}

}  // namespace

// ---- rotated ----

AcDbRotatedDimension::AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1Point,
                                           const AcGePoint3d& xLine2Point, const AcGePoint3d& dimLinePoint,
                                           const ACHAR* dimText, AcDbObjectId dimStyle)
    : m_xLine1(xLine1Point), m_xLine2(xLine2Point), m_rotation(rotation) {
    m_defPoint = dimLinePoint;
    m_userText = dimText ? dimText : L"";
    m_dimStyle = dimStyle;
    m_flags = kBlockReferenceOnly | kRotated;
}

const Layout<AcDbRotatedDimension>& AcDbRotatedDimension::dxfLayout() {
    static const Layout<AcDbRotatedDimension> layout = {
        commonSubclass<AcDbRotatedDimension>(),
        {L"AcDbAlignedDimension",
         {{12, &AcDbRotatedDimension::m_insertion},
          {13, &AcDbRotatedDimension::m_xLine1},
          {14, &AcDbRotatedDimension::m_xLine2},
          {50, &AcDbRotatedDimension::m_rotation},
          {52, &AcDbRotatedDimension::m_oblique, Emit::NonZero}}},
        {L"AcDbRotatedDimension", {}},
    };
    return layout;
}

DIMENSION_SETTER(AcDbRotatedDimension, setXLine1Point, const AcGePoint3d&, m_xLine1)
DIMENSION_SETTER(AcDbRotatedDimension, setXLine2Point, const AcGePoint3d&, m_xLine2)
DIMENSION_SETTER(AcDbRotatedDimension, setDimLinePoint, const AcGePoint3d&, m_defPoint)
DIMENSION_SETTER(AcDbRotatedDimension, setRotation, double, m_rotation)
DIMENSION_SETTER(AcDbRotatedDimension, setOblique, double, m_oblique)

dimblock::Picture AcDbRotatedDimension::computePicture(const DimVars& vars) const {
    return dimblock::linear(m_xLine1, m_xLine2, m_defPoint, m_rotation, textInput(), vars);
}

void AcDbRotatedDimension::settleDefinition() { m_defPoint = onLineAtSecond(m_defPoint, m_xLine2, m_rotation); }

void AcDbRotatedDimension::transformDefinition(const AcGeMatrix3d& xform) {
    m_defPoint = moved(m_defPoint, xform);
    m_xLine1 = moved(m_xLine1, xform);
    m_xLine2 = moved(m_xLine2, xform);
    m_rotation = turned(m_rotation, xform);
}

DIMENSION_DWG_FILING(AcDbRotatedDimension)

// ---- aligned ----

AcDbAlignedDimension::AcDbAlignedDimension(const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                                           const AcGePoint3d& dimLinePoint, const ACHAR* dimText,
                                           AcDbObjectId dimStyle)
    : m_xLine1(xLine1Point), m_xLine2(xLine2Point) {
    m_defPoint = dimLinePoint;
    m_userText = dimText ? dimText : L"";
    m_dimStyle = dimStyle;
    m_flags = kBlockReferenceOnly | kAligned;
}

const Layout<AcDbAlignedDimension>& AcDbAlignedDimension::dxfLayout() {
    static const Layout<AcDbAlignedDimension> layout = {
        commonSubclass<AcDbAlignedDimension>(),
        {L"AcDbAlignedDimension",
         {{12, &AcDbAlignedDimension::m_insertion},
          {13, &AcDbAlignedDimension::m_xLine1},
          {14, &AcDbAlignedDimension::m_xLine2},
          {52, &AcDbAlignedDimension::m_oblique, Emit::NonZero}}},
    };
    return layout;
}

DIMENSION_SETTER(AcDbAlignedDimension, setXLine1Point, const AcGePoint3d&, m_xLine1)
DIMENSION_SETTER(AcDbAlignedDimension, setXLine2Point, const AcGePoint3d&, m_xLine2)
DIMENSION_SETTER(AcDbAlignedDimension, setDimLinePoint, const AcGePoint3d&, m_defPoint)
DIMENSION_SETTER(AcDbAlignedDimension, setOblique, double, m_oblique)

double AcDbAlignedDimension::lineAngle() const {
    const AcGeVector3d d = m_xLine2 - m_xLine1;
    return d.length() > 1e-12 ? std::atan2(d.y, d.x) : 0.0;
}

dimblock::Picture AcDbAlignedDimension::computePicture(const DimVars& vars) const {
    return dimblock::linear(m_xLine1, m_xLine2, m_defPoint, lineAngle(), textInput(), vars);
}

void AcDbAlignedDimension::settleDefinition() { m_defPoint = onLineAtSecond(m_defPoint, m_xLine2, lineAngle()); }

void AcDbAlignedDimension::transformDefinition(const AcGeMatrix3d& xform) {
    m_defPoint = moved(m_defPoint, xform);
    m_xLine1 = moved(m_xLine1, xform);
    m_xLine2 = moved(m_xLine2, xform);
}

DIMENSION_DWG_FILING(AcDbAlignedDimension)

// ---- radius ----

AcDbRadialDimension::AcDbRadialDimension(const AcGePoint3d& center, const AcGePoint3d& chordPoint,
                                         double leaderLength, const ACHAR* dimText, AcDbObjectId dimStyle)
    : m_chord(chordPoint), m_leaderLength(leaderLength) {
    m_defPoint = center;
    m_userText = dimText ? dimText : L"";
    m_dimStyle = dimStyle;
    m_flags = kBlockReferenceOnly | kRadial;
}

const Layout<AcDbRadialDimension>& AcDbRadialDimension::dxfLayout() {
    static const Layout<AcDbRadialDimension> layout = {
        commonSubclass<AcDbRadialDimension>(),
        {L"AcDbRadialDimension", {{15, &AcDbRadialDimension::m_chord}, {40, &AcDbRadialDimension::m_leaderLength}}},
    };
    return layout;
}

DIMENSION_SETTER(AcDbRadialDimension, setCenter, const AcGePoint3d&, m_defPoint)
DIMENSION_SETTER(AcDbRadialDimension, setChordPoint, const AcGePoint3d&, m_chord)
DIMENSION_SETTER(AcDbRadialDimension, setLeaderLength, double, m_leaderLength)

namespace {

// The text input of a leader kind: the leader's end stands for the text's place.
dimblock::TextInput leaderInput(dimblock::TextInput input, const AcGePoint3d& center, const AcGePoint3d& chord,
                                double leaderLength) {
    const AcGeVector3d out = chord - center;
    if (out.length() > 1e-12) input.userPosition = chord + out.normal() * leaderLength;
    else input.userPosition.reset();
    return input;
}

}  // namespace

dimblock::Picture AcDbRadialDimension::computePicture(const DimVars& vars) const {
    return dimblock::radial(m_defPoint, m_chord, leaderInput(textInput(), m_defPoint, m_chord, m_leaderLength), vars);
}

void AcDbRadialDimension::transformDefinition(const AcGeMatrix3d& xform) {
    const double before = m_defPoint.distanceTo(m_chord);
    m_defPoint = moved(m_defPoint, xform);
    m_chord = moved(m_chord, xform);
    if (before > 1e-12) m_leaderLength *= m_defPoint.distanceTo(m_chord) / before;
}

DIMENSION_DWG_FILING(AcDbRadialDimension)

// ---- diameter ----

AcDbDiametricDimension::AcDbDiametricDimension(const AcGePoint3d& chordPoint, const AcGePoint3d& farChordPoint,
                                               double leaderLength, const ACHAR* dimText, AcDbObjectId dimStyle)
    : m_chord(chordPoint), m_leaderLength(leaderLength) {
    m_defPoint = farChordPoint;
    m_userText = dimText ? dimText : L"";
    m_dimStyle = dimStyle;
    m_flags = kBlockReferenceOnly | kDiametric;
}

const Layout<AcDbDiametricDimension>& AcDbDiametricDimension::dxfLayout() {
    static const Layout<AcDbDiametricDimension> layout = {
        commonSubclass<AcDbDiametricDimension>(),
        {L"AcDbDiametricDimension",
         {{15, &AcDbDiametricDimension::m_chord}, {40, &AcDbDiametricDimension::m_leaderLength}}},
    };
    return layout;
}

DIMENSION_SETTER(AcDbDiametricDimension, setChordPoint, const AcGePoint3d&, m_chord)
DIMENSION_SETTER(AcDbDiametricDimension, setFarChordPoint, const AcGePoint3d&, m_defPoint)
DIMENSION_SETTER(AcDbDiametricDimension, setLeaderLength, double, m_leaderLength)

dimblock::Picture AcDbDiametricDimension::computePicture(const DimVars& vars) const {
    const AcGePoint3d center = m_defPoint + (m_chord - m_defPoint) * 0.5;
    return dimblock::diametric(m_defPoint, m_chord, leaderInput(textInput(), center, m_chord, m_leaderLength), vars);
}

void AcDbDiametricDimension::transformDefinition(const AcGeMatrix3d& xform) {
    const double before = m_defPoint.distanceTo(m_chord);
    m_defPoint = moved(m_defPoint, xform);
    m_chord = moved(m_chord, xform);
    if (before > 1e-12) m_leaderLength *= m_defPoint.distanceTo(m_chord) / before;
}

DIMENSION_DWG_FILING(AcDbDiametricDimension)

// ---- three-point angle ----

AcDb3PointAngularDimension::AcDb3PointAngularDimension(const AcGePoint3d& centerPoint, const AcGePoint3d& xLine1Point,
                                                       const AcGePoint3d& xLine2Point, const AcGePoint3d& arcPoint,
                                                       const ACHAR* dimText, AcDbObjectId dimStyle)
    : m_xLine1(xLine1Point), m_xLine2(xLine2Point), m_center(centerPoint) {
    m_defPoint = arcPoint;
    m_userText = dimText ? dimText : L"";
    m_dimStyle = dimStyle;
    m_flags = kBlockReferenceOnly | kThreePointAngular;
}

const Layout<AcDb3PointAngularDimension>& AcDb3PointAngularDimension::dxfLayout() {
    static const Layout<AcDb3PointAngularDimension> layout = {
        commonSubclass<AcDb3PointAngularDimension>(),
        {L"AcDb3PointAngularDimension",
         {{13, &AcDb3PointAngularDimension::m_xLine1},
          {14, &AcDb3PointAngularDimension::m_xLine2},
          {15, &AcDb3PointAngularDimension::m_center}}},
    };
    return layout;
}

DIMENSION_SETTER(AcDb3PointAngularDimension, setCenterPoint, const AcGePoint3d&, m_center)
DIMENSION_SETTER(AcDb3PointAngularDimension, setXLine1Point, const AcGePoint3d&, m_xLine1)
DIMENSION_SETTER(AcDb3PointAngularDimension, setXLine2Point, const AcGePoint3d&, m_xLine2)
DIMENSION_SETTER(AcDb3PointAngularDimension, setArcPoint, const AcGePoint3d&, m_defPoint)

dimblock::Picture AcDb3PointAngularDimension::computePicture(const DimVars& vars) const {
    return dimblock::angular(m_center, m_xLine1, m_xLine2, m_defPoint, textInput(), vars);
}

void AcDb3PointAngularDimension::transformDefinition(const AcGeMatrix3d& xform) {
    m_defPoint = moved(m_defPoint, xform);
    m_xLine1 = moved(m_xLine1, xform);
    m_xLine2 = moved(m_xLine2, xform);
    m_center = moved(m_center, xform);
}

DIMENSION_DWG_FILING(AcDb3PointAngularDimension)

// ---- two-line angle ----

AcDb2LineAngularDimension::AcDb2LineAngularDimension(const AcGePoint3d& xLine1Start, const AcGePoint3d& xLine1End,
                                                     const AcGePoint3d& xLine2Start, const AcGePoint3d& xLine2End,
                                                     const AcGePoint3d& arcPoint, const ACHAR* dimText,
                                                     AcDbObjectId dimStyle)
    : m_xLine1Start(xLine1Start), m_xLine1End(xLine1End), m_xLine2Start(xLine2Start), m_arcPoint(arcPoint) {
    m_defPoint = xLine2End;
    m_userText = dimText ? dimText : L"";
    m_dimStyle = dimStyle;
    m_flags = kBlockReferenceOnly | kTwoLineAngular;
}

const Layout<AcDb2LineAngularDimension>& AcDb2LineAngularDimension::dxfLayout() {
    static const Layout<AcDb2LineAngularDimension> layout = {
        commonSubclass<AcDb2LineAngularDimension>(),
        {L"AcDb2LineAngularDimension",
         {{13, &AcDb2LineAngularDimension::m_xLine1Start},
          {14, &AcDb2LineAngularDimension::m_xLine1End},
          {15, &AcDb2LineAngularDimension::m_xLine2Start},
          {16, &AcDb2LineAngularDimension::m_arcPoint}}},
    };
    return layout;
}

DIMENSION_SETTER(AcDb2LineAngularDimension, setXLine1Start, const AcGePoint3d&, m_xLine1Start)
DIMENSION_SETTER(AcDb2LineAngularDimension, setXLine1End, const AcGePoint3d&, m_xLine1End)
DIMENSION_SETTER(AcDb2LineAngularDimension, setXLine2Start, const AcGePoint3d&, m_xLine2Start)
DIMENSION_SETTER(AcDb2LineAngularDimension, setXLine2End, const AcGePoint3d&, m_defPoint)
DIMENSION_SETTER(AcDb2LineAngularDimension, setArcPoint, const AcGePoint3d&, m_arcPoint)

dimblock::Picture AcDb2LineAngularDimension::computePicture(const DimVars& vars) const {
    return dimblock::twoLineAngular(m_xLine1Start, m_xLine1End, m_xLine2Start, m_defPoint, m_arcPoint, textInput(),
                                    vars);
}

void AcDb2LineAngularDimension::transformDefinition(const AcGeMatrix3d& xform) {
    m_defPoint = moved(m_defPoint, xform);
    m_xLine1Start = moved(m_xLine1Start, xform);
    m_xLine1End = moved(m_xLine1End, xform);
    m_xLine2Start = moved(m_xLine2Start, xform);
    m_arcPoint = moved(m_arcPoint, xform);
}

DIMENSION_DWG_FILING(AcDb2LineAngularDimension)
