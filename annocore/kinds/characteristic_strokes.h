// The strokes of the fourteen geometric-characteristic symbols of a tolerance frame
// (codes 1-14), given in row heights from the symbol's centre: x along the row, y across
// it towards the row's upper edge. Each frame carries them into its own drawing, so the
// two frame drawings that show the symbols draw the same figures.
#pragma once

// The filled head of a run-out arrow, in row heights: its length along the arrow's line
// and its half width across it.
inline constexpr double kRunOutHeadLength = 0.3;
inline constexpr double kRunOutHeadHalfWidth = 0.047;

class CharacteristicStrokeSink {
public:
    virtual ~CharacteristicStrokeSink() = default;
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    // The straightness bar: along the row through the symbol's centre, from the row height
    // over DIVISOR ahead of it to as far behind. Its length is given as a divisor because
    // the two frame drawings compute it from the height in those terms.
    virtual void CentredBar(double divisor) = 0;
    // A circle about the symbol's centre.
    virtual void Circle(double radius) = 0;
    // The half of the circle about (x, y) that bows towards the row's upper edge.
    virtual void UpperHalfCircle(double x, double y, double radius) = 0;
    // The filled head at the tip of a run-out arrow's line, which runs from the tail.
    virtual void RunOutHead(double tipX, double tipY, double tailX, double tailY) = 0;
};

// The strokes of characteristic CODE in drawing order; other codes have none.
void TraceCharacteristicSymbol(int code, CharacteristicStrokeSink& sink);
