// The figures of the weld symbol's basic marks, codes 2 to 24: each a list of lines, arcs
// through three points and outline circles in units of the symbol height, measured along
// the reference line (a) and away from it towards the mark's side (b). A mark below the
// line is the reflection of the mark above it, so each drawing maps (a, b) into its own
// frame. Code 1 has one length in drawing units and is built by each drawing itself.
#pragma once

#include <span>

struct WeldMarkPrimitive {
    enum class Kind { Line, Arc, Circle };
    Kind kind;
    // Line: (a1, b1)-(a2, b2). Arc: through (a1, b1), (a2, b2), (a3, b3). Circle: centre
    // (a1, b1), radius a2 heights.
    double a1, b1, a2, b2, a3 = 0.0, b3 = 0.0;
};

namespace weldmark {

constexpr WeldMarkPrimitive L(double a1, double b1, double a2, double b2) {
    return {WeldMarkPrimitive::Kind::Line, a1, b1, a2, b2};
}
constexpr WeldMarkPrimitive A(double a1, double b1, double a2, double b2, double a3, double b3) {
    return {WeldMarkPrimitive::Kind::Arc, a1, b1, a2, b2, a3, b3};
}
constexpr WeldMarkPrimitive C(double a, double b, double radius) {
    return {WeldMarkPrimitive::Kind::Circle, a, b, radius, 0};
}

}  // namespace weldmark

// The figure of mark CODE (2 to 24), code 17 in its form for the dashed line's side
// DASHEDLINE (1 the mark's side: the bevel raised; -1 the other side: the box lowered;
// else the plain form). Empty for other codes.
std::span<const WeldMarkPrimitive> WeldMarkFigure(int code, int dashedLine);
