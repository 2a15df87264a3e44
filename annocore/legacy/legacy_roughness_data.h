// The members of the older surface-roughness symbol (both stored formats, AcDbCucao and
// AcDbCucaoV2) and the rules on them that need no drawing: both records, the layout
// string of cached text widths (with the second format's scale factor as its second
// word), the grip move along the surface line, and both transforms.
//
// The symbol is a V whose tip P stands on the surface line (direction a); its legs stand
// at 60 degrees to the line, the short one h1 high, the long one h2; side 1 or 2 tells on
// which side of the line the V opens. The layout computes the outline points S (short
// leg's end), B (bar point), T (long leg's top), E (top line's end), the six text anchors,
// the circle centre C and the lay mark points.
#pragma once

#include <string>

#include "base/error_status.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

class AcDbDwgFiler;

inline constexpr int kRoughnessTexts = 6;
// The first format's record carries it (and text 0's own height) when it was read so.
inline constexpr Adesk::Int32 kRoughnessFormatWord = 2003;

struct LegacyRoughnessData {
    AcGePoint3d m_ptPosition;  // P, the tip of the V; the one grip
    AcGeVector3d m_vNormal{0, 0, 1};
    double m_dRotation = 0.0;  // a, direction of the surface line
    double m_dShortHeight = 0.0;  // h1
    double m_dLongHeight = 0.0;   // h2
    double m_dTextHeight = 0.0;   // th: texts 1-5 and the lay mark
    double m_dTextHeight0 = 0.0;  // th0: text 0
    double m_dTopLength = 0.0;    // L
    std::wstring m_sText[kRoughnessTexts];
    std::wstring m_sLayLetter;
    std::wstring m_sLayout;  // the six text widths, "%lf,..." (second format: " %f" F)
    Adesk::Int32 m_iSide = 0;
    Adesk::Int32 m_iLayKind = 0;
    Adesk::Int32 m_iBaseKind = 0;  // 0 open, 1 bar, 2 inscribed circle
    Adesk::Int32 m_iAllRound = 0;
    Adesk::Int32 m_iColor = 0;
    Adesk::Int32 m_iTextColor = 0;
    AcGePoint3d m_ptShortEnd;  // S
    AcGePoint3d m_ptBar;       // B
    AcGePoint3d m_ptTop;       // T
    AcGePoint3d m_ptTopEnd;    // E
    AcGePoint3d m_ptAnchor[kRoughnessTexts];
    AcGePoint3d m_ptCentre;      // C
    AcGePoint3d m_ptLayBase;     // M
    AcGePoint3d m_ptLayLetter;   // N
    AcGePoint3d m_ptLay[3];      // M1, M2, M3
    double m_dWidth[kRoughnessTexts]{};
    Adesk::Int32 m_bUseStoredWidths = 0;
    Adesk::Int32 m_iFormat = 0;  // first format: 2003 when read with the word
    double m_dWidthFactor = 1.0;
    double m_dScale = 1.0;  // second format: F
};

// First format. The record with the format word and th0 when m_iFormat is 2003.
void WriteRoughnessRecord(AcDbDwgFiler* filer, const LegacyRoughnessData& data);
// Reads either form: a first Int32 of 2003 after the bar point is the word (m_iFormat
// becomes 2003), else the side; without the word th0 becomes th.
Acad::ErrorStatus ReadRoughnessRecord(AcDbDwgFiler* filer, LegacyRoughnessData& data);
// Second format: the word and th0 always written; th0 always read, the word when there;
// F taken from the layout string.
void WriteRoughnessRecordV2(AcDbDwgFiler* filer, const LegacyRoughnessData& data);
Acad::ErrorStatus ReadRoughnessRecordV2(AcDbDwgFiler* filer, LegacyRoughnessData& data);

// The first six comma-separated reals of a layout string into widths (the others keep
// their values); what follows them is ignored.
void ReadRoughnessWidths(const std::wstring& layout, double (&widths)[kRoughnessTexts]);
// The six widths with "%lf," and, when withScale, a blank and the scale with "%f".
std::wstring FormatRoughnessLayout(const double (&widths)[kRoughnessTexts], bool withScale, double scale);
// F from the layout string's second blank-separated word; 1 when there is none, or when
// it is 0 or no number (a scale the draw could not divide by).
double RoughnessScaleOfLayout(const std::wstring& layout);
// Second format: the widths of the layout string and h1, h2, th and th0 multiplied by x;
// the string keeps F.
void RescaleRoughness(LegacyRoughnessData& data, double x);

// The grip move: P slides along its surface line to the cursor, the V opens towards the
// cursor's side. A move that would divide by a zero tangent is refused.
void MoveRoughnessGrip(LegacyRoughnessData& data, const AcGeVector3d& offset);
// First format: sizes and widths scaled by a uniform matrix, P and B transformed, the
// rotation and side found again from the direction P to B.
void TransformRoughness(LegacyRoughnessData& data, const AcGeMatrix3d& transform);
// Second format: F scaled by a uniform matrix, the rotation found from the transformed
// bar S-B, the side from where P lies against it.
void TransformRoughnessV2(LegacyRoughnessData& data, const AcGeMatrix3d& transform);
