// The measures of two intersecting cylinders, free of the host: a main cylinder of radius
// a and a branch of radius b whose axes meet at angle alpha (radians), the circle of the
// branch divided into 2M steps. The parameter rows come from the record-text editor.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace intersection {

struct Parameters {
    double D1 = 0, D2 = 0, degrees = 0, E = 0;
    int N = 0;
};

enum class ParameterCheck { Ok, TooFewRows, CountNotMultipleOfFour, DegenerateAngle, CountZero, BranchTooWide };

// The parameter rows (after the editor's header row), the value of a row being its second
// blank-separated word; kind 3 needs four rows (its fourth is the count N), the others
// five. Rows beyond the fifth are ignored.
ParameterCheck ReadParameters(const std::vector<std::wstring>& rows, int kind, Parameters& out);

struct XY {
    double x = 0, y = 0;
};

// Branch development: the offsets from P of the points T_1..T_M of the half pattern
// (arc length along the branch circumference, height along the branch axis above P).
std::vector<XY> BranchDevelopmentPoints(double a, double b, double alpha, int M, double E);

// The depth below the top of the main cylinder of the opening's edge at the position o
// across the branch diameter: the root of A d^2 + B d + C = 0; none when it has no real
// root.
std::optional<double> OpeningDepth(double a, double b, double alpha, double o);

// The vertex offsets from P of the intersection line in the plane of the axes, from
// S0 = P - (b / sin alpha, 0) to the end of half a turn.
std::vector<XY> IntersectionCurveVertices(double a, double b, double alpha, int M);

}  // namespace intersection
