// Transformations of the line drag and the option drag from their state.
#include "draftlib/drag_samplers.h"

#include <cmath>
#include <numbers>

#include "ads/conversions.h"
#include "ads/print.h"
#include "draftlib/drag_states.h"
#include "draftlib/matrix4.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

void rotationZ(double angle, ads_matrix m) {
    SetIdentityMatrix(m);
    m[0][0] = std::cos(angle);
    m[0][1] = -std::sin(angle);
    m[1][0] = std::sin(angle);
    m[1][1] = std::cos(angle);
}

void scaling(double sx, double sy, double sz, ads_matrix m) {
    SetIdentityMatrix(m);
    m[0][0] = sx;
    m[1][1] = sy;
    m[2][2] = sz;
}

void translation(const ads_point p, ads_matrix m) {
    SetIdentityMatrix(m);
    for (int i = 0; i < 3; ++i) m[i][3] = p[i];
}

// out = a x b x c (x d when given).
void product(const ads_matrix a, const ads_matrix b, const ads_matrix c, ads_matrix out,
             const ads_matrix d = nullptr) {
    ads_matrix ab, abc;
    MultiplyMatrix(a, b, ab);
    MultiplyMatrix(ab, c, abc);
    if (d)
        MultiplyMatrix(abc, d, out);
    else
        CopyMatrix(abc, out);
}

}  // namespace

int LineDragSampler(ads_point point, ads_matrix matrix) {
    LineDragState& s = CurrentLineDragState();
    if (s.mouseMoved == 1) {
        int count = ++s.sampleCounter;
        if (count == 2) {
            s.mouseMoved = 0;
            return RTERROR;
        }
        if (count == 4) return RTERROR;
        if (count == 3) s.sampleCounter = 0;
        if (count > 4) s.sampleCounter = 1;
        s.mouseMoved = 0;
    }
    ads_point_set(point, s.lastPoint);
    ads_matrix move, turn, scale;
    translation(point, move);
    scaling(s.scaleX, s.scaleY, 1, scale);
    if (s.mirror == 0) {
        rotationZ(s.angle + s.lineAngle, turn);
        product(move, turn, scale, matrix);
    } else {
        ads_matrix flip;
        rotationZ(s.lineAngle - s.angle, turn);
        scaling(1, -1, 1, flip);
        product(move, turn, flip, matrix, scale);
    }
    return RTNORM;
}

int OptionDragSampler(ads_point point, ads_matrix matrix) {
    OptionDragState& s = CurrentOptionDragState();
    if (s.freeMode == 0) {
        s.pivot[0] = point[0];
        s.pivot[1] = point[1];
    } else {
        ads_point pivot = {s.pivot[0], s.pivot[1], 0};
        double beta = std::fmod(acutAngle(pivot, point), kTwoPi);
        if (s.mirrorX != s.mirrorY) beta = kTwoPi - beta;
        s.freeAngle = beta;
        ads_matrix turn;
        rotationZ(beta, turn);
        MultiplyMatrix(s.lastTransform, turn, matrix);
        return RTNORM;
    }
    double mx = s.mirrorY ? -1 : 1;
    double my = s.mirrorX ? -1 : 1;
    ads_matrix move, mirror, turn, scale;
    translation(point, move);
    scaling(mx, my, 1, mirror);
    rotationZ(s.angle, turn);
    scaling(s.scaleX, s.scaleY, s.scaleX, scale);
    product(move, mirror, turn, matrix, scale);
    CopyMatrix(matrix, s.lastTransform);
    return RTNORM;
}

void PrintLineDragPrompt() {
    const LineDragState& s = CurrentLineDragState();
    if (!s.promptText.IsEmpty()) {
        acutPrintf(L"\n%s", s.promptText);
        return;
    }
    acutPrintf(L"\n旋转90度(A)/任意角度(F)/镜像(X)/放大(E)/缩小(S)/%s/%s/恢复(C):",
               s.breakMode == 1 ? L"关闭打断(V)" : L"打开打断(V)", s.alongLine == 1 ? L"关闭沿线旋转(Z)" : L"打开沿线旋转(Z)");
}
