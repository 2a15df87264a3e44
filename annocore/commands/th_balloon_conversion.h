// Conversion of another add-on's part-number balloons: proxies of class "TH_XHEntity" are
// read through their exploded graphics (a polyline, an optional head circle and the
// number text). A three-vertex shape with a head becomes a balloon; the add-on's separate
// number boxes (stacked under or beside a balloon) are merged into the balloon they touch.
#pragma once

#include <optional>
#include <vector>

#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

// What a proxy's exploded graphics give.
struct THBalloonGraphics {
    std::vector<AcGePoint3d> vertices;
    int lineColor = 256;
    bool head = false;
    double headRadius = 0;
    bool hasText = false;
    AcGePoint3d textPoint;
    CString text;
    CString textStyle;
    int textColor = 256;
};

// How one proxy is converted: 0 a new balloon, 1/2 a stacked number box (1 when P1 lies
// higher than P2), 3/4 a side-by-side box (3 when its next vertex lies to the right), -1
// not converted. A and B are the anchors the merging compares.
struct THBalloonShape {
    int kind = -1;
    AcGePoint3d a;
    AcGePoint3d b;
};
THBalloonShape ClassifyTHBalloon(const THBalloonGraphics& graphics);
// The part number of the text: read as a number and truncated, 0 when it is none.
int THPartNumber(const CString& text);

// A converted balloon or a number box waiting to be merged.
struct THBalloonPiece {
    int number = 0;
    int kind = 0;
    AcDbObjectId balloon;  // of a new balloon
    AcDbObjectId proxy;    // of a number box, erased once its number joins a balloon
    AcGePoint3d a;
    AcGePoint3d b;
};

// Converts one proxy (see the kinds above). A balloon is made on the proxy's layer and
// the proxy erased; a box's proxy is erased when it is merged. The explode is taken back by erasing exactly the
// entities it added and restoring the proxy; a proxy that does not explode stays.
int ConvertTHDoRev(AcDbObjectId proxy, THBalloonPiece& piece);
// Adds the item "{number|0||||}" to the balloon, one more number, iArray the arrangement.
void AppendNumberToDoRev(AcDbObjectId balloon, int number, int arrangement);
// Merges the boxes into the balloons, pass after pass until one changes nothing, erasing
// each merged box's proxy; the boxes that touch no balloon stay in the list and in the
// drawing.
void MergeTHNumberBoxes(std::vector<THBalloonPiece>& balloons, std::vector<THBalloonPiece>& boxes);
// The proxies of model space in database order: all, or those whose recorded class name
// is className (compared without regard to case).
std::vector<AcDbObjectId> ModelSpaceProxies(const wchar_t* className = nullptr);
// The model-space proxies of class "TH_XHEntity".
std::vector<AcDbObjectId> CollectTHDoRev();
