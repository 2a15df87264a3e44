// The elevation mark's frame, side tests, shelf handle and automatic text
// (biaogao_rules.h).
#include "annocore/kinds/biaogao_rules.h"

#include <cmath>

#include "draftlib/fixed_line.h"
#include "draftlib/plane_vectors.h"
#include "draftlib/turn_direction.h"

// The sign of the area picks the side; a point on the face line gives 0 and counts as right. For a
// face along +X, apex (0,0), dLengthA 6 and dLengthC 3, q (5,5) gives n (0,1), M (0,3), L (-3,3)
// and R (3,3).
BiaoGaoFrame BiaoGaoFrameOf(const BiaoGaoParam& p, const AcGePoint3d& q) {
    BiaoGaoFrame f;
    GetUnitVector3d(f.d, p.ptBase2, p.ptBase3);
    const AcGeVector3d left(-f.d.y, f.d.x, 0);
    f.rightHanded = !(GetSignedArea2x(p.ptBase2, p.ptBase3, q) > 0);
    f.n = f.rightHanded ? -left : left;
    f.M = p.ptBase0 + f.n * p.dLengthC;
    f.L = f.M - f.d * (p.dLengthA / 2);
    f.R = f.M + f.d * (p.dLengthA / 2);
    return f;
}

bool SameSideOfAxis(const AcGePoint3d& apex, const AcGePoint3d& through, const AcGePoint3d& reference,
                    const AcGePoint3d& q) {
    // A point on the axis makes the product 0, so the test is false and BiaoGaoShelfHandle takes
    // the corner on the +d side.
    return GetSignedArea2x(apex, through, reference) * GetSignedArea2x(apex, through, q) > 0;
}

double DistanceToFaceLine(const BiaoGaoParam& p, const AcGePoint3d& q) {
    AcGeFixedLine face;
    face.InitLine(p.ptBase2, p.ptBase3);
    return face.DistanceTo(q);
}

AcGePoint3d BiaoGaoShelfHandle(const BiaoGaoParam& p, const AcGePoint3d& c) {
    const BiaoGaoFrame f = BiaoGaoFrameOf(p, c);
    const AcGePoint3d& a = p.ptBase0;
    switch (p.iType) {
    case 1:
        return SameSideOfAxis(a, f.M, f.L, c) ? f.L : f.R;
    case 2:
    case 4:
    case 5: {
        // The distance has no sign; f.n supplies the side. With that same frame, c (7,20) gives k
        // 20 and top (0,20); iType 2 yields (3,20), while iType 5 widens half to 23 and yields
        // (23,20).
        const double k = DistanceToFaceLine(p, c);
        const AcGePoint3d top = a + f.n * k;
        const double half = p.dLengthA / 2 + (p.iType == 5 ? k : 0.0);
        const AcGePoint3d first = top - f.d * half;
        return SameSideOfAxis(a, top, first, c) ? first : top + f.d * half;
    }
    case 3:
    case 6:
        return f.M;
    default:
        return p.ptBase1;
    }
}

CString BiaoGaoAutoText(const CString& prefix, double value, int decimals) {
    // Without this, -4e-7 at three decimals would print as "-0.000".
    if (std::fabs(value) < 1e-6) value = 0.0;
    CString format;
    format.Format(L"%%.%df", decimals < 0 ? 0 : decimals);
    CString number;
    number.Format(format, value);
    CString text = prefix;
    const int last = text.GetLength() - 1;
    // Only one trailing sign is dropped: "+" with -1.5 gives "-1.500".
    if (last >= 0 && !number.IsEmpty() && number[0] == L'-' && (text[last] == L'+' || text[last] == L'-'))
        text = text.Left(last);
    return text + number;
}
