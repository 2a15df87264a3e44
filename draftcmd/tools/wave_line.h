// qdnwaveline (p1 p2 n amplitude): a wave line from p1 to p2, n vertices in between
// pushed sideways by the amplitude, alternately left and right, drawn as a polyline and
// fitted. Other argument shapes draw nothing; the LISP result is void.
#pragma once

#include <vector>

#include "ads/resbuf.h"

// The wave's vertices, ends included.
std::vector<std::vector<double>> WaveLineVertices(const ads_point p1, const ads_point p2, int n, double amplitude);
void DrawWaveLine(const ads_point p1, const ads_point p2, int n, double amplitude);

int qdnwaveline();
