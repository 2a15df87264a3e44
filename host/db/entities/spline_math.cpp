// B-spline interpolation and evaluation.
#include "db/entities/spline_math.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace splinemath {

namespace {

int findSpan(int n, int p, double u, const std::vector<double>& U) {
    if (u >= U[n + 1]) return n;
    if (u <= U[p]) return p;
    int lo = p, hi = n + 1, mid = (lo + hi) / 2;
    while (u < U[mid] || u >= U[mid + 1]) {
        if (u < U[mid]) hi = mid; else lo = mid;
        mid = (lo + hi) / 2;
    }
    return mid;
}

void basisFuns(int span, double u, int p, const std::vector<double>& U, std::vector<double>& N) {
    N.assign(p + 1, 0.0);
    std::vector<double> left(p + 1), right(p + 1);
    N[0] = 1.0;
    for (int j = 1; j <= p; ++j) {
        left[j] = u - U[span + 1 - j];
        right[j] = U[span + j] - u;
        double saved = 0.0;
        for (int r = 0; r < j; ++r) {
            const double denom = right[r + 1] + left[j - r];
            const double temp = denom != 0.0 ? N[r] / denom : 0.0;
            N[r] = saved + right[r + 1] * temp;
            saved = left[j - r] * temp;
        }
        N[j] = saved;
    }
}

}  // namespace

bool isValid(const Spline& s) {
    const int n = static_cast<int>(s.controlPoints.size());
    return s.degree >= 1 && n >= s.degree + 1 && static_cast<int>(s.knots.size()) == n + s.degree + 1 &&
           (s.weights.empty() || static_cast<int>(s.weights.size()) == n);
}

Spline interpolate(const std::vector<AcGePoint3d>& q, int degree) {
    Spline s;
    const int m = static_cast<int>(q.size());
    if (m < 2) return s;
    const int p = std::max(1, std::min(degree, m - 1));
    s.degree = p;
    // Chord-length parameters.
    std::vector<double> u(m, 0.0);
    double total = 0.0;
    for (int k = 1; k < m; ++k) total += q[k].distanceTo(q[k - 1]);
    for (int k = 1; k < m; ++k) u[k] = total > 0.0 ? u[k - 1] + q[k].distanceTo(q[k - 1]) / total : double(k) / (m - 1);
    u[m - 1] = 1.0;
    // Clamped knots by averaging.
    const int n = m - 1;
    s.knots.assign(n + p + 2, 0.0);
    for (int j = 0; j <= p; ++j) s.knots[n + 1 + j] = 1.0;
    for (int j = 1; j <= n - p; ++j) {
        double sum = 0.0;
        for (int i = j; i < j + p; ++i) sum += u[i];
        s.knots[j + p] = sum / p;
    }
    // Solve N P = Q.
    std::vector<std::vector<double>> a(m, std::vector<double>(m, 0.0));
    std::vector<double> N;
    for (int k = 0; k < m; ++k) {
        const int span = findSpan(n, p, u[k], s.knots);
        basisFuns(span, u[k], p, s.knots, N);
        for (int i = 0; i <= p; ++i) a[k][span - p + i] = N[i];
    }
    std::vector<std::array<double, 3>> b(m);
    for (int k = 0; k < m; ++k) b[k] = {q[k].x, q[k].y, q[k].z};
    for (int col = 0; col < m; ++col) {
        int pivot = col;
        for (int r = col + 1; r < m; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        if (std::fabs(a[col][col]) < 1e-14) continue;
        for (int r = 0; r < m; ++r) {
            if (r == col || a[r][col] == 0.0) continue;
            const double f = a[r][col] / a[col][col];
            for (int c = col; c < m; ++c) a[r][c] -= f * a[col][c];
            for (int d = 0; d < 3; ++d) b[r][d] -= f * b[col][d];
        }
    }
    for (int k = 0; k < m; ++k) {
        const double d = a[k][k] != 0.0 ? a[k][k] : 1.0;
        s.controlPoints.emplace_back(b[k][0] / d, b[k][1] / d, b[k][2] / d);
    }
    return s;
}

AcGePoint3d evaluate(const Spline& s, double u) {
    if (!isValid(s)) return s.controlPoints.empty() ? AcGePoint3d() : s.controlPoints.front();
    const int n = static_cast<int>(s.controlPoints.size()) - 1;
    const int p = s.degree;
    u = std::clamp(u, s.knots[p], s.knots[n + 1]);
    const int span = findSpan(n, p, u, s.knots);
    std::vector<double> N;
    basisFuns(span, u, p, s.knots, N);
    double x = 0, y = 0, z = 0, w = 0;
    for (int i = 0; i <= p; ++i) {
        const int idx = span - p + i;
        const double weight = s.weights.empty() ? 1.0 : s.weights[idx];
        const double f = N[i] * weight;
        x += f * s.controlPoints[idx].x;
        y += f * s.controlPoints[idx].y;
        z += f * s.controlPoints[idx].z;
        w += f;
    }
    return w != 0.0 ? AcGePoint3d(x / w, y / w, z / w) : AcGePoint3d(x, y, z);
}

std::vector<AcGePoint3d> sample(const Spline& s, int count) {
    std::vector<AcGePoint3d> out;
    if (!isValid(s) || count < 1) return out;
    const int n = static_cast<int>(s.controlPoints.size()) - 1;
    const double a = s.knots[s.degree], b = s.knots[n + 1];
    for (int k = 0; k <= count; ++k) out.push_back(evaluate(s, a + (b - a) * k / count));
    return out;
}

}  // namespace splinemath
