// Measures of intersecting cylinders.
#include "draftcmd/tools/developments/intersection_geometry.h"

#include <cmath>
#include <cwctype>

namespace intersection {

namespace {

// Computes plain numbers for the drawings, as offsets from a base point, and reads the parameters
// they start from. Parsing fills the record first and then reports the first rule it breaks. The
// point functions walk half a turn of the branch in M steps and do not check their input: M must
// be positive and alpha must not be 0 or pi, since they divide by M, sine or tangent.
constexpr double kPi = 3.14159265358979323846;

// The second blank-separated word of a row.
std::optional<double> ValueOf(const std::wstring& row) {
    size_t at = 0;
    // Both calls share the position, so the first skips the label and the second returns the
    // value, or an empty string when the row has one word.
    auto word = [&]() {
        while (at < row.size() && std::iswspace(row[at])) ++at;
        const size_t start = at;
        while (at < row.size() && !std::iswspace(row[at])) ++at;
        return row.substr(start, at - start);
    };
    word();
    const std::wstring value = word();
    if (value.empty()) return std::nullopt;
    wchar_t* end = nullptr;
    const double number = std::wcstod(value.c_str(), &end);
    // Text with no leading number is refused, while "12mm" gives 12.
    if (end == value.c_str()) return std::nullopt;
    return number;
}

bool Near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

}  // namespace

ParameterCheck ReadParameters(const std::vector<std::wstring>& rows, int kind, Parameters& out) {
    const size_t needed = kind == 3 ? 4 : 5;
    if (rows.size() < needed) return ParameterCheck::TooFewRows;
    double values[5] = {0, 0, 0, 0, 0};
    // A missing or unreadable value becomes 0 and is left to the checks below.
    for (size_t i = 0; i < needed; ++i) values[i] = ValueOf(rows[i]).value_or(0.0);
    out.D1 = values[0];
    out.D2 = values[1];
    out.degrees = values[2];
    out.E = values[3];
    // For kind 3 the fourth row supplies both E and N.
    out.N = kind == 3 ? static_cast<int>(values[3]) : static_cast<int>(values[4]);
    const double quarter = out.N / 4.0;
    // N = 10 gives 2.5 and is refused; N = 12 gives 3 and passes.
    if (quarter - std::trunc(quarter) > 1e-5) return ParameterCheck::CountNotMultipleOfFour;
    if (Near(out.degrees, 0, 1e-4) || Near(out.degrees, 180, 1e-4)) return ParameterCheck::DegenerateAngle;
    // Not refused by the checks above but without a drawing: no divisions, and a branch
    // wider than the main cylinder (no real intersection).
    if (kind != 4 && out.N <= 0) return ParameterCheck::CountZero;
    if (kind != 4 && out.D2 > out.D1) return ParameterCheck::BranchTooWide;
    return ParameterCheck::Ok;
}

std::vector<XY> BranchDevelopmentPoints(double a, double b, double alpha, int M, double E) {
    std::vector<XY> points;
    const double h = kPi / M;
    for (int i = 1; i <= M; ++i) {
        const double theta = i * h;
        // Half the main cylinder's chord at this point; the clamp keeps rounding from sending a
        // negative number to sqrt when b equals a. With a = 5, b = 3 and both angles 90 degrees, g
        // = 4 and the height is 1 + E.
        const double g = std::sqrt(std::max(0.0, a * a - std::pow(b * std::sin(theta), 2)));
        const double u = (1 - std::cos(theta)) * b / std::tan(alpha) + (a - g) / std::sin(alpha) + E;
        points.push_back({b * theta, u});
    }
    return points;
}

std::optional<double> OpeningDepth(double a, double b, double alpha, double o) {
    const double c = std::cos(alpha);
    const double A = c * c - 1, B = 2 * (a + o * c), C = o * o - b * b;
    const double discriminant = B * B - 4 * A * C;
    if (discriminant < 0) return std::nullopt;
    // A is negative, so this is the smaller root, the edge nearer the top. With a = 5, b = 3, o =
    // 0 and a right angle, A = -1, B = 10 and C = -9 give (8 - 10) / -2 = 1.
    return (std::sqrt(discriminant) - B) / (2 * A);
}

std::vector<XY> IntersectionCurveVertices(double a, double b, double alpha, int M) {
    const double h = kPi / M, s = std::sin(alpha);
    const bool square = Near(alpha, kPi / 2, 1e-4);
    std::vector<XY> vertices{{-b / s, 0}};
    for (int i = 1; i <= M; ++i) {
        const double theta = i * h;
        const double g = std::sqrt(std::max(0.0, a * a - std::pow(b * std::sin(theta), 2)));
        double x = (1 - std::cos(theta)) * b, l = 0;
        // At a right angle the sine is 1 and the shift l is 0, so both steps are skipped.
        if (!square) {
            x /= s;
            l = (a - g) / std::tan(alpha);
        }
        vertices.push_back({-b / s + l + x, a - g});
    }
    return vertices;
}

}  // namespace intersection
