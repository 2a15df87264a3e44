// 4x4 and 3x4 matrix helpers.
#include "lispkit/matrix_kit.h"

#include <cmath>

void SetIdentity4x4(ads_matrix m) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) m[i][j] = i == j ? 1.0 : 0.0;
}

void RotationMatrix4x4(double angle, int axis, ads_matrix m) {
    SetIdentity4x4(m);
    int b = (axis + 2) % 3;
    int c = (axis + 1) % 3;
    double cosine = std::cos(angle);
    double sine = std::sin(angle);
    m[b][b] = cosine;
    m[c][c] = cosine;
    m[b][c] = sine;
    m[c][b] = -sine;
}

void Multiply4x4(const ads_matrix a, const ads_matrix b, ads_matrix out) {
    double scratch[4][4];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) sum += a[i][k] * b[k][j];
            scratch[i][j] = sum;
        }
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) out[i][j] = scratch[i][j];
}

void AddTranslation4x4(const ads_point from, const ads_point to, ads_matrix m) {
    for (int i = 0; i < 3; ++i) m[i][3] += to[i] - from[i];
}

void TransformPoint(const double m[][4], const ads_point point, ads_point out) {
    double result[3];
    for (int i = 0; i < 3; ++i) result[i] = m[i][0] * point[0] + m[i][1] * point[1] + m[i][2] * point[2] + m[i][3];
    for (int i = 0; i < 3; ++i) out[i] = result[i];
}

double Det3x3Of3x4(const double m[][4]) {
    return m[0][0] * m[1][1] * m[2][2] + m[0][2] * m[1][0] * m[2][1] + m[0][1] * m[1][2] * m[2][0] -
           m[0][2] * m[1][1] * m[2][0] - m[0][0] * m[1][2] * m[2][1] - m[0][1] * m[1][0] * m[2][2];
}

void InverseTransformPoint(const double m[][4], const ads_point point, ads_point out) {
    double v[3];
    for (int i = 0; i < 3; ++i) v[i] = point[i] - m[i][3];
    double result[3];
    for (int column = 0; column < 3; ++column) {
        double replaced[3][4];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j) replaced[i][j] = j == column ? v[i] : m[i][j];
        result[column] = Det3x3Of3x4(replaced);
    }
    for (int i = 0; i < 3; ++i) out[i] = result[i];
}

void RotatePointZ(const ads_point point, ads_point out, double angle) {
    double cosine = std::cos(angle);
    double sine = std::sin(angle);
    const double m[3][4] = {{cosine, -sine, 0, 0}, {sine, cosine, 0, 0}, {0, 0, 1, 0}};
    TransformPoint(m, point, out);
}
