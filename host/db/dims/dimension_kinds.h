// The dimension kinds the drawings use.
//   AcDbRotatedDimension  (kind 0): subclass AcDbAlignedDimension with 12, 13 and 14 the
//       extension line origins, 50 the dimension line's angle, 52 oblique; then the
//       marker AcDbRotatedDimension. Group 10 lies on the dimension line at the second
//       extension line.
//   AcDbAlignedDimension  (kind 1): the same without the angle; the line runs along 13-14.
//   AcDbDiametricDimension (kind 3): subclass AcDbDiametricDimension with 15 the picked
//       end of the diameter, 40 leader length; group 10 is the far end.
//   AcDbRadialDimension   (kind 4): subclass AcDbRadialDimension with 15 the point on the
//       curve, 40 leader length; group 10 is the centre.
//   AcDb2LineAngularDimension (kind 2): subclass AcDb2LineAngularDimension with 13 and 14
//       the first line, 15 the start of the second line, 16 a point on the dimension arc;
//       group 10 is the end of the second line.
//   AcDb3PointAngularDimension (kind 5): subclass AcDb3PointAngularDimension with 13 and
//       14 points on the two sides, 15 the vertex; group 10 lies on the dimension arc.
// Leader lengths run from the point on the curve outwards (negative: towards the centre).
#pragma once

#include "db/dims/dimension.h"

class HOST_API AcDbRotatedDimension : public AcDbDimension {
public:
    ACRX_DECLARE_MEMBERS(AcDbRotatedDimension);
    AcDbRotatedDimension() = default;
    AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                         const AcGePoint3d& dimLinePoint, const ACHAR* dimText = nullptr,
                         AcDbObjectId dimStyle = AcDbObjectId::kNull);
    Kind dimKind() const override { return kRotated; }

    AcGePoint3d xLine1Point() const { assertReadEnabled(); return m_xLine1; }
    Acad::ErrorStatus setXLine1Point(const AcGePoint3d& point);
    AcGePoint3d xLine2Point() const { assertReadEnabled(); return m_xLine2; }
    Acad::ErrorStatus setXLine2Point(const AcGePoint3d& point);
    AcGePoint3d dimLinePoint() const { assertReadEnabled(); return m_defPoint; }
    Acad::ErrorStatus setDimLinePoint(const AcGePoint3d& point);
    double rotation() const { assertReadEnabled(); return m_rotation; }
    Acad::ErrorStatus setRotation(double angle);
    double oblique() const { assertReadEnabled(); return m_oblique; }
    Acad::ErrorStatus setOblique(double angle);

    ACDB_DIMENSION_FILING_MEMBERS(AcDbRotatedDimension)

protected:
    std::vector<AcGePoint3d> definitionPoints() const override { return {m_xLine1, m_xLine2, m_defPoint}; }
    dimblock::Picture computePicture(const DimVars& vars) const override;
    void settleDefinition() override;
    void transformDefinition(const AcGeMatrix3d& xform) override;

private:
    friend class AcDbDimension;
    AcGePoint3d m_insertion;
    AcGePoint3d m_xLine1;
    AcGePoint3d m_xLine2;
    double m_rotation = 0.0;
    double m_oblique = 0.0;
};

class HOST_API AcDbAlignedDimension : public AcDbDimension {
public:
    ACRX_DECLARE_MEMBERS(AcDbAlignedDimension);
    AcDbAlignedDimension() = default;
    AcDbAlignedDimension(const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                         const AcGePoint3d& dimLinePoint, const ACHAR* dimText = nullptr,
                         AcDbObjectId dimStyle = AcDbObjectId::kNull);
    Kind dimKind() const override { return kAligned; }

