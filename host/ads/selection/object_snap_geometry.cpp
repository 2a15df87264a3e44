// Plain parts of object snap: reading the mode text and the constructions of the
// tangent and foot points.
#include <cmath>
#include <cwctype>

#include "ads/selection/object_snap.h"

namespace selection {
namespace {

// Prefixes must be three upper-case letters, since the parser raises its input to upper case and
// compares exactly three characters.
struct SnapWord {
    const wchar_t* prefix;
    SnapMode mode;
};
// In the order of the OSMODE bits, then the "no snap" word.
constexpr SnapWord kSnapWords[] = {
    {L"END", SnapMode::End},  {L"MID", SnapMode::Mid},  {L"CEN", SnapMode::Cen},  {L"NOD", SnapMode::Node},
    {L"QUA", SnapMode::Quad}, {L"INT", SnapMode::Int},  {L"INS", SnapMode::Ins},  {L"PER", SnapMode::Perp},
    {L"TAN", SnapMode::Tan},  {L"NEA", SnapMode::Near}, {L"QUI", SnapMode::Quick}, {L"APP", SnapMode::App},
    {L"EXT", SnapMode::Ext},  {L"PAR", SnapMode::Par},  {L"NON", SnapMode::None},
};

}  // namespace

std::optional<std::vector<SnapMode>> parseSnapModes(const std::wstring& text) {
    std::vector<SnapMode> modes;
    size_t start = 0;
    // The loop also runs when start equals the size, so an empty text or a trailing comma yields
    // an empty word and is refused: "END," fails as a whole.
    while (start <= text.size()) {
        size_t comma = text.find(L',', start);
        if (comma == std::wstring::npos) comma = text.size();
        std::wstring word;
        // White space is dropped anywhere in a word, not only around it.
        for (size_t i = start; i < comma; ++i)
            if (!std::iswspace(text[i])) word += static_cast<wchar_t>(std::towupper(text[i]));
        while (!word.empty() && (word[0] == L'_' || word[0] == L'.')) word.erase(0, 1);
        // One bad word rejects the entire list, including the modes already read.
        if (word.size() < 3) return std::nullopt;
        bool known = false;
        // Letters after the third are not looked at. Repeated words are kept as repeated modes.
        for (const SnapWord& w : kSnapWords)
            if (word.compare(0, 3, w.prefix) == 0) {
                modes.push_back(w.mode);
                known = true;
            }
        if (!known) return std::nullopt;
        start = comma + 1;
    }
    return modes;
}

// The radius to a tangent point, the tangent and the line to the centre form a right triangle, so
// the angle at the centre has cosine radius / d. With radius 5 and d 10 it is 60 degrees, giving
// points on either side of the direction to from.
std::vector<AcGePoint3d> tangentPoints(const AcGePoint3d& centre, double radius, const AcGePoint3d& from) {
    const double dx = from.x - centre.x, dy = from.y - centre.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    // Also keeps the quotient below one for acos and rules out division by zero.
    if (radius <= 0.0 || d <= radius) return {};
    const double toPoint = std::atan2(dy, dx);
    const double offset = std::acos(radius / d);
    std::vector<AcGePoint3d> points;
    for (double a : {toPoint + offset, toPoint - offset})
        points.emplace_back(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), centre.z);
    return points;
}

// Projects onto the direction in all three coordinates. The factor is not limited to 0..1, so the
// foot may lie beyond a or b, which EXT relies on.
AcGePoint3d footOnLine(const AcGePoint3d& point, const AcGePoint3d& a, const AcGePoint3d& b) {
    const AcGeVector3d dir = b - a;
    const double lengthSq = dir.dotProduct(dir);
    // Coinciding points define no line; a itself is the answer then, and the division by zero is
    // avoided.
    if (lengthSq == 0.0) return a;
    return a + dir * ((point - a).dotProduct(dir) / lengthSq);
}

}  // namespace selection
