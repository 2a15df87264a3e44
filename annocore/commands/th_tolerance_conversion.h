// Conversion of another add-on's geometric tolerance frames: a proxy of type
// "TH_TOLERANCEENT" becomes a host leader along its leader vertices and one host feature
// control frame per tolerance row (GD&T font codes, "%%v" between cells), laid out in the
// direction the frame stood from the leader end.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/resbuf.h"
#include "ge/point3d.h"

enum class THFrameDirection { Right, Left, Up, Down };

// What the proxy's entity data gives.
struct THToleranceData {
    std::wstring layer;
    std::vector<AcGePoint3d> vertices;
    double directionX = 0;
    double directionY = 0;
    std::vector<std::wstring> rows;  // the frames' texts, at most 4
};

// Reads an entity data list; nullopt when the type is not "TH_TOLERANCEENT", group 76 is
// missing or an item of its vertex run is not a point, the "TH_ToleranceEnt" marker is
// missing, or no row is found. A header without group 94 takes the rows present (at
// most 4).
std::optional<THToleranceData> ReadTHTolerance(const resbuf* list);
THFrameDirection THDirectionOf(double x, double y);

// Makes the leader and the frames of one proxy (the proxy itself is left alone); false
// when its data gives nothing to make.
bool ConvertTHTolerance(const ads_name entity);
// Asks "select TH Entity:" and converts the picked entity; a cancelled pick changes
// nothing.
void SelectTHTolerance();
