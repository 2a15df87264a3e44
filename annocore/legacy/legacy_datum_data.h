// The members of the older datum feature symbol (both stored formats, AcDbJiZhunV2 and
// AcDbJiZhun) and the rules on them that need no drawing: the record with and without
// its marked block, the transform of the leader and sizes, the side test against the
// feature line and the grip moves.
//
// A datum symbol is a letter in a circle (shapes 1 and 2), beside a bar (shape 3) or in a
// datum-target circle with a second text (shape 4); a leader runs from its foot F on the
// feature through the bend B to the frame point P on the symbol. The leader leaves the
// feature line (direction m_dFeatureAngle) at right angles.
#pragma once

#include <string>

#include "annocore/legacy/legacy_format_word.h"
#include "base/error_status.h"
#include "db/db_arrays.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

class AcDbDwgFiler;

struct LegacyDatumData {
    AcGePoint3d m_ptFrame;    // P, grip 0
    AcGePoint3d m_ptBend;     // B, grip 1
    AcGePoint3d m_ptFoot;     // F, grip 2
    AcGePoint3d m_ptFeature;  // a point on the feature line; not saved
    AcGeVector3d m_vNormal{0, 0, 1};
    double m_dSize = 0.0;        // circle diameter (shapes 1, 2), bar length (1, 3)
    double m_dTextHeight = 0.0;
    double m_dFeatureAngle = 0.0;
    double m_dTargetSize = 0.0;  // target circle diameter (shape 4)
    std::wstring m_sText;        // the datum letter; the lower text of shape 4
    std::wstring m_sSubText;     // the upper text of shape 4
    Adesk::Int32 m_iShape = 1;
    Adesk::Int32 m_iSide = 0;    // 2 left of the feature line's direction, else 1
    Adesk::Int32 m_iColor = 0;
    Adesk::Int32 m_iTextColor = 0;
    Adesk::Int32 m_iFilled = 0;  // 1 filled arrowhead
    Adesk::Int32 m_iFormat = 0;  // first format: the marker read, 0 without one
    double m_dTextWidth = 0.0;
    double m_dSubTextWidth = 0.0;
    double m_dTextOffset = 0.0;
    double m_dSubTextOffset = 0.0;
    // 1 after a transform or grip move: the next draw keeps the four measures.
    Adesk::Int32 m_bSkipMeasure = 0;
};

// The record after the common entity fields; withMarker writes the marked block (the
// marker 20031 and the four text measures).
void WriteDatumRecord(AcDbDwgFiler* filer, const LegacyDatumData& data, bool withMarker);
// Reads either form; `marker` receives the marker (0 for a record without it, whose
// measures keep their values). Returns the filer's status.
Acad::ErrorStatus ReadDatumRecord(AcDbDwgFiler* filer, LegacyDatumData& data, Adesk::Int32& marker);

// Scales the sizes and measures by the matrix's scale, transforms the leader and the
// normal, takes the feature line square to the leader's first segment again and asks
// the next draw to keep its measures. The feature point stays.
void TransformDatum(LegacyDatumData& data, const AcGeMatrix3d& transform);
// m_iSide from a point's position against the feature line through m_ptFeature.
void SetDatumSideFromPoint(LegacyDatumData& data, const AcGePoint3d& point);

// Placement from a picked point q (the foot of a straight leader square to the feature
// line; a pick within 2 units of the line is pushed 8 units off it first). The feature
// line given, through its point and at its angle:
void PlaceDatumOnFeature(LegacyDatumData& data, const AcGePoint3d& picked, double featureAngle,
                         const AcGePoint3d& featurePoint);
// The feature line kept, the second format's way: a pick too close to the line is
// refused (only the bend is set again), else the frame point is the pick and the foot
// the pick's perpendicular foot on the line.
void PlaceDatumFrameSecondFormat(LegacyDatumData& data, const AcGePoint3d& picked);
// The first format's way: a pick too close is pushed off the line; the foot slides along
// the line to the pick and the leader leaves it square.
void PlaceDatumFrameFirstFormat(LegacyDatumData& data, const AcGePoint3d& picked);

// The grip move of the frame point (0) and the bend (1), with its checks; other indices
// are ignored. True when the foot (2) is to be moved as well, which moves the whole
// symbol: the caller applies its own transform with that translation. A refused or
// undone move returns the points as they were (or as an earlier grip of the call left
// them). Prints the trace line of a leader running left.
bool MoveDatumGrips(LegacyDatumData& data, const AcDbIntArray& indices, const AcGeVector3d& offset);
