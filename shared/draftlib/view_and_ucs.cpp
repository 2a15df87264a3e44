// View corners and UCS matrices.
#include "draftlib/view_and_ucs.h"

#include "draftlib/sysvar_access.h"
#include "ed/virtual_view.h"
#include "mfc/cwnd.h"

namespace {

struct UcsFrame {
    AcGePoint3d origin;
    AcGeVector3d x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
};

UcsFrame currentUcs() {
    UcsFrame frame;
    AcGePoint3d x(1, 0, 0), y(0, 1, 0);
    GetSysVarPoint(L"UCSORG", frame.origin);
    GetSysVarPoint(L"UCSXDIR", x);
    GetSysVarPoint(L"UCSYDIR", y);
    frame.x = x.asVector();
    frame.y = y.asVector();
    frame.z = frame.x.crossProduct(frame.y);
    return frame;
}

}  // namespace

void GetViewCornersLib(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) {
    AcGePoint3d centre, screen(1, 1, 0);
    double height = 0;
    GetSysVarPoint(L"VIEWCTR", centre);
    GetSysVarReal(L"VIEWSIZE", height);
    GetSysVarPoint(L"SCREENSIZE", screen);
    double width = screen.y != 0 ? height * screen.x / screen.y : height;
    lowerLeft.set(centre.x - width / 2, centre.y - height / 2, centre.z);
    upperRight.set(lowerLeft.x + width, lowerLeft.y + height, centre.z);
}

void GetUcsMatrix(AcGeMatrix3d& matrix) {
    UcsFrame ucs = currentUcs();
    matrix = AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                         AcGeVector3d::kZAxis, ucs.origin, ucs.x, ucs.y, ucs.z);
}

void GetUcsInverseMatrix(AcGeMatrix3d& matrix) {
    UcsFrame ucs = currentUcs();
    matrix = AcGeMatrix3d::alignCoordSys(ucs.origin, ucs.x, ucs.y, ucs.z, AcGePoint3d::kOrigin,
                                         AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
}

void ScreenToWorldPoint(const POINT& screen, ads_point point) {
    RECT view = {};
    GetWindowRect(acedGetAcadDwgView(), &view);
    ads_point world = {0, 0, 0};
    if (!acedCoordFromPixelToWorld(CPoint(screen.x - view.left, screen.y - view.top), world)) return;
    point[0] = world[0];
    point[1] = world[1];
}

void ScreenToWorldPoint(const POINT& screen, AcGePoint3d& point) {
    ads_point p = {point.x, point.y, point.z};
    ScreenToWorldPoint(screen, p);
    point.set(p[0], p[1], p[2]);
}
