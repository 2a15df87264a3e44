// The members of an older part-number balloon (both stored formats) and the rules on them
// that need no host: labels and their numbers, the picture of leader, end mark and heads
// in every shape, the oval construction, grips and their moves, transforms, positions
// and the head geometry queries.
//
// Per-entry measures live in growable storage: a balloon read from a record with more
// than the 200 entries of the data model keeps them all. The vectors hold at least 200
// values and at least m_iCount.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "annocore/legacy/legacy_primitives.h"
#include "ge/matrix3d.h"

inline constexpr int kLegacyBalloonEntrySlots = 200;

struct LegacyBalloonData {
    AcGePoint3d m_ptPosition;      // head position: centre of the first head, start of the first underline
    AcGePoint3d m_ptLeaderStart;   // on the part; the end mark stands here
    AcGePoint3d m_ptSideGrip;      // written by the draw; its grip chooses the side
    AcGePoint3d m_ptBend;          // bend of the leader
    AcGePoint3d m_ptArrayGrip;     // written by the draw; its grip switches row and column
    AcGePoint3d m_ptLastPosition;  // head position before the last position operation
    AcGePoint3d m_ptOrderGrip;     // written by the draw; its grip reverses the numbering
    AcGeVector3d m_vNormal{0, 0, 1};
    double m_dHeadSize = 0.0;     // D: circle diameter, underline length, oval width
    double m_dTextHeight = 0.0;   // H
    double m_dTextGap = 0.0;      // G
    double m_dHeadHeight = 0.0;   // V: oval height, column pitch
    double m_dLabelMargin = 0.0;  // M: notch depth; gap beside a dash
    double m_dHeadGap = 0.0;      // W: notch width; dash length
    double m_dArrowSize = 0.0;    // A
    double m_dScale = 1.0;
    std::vector<double> m_dTextOffset;
    double m_dWidthFactor = 1.0;
    std::vector<double> m_dTextWidth;
    Adesk::Int16 m_iFormat = 1;
    Adesk::Int16 m_iSide = -1;  // 1 heads to +X; other values to -X; -1 undecided
    Adesk::Int16 m_iLineColor = 0;
    Adesk::Int16 m_iTextColor = 0;
    Adesk::Int16 m_iArrow = 0;  // 0 dot, 2 filled arrow, other open arrow
    Adesk::Int16 m_iShowClass = 0;
    Adesk::Int16 m_iShowClassNow = 1;
    Adesk::Int16 m_iStyle5 = 0;
    int m_bKeepWidths = 0;
    Adesk::Int16 m_iLine = 1;  // 1: the balloon has a leader
    Adesk::Int16 m_iStartNumber = 0;
    Adesk::Int16 m_iArrayFlags = 0;  // bit 0 column, bit 1 numbering reversed
    Adesk::Int16 m_iShape = 0;       // 0 underline, 1 circle, 2 bare text, 3 oval, 6 bare line
    Adesk::Int16 m_iCount = 0;
    Adesk::Int16 m_iSpare1 = 0;
    Adesk::Int16 m_iTextsPerEntry = 0;
    Adesk::Int16 m_iSpare2 = 0;
    std::wstring m_sClassName;
    std::wstring m_sPrefix;
    std::wstring m_sSuffix;
    std::array<int, 3> m_nSpare{0, 0, 0};
    int m_bMeasure = 1;
    int m_bSideFixed = 0;
    std::wstring m_szLabel;  // the label of the entry drawn last

    LegacyBalloonData() { ensureEntrySlots(0); }
    void ensureEntrySlots(int count);
    int count() const { return m_iCount > 0 ? m_iCount : 0; }
    double widthOf(int entry) const;
    double offsetOf(int entry) const;
};

// Whether labels may begin with the class name (the first format's never do).
struct LegacyBalloonRules {
    bool classNameInLabels = true;
};

// The number shown for running number r: r, or its mirror 2s + n - 1 - r by the order bit
// and the direction in which a column grows.
int LegacyBalloonEntryNumber(const LegacyBalloonData& balloon, int running);
// The label of running number r: [class name][prefix]number[suffix].
std::wstring LegacyBalloonLabel(const LegacyBalloonData& balloon, const LegacyBalloonRules& rules, int running);
// The eight junction and axis points of an oval head around the centre.
std::array<AcGePoint3d, 8> LegacyOvalPoints(const LegacyBalloonData& balloon, const AcGePoint3d& centre);

// The picture of a balloon from its stored measures, and the grip points a draw writes
// back (a shape that writes none leaves them as they were). styleWidthFactor is the
// width factor F of the labels.
struct LegacyBalloonPicture {
    LegacyPicture picture;
    AcGePoint3d sideGrip, arrayGrip, orderGrip;
    bool hasSideGrip = false, hasArrayGrip = false, hasOrderGrip = false;
    std::wstring lastLabel;
};
LegacyBalloonPicture LayoutLegacyBalloon(const LegacyBalloonData& balloon, const LegacyBalloonRules& rules);

// Grips in the host's order: leader start and bend (with a leader), head position, side
// grip (underlines), row/column grip (several entries, not bare text), order grip
// (several entries).
std::vector<AcGePoint3d> LegacyBalloonGripPoints(const LegacyBalloonData& balloon);
// Moves the grips of the given indices by the offset, with the rules of the leader, the
// side, row or column and the numbering order.
void MoveLegacyBalloonGrips(LegacyBalloonData& balloon, const std::vector<int>& indices, const AcGeVector3d& offset);
// Transforms the points and the normal; scales the lengths when asked and x and y scale
// alike; keeps a natural side natural.
void TransformLegacyBalloon(LegacyBalloonData& balloon, const AcGeMatrix3d& transform, bool scaleLengths);
// Snap points: leader start, head position and row/column grip at end points; the bend at
// mid points.
std::vector<AcGePoint3d> LegacyBalloonSnapPoints(const LegacyBalloonData& balloon, int osnapMode);

// Position operations.
void SetLegacyBalloonPosition(LegacyBalloonData& balloon, const AcGePoint3d& position);
void MoveLegacyBalloonPosition(LegacyBalloonData& balloon, const AcGePoint3d& position);
void RestoreLegacyBalloonPosition(LegacyBalloonData& balloon);

// Head geometry queries.
double LegacyBalloonHeadWidth(const LegacyBalloonData& balloon);
double LegacyBalloonGroupLength(const LegacyBalloonData& balloon);
double LegacyBalloonGroupHeight(const LegacyBalloonData& balloon);
double LegacyBalloonHeadHeight(const LegacyBalloonData& balloon);
double LegacyBalloonHalfHeadHeight(const LegacyBalloonData& balloon);
double LegacyBalloonJoinOffset(const LegacyBalloonData& balloon);
