// Reading a point typed at a prompt: "x,y[,z]", "@dx,dy[,dz]", "dist<angle",
// "@dist<angle" and "@" alone (the last point). Coordinates and distances are read in
// the drawing's linear units, angles in its angular units and measured per
// ANGBASE/ANGDIR. A 2D point gets the current elevation (a relative one the last
// point's Z).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/platform_types.h"

struct PointTextSettings {
    double lastPoint[3] = {0, 0, 0};
    double elevation = 0.0;
    int linearUnits = 2;
    int angularUnits = 0;
    double angleBase = 0.0;
    bool clockwise = false;
};

HOST_API std::optional<std::array<double, 3>> parsePointText(const std::wstring& text, const PointTextSettings& settings);
// A point as the command line echoes it: "x,y", or "x,y,z" off the XY plane.
HOST_API std::wstring pointEchoText(const double p[3]);
// The settings of the current drawing (LASTPOINT, ELEVATION, LUNITS, AUNITS, ANGBASE, ANGDIR).
HOST_API PointTextSettings currentPointTextSettings();
