// Polyline dimension commands.
#include "draftcmd/tools/polyline_dimensions.h"

#include <cmath>
#include <string>

#include "ads/conversions.h"
#include "ads/selection/selection_sets.h"
#include "db/db.h"
#include "db/entities/polyline.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/tools/plane_points.h"
#include "draftlib/resbuf_chain.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/command_wrappers_kit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kOffset = 30;

using Outline = std::vector<std::vector<double>>;

double Direction(const double* from, const double* to) {
    double a = std::atan2(to[1] - from[1], to[0] - from[0]);
    if (a < 0) a += 2 * kPi;
    return a;
}

// O(p, q, d, sign): d from p, square to the direction p to q, turned left (+) or right.
void OffsetPoint(const double* p, const double* q, double sign, ads_point out) {
    acutPolar(p, Direction(p, q) + sign * kPi / 2, kOffset, out);
}

void Aligned(const double* from, const double* to, double sign) {
    ads_point through;
    OffsetPoint(from, to, sign, through);
    CmdDimText(L"", std::hypot(to[0] - from[0], to[1] - from[1]), L"", L"ALI", from, to, through);
}

void Sides(const Outline& v) {
    const size_t n = v.size();
    if (n < 2) return;
    for (size_t j = 1; j < n; ++j) Aligned(v[j].data(), v[j - 1].data(), 1);
    Aligned(v[n - 1].data(), v[0].data(), -1);
}

void Diagonals(const Outline& v) {
    if (v.size() != 4) return;
    Aligned(v[0].data(), v[2].data(), 1);
    Aligned(v[1].data(), v[3].data(), 1);
}

void Angles(const Outline& v) {
    for (size_t l = 0; l < v.size(); ++l) {
        ads_point arc;
        double value = 0;
        if (!VertexAngle(v, l, arc, value)) continue;
        const size_t n = v.size();
        const double* next = v[(l + 1) % n].data();
        const double* previous = v[(l + n - 1) % n].data();
        ads_point PN, PP;
        acutPolar(v[l].data(), Direction(v[l].data(), next), kOffset, PN);
        acutPolar(v[l].data(), Direction(v[l].data(), previous), kOffset, PP);
        CmdDimAngular(value, v[l].data(), PN, PP, arc);
    }
}

// The outlines of the selected lightweight polylines, in selection order.
std::vector<Outline> SelectedOutlines() {
    std::vector<Outline> outlines;
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return outlines;
    long length = 0;
    acedSSLength(set, &length);
    for (long i = 0; i < length; ++i) {
        ads_name member;
        acedSSName(set, i, member);
        AcDbObjectId id;
        if (acdbGetObjectId(id, member) != Acad::eOk) continue;
        AcDbPolyline* pline = nullptr;
        if (acdbOpenObject(pline, id, AcDb::kForRead) != Acad::eOk) continue;
        Outline vertices;
        // Indexes past the last vertex read as the origin, as far as the ten the outline takes.
        for (unsigned k = 0; k < 11; ++k) {
            AcGePoint2d p(0, 0);
            if (k < pline->numVerts()) pline->getPointAt(k, p);
            vertices.push_back({p.x, p.y, 0});
        }
        pline->close();
        outlines.push_back(OutlineVertices(vertices));
    }
    acedSSFree(set);
    return outlines;
}

int Run(bool angles, bool diagonals, bool sides) {
    BeginLispCommand();
    for (const Outline& v : SelectedOutlines()) {
        if (angles) Angles(v);
        if (diagonals) Diagonals(v);
        if (sides) Sides(v);
    }
    EndLispCommand();
    return RTNORM;
}

}  // namespace

Outline OutlineVertices(const Outline& polylineVertices) {
    Outline v;
    for (size_t k = 0; k < polylineVertices.size() && v.size() < 10; ++k) {
        const std::vector<double>& p = polylineVertices[k];
        if (k > 0 && std::fabs(p[0]) < 1e-4 && std::fabs(p[1]) < 1e-4) break;
        v.push_back({p[0], p[1], 0});
    }
    return v;
}

bool VertexAngle(const Outline& v, size_t l, ads_point arcPoint, double& value) {
    const size_t n = v.size();
    if (n < 2) return false;
    const double* at = v[l].data();
    const double* next = v[(l + 1) % n].data();
    const double* previous = v[(l + n - 1) % n].data();
    const double aN = Direction(at, next), aP = Direction(at, previous);
    ads_point PN, PP;
    acutPolar(at, aN, kOffset, PN);
    acutPolar(at, aP, kOffset, PP);
    const double d = aP - aN;
    double turn1 = aN + kPi / 2, turn2 = aP + 3 * kPi / 2;
    value = d;
    if ((-kPi < d && d < 0) || (kPi < d && d < 2 * kPi)) {
        turn1 = aN - kPi / 2;
        turn2 = aP + kPi / 2;
        value = 2 * kPi - d;
    }
    ads_point a1, a2, b1, b2;
    acutPolar(at, turn1, kOffset, a1);
    acutPolar(PN, turn1, kOffset, a2);
    acutPolar(at, turn2, kOffset, b1);
    acutPolar(PP, turn2, kOffset, b2);
    return LineCrossing(a1, a2, b1, b2, arcPoint);
}

int A1() { return Run(false, false, true); }
int A2() { return Run(false, true, false); }
int A3() { return Run(true, false, false); }
int DA1() { return Run(true, true, true); }