    AcGePoint3d xLine1Point() const { assertReadEnabled(); return m_xLine1; }
    Acad::ErrorStatus setXLine1Point(const AcGePoint3d& point);
    AcGePoint3d xLine2Point() const { assertReadEnabled(); return m_xLine2; }
    Acad::ErrorStatus setXLine2Point(const AcGePoint3d& point);
    AcGePoint3d dimLinePoint() const { assertReadEnabled(); return m_defPoint; }
    Acad::ErrorStatus setDimLinePoint(const AcGePoint3d& point);
    double oblique() const { assertReadEnabled(); return m_oblique; }
    Acad::ErrorStatus setOblique(double angle);

    ACDB_DIMENSION_FILING_MEMBERS(AcDbAlignedDimension)

protected:
    std::vector<AcGePoint3d> definitionPoints() const override { return {m_xLine1, m_xLine2, m_defPoint}; }
    dimblock::Picture computePicture(const DimVars& vars) const override;
    void settleDefinition() override;
    void transformDefinition(const AcGeMatrix3d& xform) override;

private:
    double lineAngle() const;
    AcGePoint3d m_insertion;
    AcGePoint3d m_xLine1;
    AcGePoint3d m_xLine2;
    double m_oblique = 0.0;
};

class HOST_API AcDbRadialDimension : public AcDbDimension {
public:
    ACRX_DECLARE_MEMBERS(AcDbRadialDimension);
    AcDbRadialDimension() = default;
    AcDbRadialDimension(const AcGePoint3d& center, const AcGePoint3d& chordPoint, double leaderLength,
                        const ACHAR* dimText = nullptr, AcDbObjectId dimStyle = AcDbObjectId::kNull);
    Kind dimKind() const override { return kRadial; }

    AcGePoint3d center() const { assertReadEnabled(); return m_defPoint; }
    Acad::ErrorStatus setCenter(const AcGePoint3d& point);
    AcGePoint3d chordPoint() const { assertReadEnabled(); return m_chord; }
    Acad::ErrorStatus setChordPoint(const AcGePoint3d& point);
    double leaderLength() const { assertReadEnabled(); return m_leaderLength; }
    Acad::ErrorStatus setLeaderLength(double length);

    ACDB_DIMENSION_FILING_MEMBERS(AcDbRadialDimension)

protected:
    std::vector<AcGePoint3d> definitionPoints() const override { return {m_defPoint, m_chord}; }
    dimblock::Picture computePicture(const DimVars& vars) const override;
    void transformDefinition(const AcGeMatrix3d& xform) override;

private:
    AcGePoint3d m_chord;
    double m_leaderLength = 0.0;
};

class HOST_API AcDbDiametricDimension : public AcDbDimension {
public:
    ACRX_DECLARE_MEMBERS(AcDbDiametricDimension);
    AcDbDiametricDimension() = default;
    AcDbDiametricDimension(const AcGePoint3d& chordPoint, const AcGePoint3d& farChordPoint, double leaderLength,
                           const ACHAR* dimText = nullptr, AcDbObjectId dimStyle = AcDbObjectId::kNull);
    Kind dimKind() const override { return kDiametric; }

    AcGePoint3d chordPoint() const { assertReadEnabled(); return m_chord; }
    Acad::ErrorStatus setChordPoint(const AcGePoint3d& point);
    AcGePoint3d farChordPoint() const { assertReadEnabled(); return m_defPoint; }
    Acad::ErrorStatus setFarChordPoint(const AcGePoint3d& point);
    double leaderLength() const { assertReadEnabled(); return m_leaderLength; }
    Acad::ErrorStatus setLeaderLength(double length);

    ACDB_DIMENSION_FILING_MEMBERS(AcDbDiametricDimension)

protected:
    std::vector<AcGePoint3d> definitionPoints() const override { return {m_chord, m_defPoint}; }
    dimblock::Picture computePicture(const DimVars& vars) const override;
    void transformDefinition(const AcGeMatrix3d& xform) override;

private:
    AcGePoint3d m_chord;
    double m_leaderLength = 0.0;
};

