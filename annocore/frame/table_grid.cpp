// Drawing a table grid from counts and two corners.
#include "annocore/frame/table_grid.h"

#include "ads/prompts.h"
#include "annocore/frame/entity_creation.h"
#include "mfc/cstring.h"

namespace {

// The counts last used; they live as long as the module.
int gRowCount = 2;
int gColumnCount = 2;

// Asks for a count offering the current one; other answers than a number leave it.
void askCount(const wchar_t* format, int& count) {
    CString prompt;
    prompt.Format(format, count);
    int answer = 0;
    if (acedGetInt(prompt.GetString(), &answer) == RTNORM) count = answer;
}

}  // namespace

void DrawTableGrid() {
    askCount(L"\n表格行数<%d>", gRowCount);
    askCount(L"\n表格列数<%d>", gColumnCount);
    if (gRowCount <= 1 || gColumnCount <= 1) return;
    ads_point p1;
    ads_point p2;
    if (acedGetPoint(nullptr, L"\n请给出表格第一点：", p1) != RTNORM) return;
    if (acedGetCorner(p1, L"\n请给出表格第二点：", p2) != RTNORM) return;
    const double columnWidth = (p2[0] - p1[0]) / gColumnCount;
    const double rowHeight = (p2[1] - p1[1]) / gRowCount;
    for (int i = 0; i <= gRowCount; ++i) {
        const double y = p1[1] + i * rowHeight;
        AddLineEx(AcGePoint3d(p1[0], y, 0), AcGePoint3d(p2[0], y, 0), 256, 0, nullptr);
    }
    for (int j = 0; j <= gColumnCount; ++j) {
        const double x = p1[0] + j * columnWidth;
        AddLineEx(AcGePoint3d(x, p1[1], 0), AcGePoint3d(x, p2[1], 0), 256, 0, nullptr);
    }
}
