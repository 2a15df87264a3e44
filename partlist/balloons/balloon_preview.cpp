// The leader-balloon preview: where its first head lies for each arrangement, the
// numbers in their order, and the heads with their knees, underlines and numbers.
#include "partlist/balloons/balloon_preview.h"

#include <algorithm>
#include <vector>

#include "annocore/entity/dim_draw_context.h"
#include "annocore/frame/symbol_lookups.h"

namespace {

constexpr Adesk::UInt16 kNoBackground = 257;

// The numbers of the heads, first head first.
std::vector<CString> HeadNumbers(const BalloonPreviewSettings& s, bool stacked) {
    std::vector<CString> numbers;
    // Reversing puts each later number in front: first number 5 with count 3 gives 7, 6, 5. A
    // downward stack turns the list once more, so both together give 5, 6, 7 again. A count of 0
    // gives no heads.
    for (int i = 0; i < s.iNumberCount; ++i) {
        CString text;
        text.Format(L"%d", s.iFirstNumber + i);
        if (s.iReverseNumbers && i > 0) numbers.insert(numbers.begin(), text);
        else numbers.push_back(text);
    }
    // A stack hanging below the leader end is drawn from its bottom head up.
    if (stacked && s.iStackedDown == 1) std::reverse(numbers.begin(), numbers.end());
    return numbers;
}

void DrawHead(DimDrawContext& context, const BalloonPreviewSettings& s, const AcGePoint3d& p, const CString& number) {
    const AcGeVector3d half(s.dHeadLength / 2, 0, 0);
    context.colorIndex = s.iUnderlineColor;
    context.DrawLine(p - half, p + half);
    // With hidden numbers the head is its underline alone.
    if (s.iShowNumbers <= 0) return;
    AcDbObjectId style;
    GetTextStyleId(s.sNumberStyle, style);
    context.textStyleName = s.sNumberStyle;
    context.textStyleId = style;
    context.colorIndex = s.iNumberColor;
    context.textHeight = s.dNumberHeight;
    // The text point is raised by the offset plus half the height: offset 1 and height 4 put it 3
    // above the line.
    context.DrawText(0, p + AcGeVector3d(0, s.dNumberOffset + s.dNumberHeight / 2, 0), AcGeVector3d::kXAxis,
                     number.GetString(), 0.0, kNoBackground);
}

}  // namespace

// One object shared by all previews; drawing also writes to it, see iStackedDown.
BalloonPreviewSettings& GetBalloonPreviewSettings() {
    static BalloonPreviewSettings settings;
    return settings;
}

CDoRevEnt::CDoRevEnt(const AcGePoint3d& start, const AcGePoint3d& end) : leaderStart(start), leaderEnd(end) {
    setLinetype(L"Continuous");
}

CDoRevEnt::~CDoRevEnt() = default;

Adesk::Boolean CDoRevEnt::subWorldDraw(AcGiWorldDraw* mode) {
    BalloonPreviewSettings& s = GetBalloonPreviewSettings();
    DimDrawContext context;
    context.mode = kDrawDisplay;
    context.worldDraw = mode;
    context.colorIndex = static_cast<Adesk::Int16>(colorIndex());
    context.linetypeId = linetypeId();
    context.linetypeScale = linetypeScale();

    const int n = s.iNumberCount;
    const double L = s.dHeadLength;
    const AcGePoint3d& A = leaderStart;
    const AcGePoint3d& B = leaderEnd;
    const AcGeVector3d& d = s.vDirection;
    context.colorIndex = s.iLeaderColor;
    context.DrawLine(A, B);

    // Centre of the first head drawn; the others follow to the right or upward.
    AcGePoint3d centre = B + d * (L / 2);
    if (n >= 2 && !s.iVertical) {
        // Heads run rightward even when the leader points elsewhere, so the first moves out by the
        // whole row. Length 10, gap 2 and three heads give 30 + 4 - 5 = 29: centres at 29, 17 and
        // 5 from B, the last head ending at B.
        if (!d.isEqualTo(AcGeVector3d::kXAxis)) centre = B + d * (L * n + s.dHeadGap * (n - 1) - L / 2);
    } else if (n >= 2) {
        const AcGeVector3d stack(0, s.dStackPitch * (n - 1), 0);
        // Must be set before the heads are drawn, because HeadNumbers reads it from the shared
        // settings. Equal heights count as upward.
        s.iStackedDown = B.y < A.y ? 1 : 0;
        // The heads are drawn upward, so a hanging stack starts at its lowest one: pitch 8 and
        // three heads lower the start by 16.
        if (s.iStackedDown) centre -= stack;
        context.colorIndex = s.iLeaderColor;
        context.DrawLine(B, s.iStackedDown ? B - stack : B + stack);
    }
    context.colorIndex = s.iLeaderColor;
    context.DrawCircle(A, s.dDotDiameter / 2, 1);
    DrawBalloonPreviewHeads(context, centre);
    return Adesk::kTrue;
}

void DrawBalloonPreviewHeads(DimDrawContext& context, const AcGePoint3d& centre) {
    const BalloonPreviewSettings& s = GetBalloonPreviewSettings();
    const bool stacked = s.iVertical != 0;
    const std::vector<CString> numbers = HeadNumbers(s, stacked);
    const double L = s.dHeadLength, gap = s.dHeadGap;
    AcGePoint3d p = centre;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (!stacked && i > 0) {
            // The knee lies midway in the gap, below the line. With length 10, gap 2 and p at x =
            // 12, the former head ends at 5, this one begins at 7 and the two strokes meet at 6.
            const AcGePoint3d knee = p - AcGeVector3d(L / 2 + gap / 2, s.dKneeDepth, 0);
            context.colorIndex = s.iLeaderColor;
            context.DrawLine(p - AcGeVector3d(L / 2, 0, 0), knee);
            context.DrawLine(p - AcGeVector3d(L / 2 + gap, 0, 0), knee);
        }
        DrawHead(context, s, p, numbers[i]);
        p += stacked ? AcGeVector3d(0, s.dStackPitch, 0) : AcGeVector3d(L + gap, 0, 0);
    }
}