class HOST_API AcDb3PointAngularDimension : public AcDbDimension {
public:
    ACRX_DECLARE_MEMBERS(AcDb3PointAngularDimension);
    AcDb3PointAngularDimension() = default;
    AcDb3PointAngularDimension(const AcGePoint3d& centerPoint, const AcGePoint3d& xLine1Point,
                               const AcGePoint3d& xLine2Point, const AcGePoint3d& arcPoint,
                               const ACHAR* dimText = nullptr, AcDbObjectId dimStyle = AcDbObjectId::kNull);
    Kind dimKind() const override { return kThreePointAngular; }

    AcGePoint3d centerPoint() const { assertReadEnabled(); return m_center; }
    Acad::ErrorStatus setCenterPoint(const AcGePoint3d& point);
    AcGePoint3d xLine1Point() const { assertReadEnabled(); return m_xLine1; }
    Acad::ErrorStatus setXLine1Point(const AcGePoint3d& point);
    AcGePoint3d xLine2Point() const { assertReadEnabled(); return m_xLine2; }
    Acad::ErrorStatus setXLine2Point(const AcGePoint3d& point);
    AcGePoint3d arcPoint() const { assertReadEnabled(); return m_defPoint; }
    Acad::ErrorStatus setArcPoint(const AcGePoint3d& point);

    ACDB_DIMENSION_FILING_MEMBERS(AcDb3PointAngularDimension)

protected:
    std::vector<AcGePoint3d> definitionPoints() const override { return {m_center, m_xLine1, m_xLine2, m_defPoint}; }
    dimblock::Picture computePicture(const DimVars& vars) const override;
    void transformDefinition(const AcGeMatrix3d& xform) override;

private:
    AcGePoint3d m_xLine1;
    AcGePoint3d m_xLine2;
    AcGePoint3d m_center;
};

class HOST_API AcDb2LineAngularDimension : public AcDbDimension {
public:
    ACRX_DECLARE_MEMBERS(AcDb2LineAngularDimension);
    AcDb2LineAngularDimension() = default;
    AcDb2LineAngularDimension(const AcGePoint3d& xLine1Start, const AcGePoint3d& xLine1End,
                              const AcGePoint3d& xLine2Start, const AcGePoint3d& xLine2End,
                              const AcGePoint3d& arcPoint, const ACHAR* dimText = nullptr,
                              AcDbObjectId dimStyle = AcDbObjectId::kNull);
    Kind dimKind() const override { return kTwoLineAngular; }

    AcGePoint3d xLine1Start() const { assertReadEnabled(); return m_xLine1Start; }
    Acad::ErrorStatus setXLine1Start(const AcGePoint3d& point);
    AcGePoint3d xLine1End() const { assertReadEnabled(); return m_xLine1End; }
    Acad::ErrorStatus setXLine1End(const AcGePoint3d& point);
    AcGePoint3d xLine2Start() const { assertReadEnabled(); return m_xLine2Start; }
    Acad::ErrorStatus setXLine2Start(const AcGePoint3d& point);
    AcGePoint3d xLine2End() const { assertReadEnabled(); return m_defPoint; }
    Acad::ErrorStatus setXLine2End(const AcGePoint3d& point);
    AcGePoint3d arcPoint() const { assertReadEnabled(); return m_arcPoint; }
    Acad::ErrorStatus setArcPoint(const AcGePoint3d& point);

    ACDB_DIMENSION_FILING_MEMBERS(AcDb2LineAngularDimension)

protected:
    std::vector<AcGePoint3d> definitionPoints() const override { return {m_xLine1Start, m_xLine1End, m_xLine2Start, m_defPoint, m_arcPoint}; }
    dimblock::Picture computePicture(const DimVars& vars) const override;
    void transformDefinition(const AcGeMatrix3d& xform) override;

private:
    AcGePoint3d m_xLine1Start;
    AcGePoint3d m_xLine1End;
    AcGePoint3d m_xLine2Start;
    AcGePoint3d m_arcPoint;
};
