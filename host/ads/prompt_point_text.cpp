// Typed points at prompts.
#include "ads/prompt_point_text.h"

#include <cmath>
#include <vector>

#include "ads/conversions.h"
#include "ads/sysvars.h"
#include "base/trim_blanks.h"

namespace {

std::vector<std::wstring> splitAt(const std::wstring& text, wchar_t separator) {
    std::vector<std::wstring> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::wstring::npos ? std::wstring::npos : at - start));
        if (at == std::wstring::npos) break;
        start = at + 1;
    }
    return parts;
}

}  // namespace

std::optional<std::array<double, 3>> parsePointText(const std::wstring& text, const PointTextSettings& s) {
    std::wstring t = hostTrimBlanks(text);
    std::array<double, 3> origin = {0, 0, 0};
    bool relative = !t.empty() && t[0] == L'@';
    if (relative) {
        origin = {s.lastPoint[0], s.lastPoint[1], s.lastPoint[2]};
        t = hostTrimBlanks(t.substr(1));
        if (t.empty()) return origin;
    }
    double defaultZ = relative ? origin[2] : s.elevation;
    if (auto polar = splitAt(t, L'<'); polar.size() == 2) {
        auto distance = parseDistance(polar[0], s.linearUnits);
        auto angle = parseAngle(polar[1], s.angularUnits);
        if (!distance || !angle) return std::nullopt;
        double direction = s.angleBase + (s.clockwise ? -*angle : *angle);
        return std::array<double, 3>{origin[0] + *distance * std::cos(direction),
                                     origin[1] + *distance * std::sin(direction), defaultZ};
    }
    auto parts = splitAt(t, L',');
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    std::array<double, 3> p = {0, 0, 0};
    for (size_t i = 0; i < parts.size(); ++i) {
        auto v = parseDistance(parts[i], s.linearUnits);
        if (!v) return std::nullopt;
        p[i] = *v;
    }
    if (parts.size() == 2) p[2] = relative ? 0.0 : defaultZ;
    return std::array<double, 3>{origin[0] + p[0], origin[1] + p[1], origin[2] + p[2]};
}

PointTextSettings currentPointTextSettings() {
    PointTextSettings s;
    hostGetVarPoint(L"LASTPOINT", s.lastPoint);
    s.elevation = hostGetVarReal(L"ELEVATION");
    s.linearUnits = hostGetVarInt(L"LUNITS", 2);
    s.angularUnits = hostGetVarInt(L"AUNITS", 0);
    s.angleBase = hostGetVarReal(L"ANGBASE");
    s.clockwise = hostGetVarInt(L"ANGDIR") == 1;
    return s;
}

std::wstring pointEchoText(const double p[3]) {
    auto coordinate = [](double v) { return formatDistance(v, 2, 4, 8); };
    std::wstring s = coordinate(p[0]) + L"," + coordinate(p[1]);
    if (p[2] != 0.0) s += L"," + coordinate(p[2]);
    return s;
}
