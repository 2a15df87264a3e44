// Dimensions of lightweight polyline outlines, every outline taken as closed: aligned
// dimensions on every side (c:A1), on both diagonals of four-vertex outlines (c:A2),
// angular dimensions at every vertex (c:A3), and all three (c:DA1). Lengths are written
// with three decimals, angles in degrees with three decimals and "%%d".
#pragma once

#include <vector>

#include "ads/resbuf.h"

// The outline's vertices: at most ten, ending before the first vertex after vertex 0
// that lies within 1e-4 of the origin.
std::vector<std::vector<double>> OutlineVertices(const std::vector<std::vector<double>>& polylineVertices);

// The arc point of the angular dimension at vertex l and the angle written: the point 30
// from both sides inside the angle not greater than 180 degrees. False where the sides
// are collinear (no arc point).
bool VertexAngle(const std::vector<std::vector<double>>& v, size_t l, ads_point arcPoint, double& value);

int A1();
int A2();
int A3();
int DA1();
