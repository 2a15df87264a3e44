// 4x4 matrix operations: identity, copy, product, Gauss-Jordan inverse, printing.
#include "draftlib/matrix4.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "ads/print.h"

namespace {

// Works on 4x4 matrices cell by cell, with the inverse computed in a private copy of its input.
// Pivots smaller than this in magnitude make the inversion fail.
constexpr double kSmallestPivot = 1e-6;

}  // namespace

void SetIdentityMatrix(ads_matrix m) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m[r][c] = r == c ? 1.0 : 0.0;
}

void CopyMatrix(const ads_matrix source, ads_matrix destination) {
    std::memcpy(destination, source, sizeof(ads_matrix));
}

void MultiplyMatrix(const ads_matrix a, const ads_matrix b, ads_matrix out) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += a[r][k] * b[k][c];
            out[r][c] = sum;
        }
}

// Inverts in place: each pass turns one column of the working copy into a column of the inverse,
// so no second matrix is needed. Because out is written last, it may be m itself.
int InvertMatrix(const ads_matrix m, ads_matrix out) {
    ads_matrix work;
    CopyMatrix(m, work);
    int swapped[4];
    for (int i = 0; i < 4; ++i) {
        int best = i;
        // Looks for the largest value in row i, only among columns not yet used as pivots.
        for (int c = i + 1; c < 4; ++c)
            if (std::fabs(work[i][c]) > std::fabs(work[i][best])) best = c;
        if (std::fabs(work[i][best]) < kSmallestPivot) return 0;
        swapped[i] = best;
        if (best != i)
            for (int r = 0; r < 4; ++r) std::swap(work[r][i], work[r][best]);
        double pivot = work[i][i];
        if (std::fabs(pivot) < kSmallestPivot) return 0;
        double reciprocal = 1.0 / pivot;
        work[i][i] = reciprocal;
        for (int c = 0; c < 4; ++c)
            if (c != i) work[i][c] *= reciprocal;
        for (int r = 0; r < 4; ++r) {
            if (r == i) continue;
            double factor = work[r][i];
            for (int c = 0; c < 4; ++c)
                if (c != i) work[r][c] -= factor * work[i][c];
            // The cleared cell would be zero, so its place holds the inverse's entry instead.
            work[r][i] = -factor * reciprocal;
        }
    }
    // Column swaps of the input become row swaps of the inverse, and must be undone last swap
    // first.
    for (int i = 3; i >= 0; --i)
        if (swapped[i] != i)
            for (int c = 0; c < 4; ++c) std::swap(work[i][c], work[swapped[i]][c]);
    CopyMatrix(work, out);
    return 1;
}

void PrintMatrix(const ads_matrix m) {
    for (int r = 0; r < 4; ++r) acutPrintf(L"\n%f,%f,%f,%f,", m[r][0], m[r][1], m[r][2], m[r][3]);
}

void RotationFlipMatrix(ads_matrix out, double angle, int flipX, int flipY) {
    SetIdentityMatrix(out);
    // The signs scale whole rows, so the mirror acts after the turn: with 90 degrees and flipX,
    // (1,0) turns to (0,1) and ends at (0,-1).
    const double xSign = flipY == 1 ? -1.0 : 1.0, ySign = flipX == 1 ? -1.0 : 1.0;
    out[0][0] = xSign * std::cos(angle);
    out[0][1] = -xSign * std::sin(angle);
    out[1][0] = ySign * std::sin(angle);
    out[1][1] = ySign * std::cos(angle);
}
