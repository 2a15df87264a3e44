// Duplicate removal: c:CFX erases every POINT of the drawing and, of each pair of
// overlapping collinear LINEs, the shorter one; c:dec runs it and then, in a selection,
// erases duplicate circles, arcs lying within other arcs of the same circle, and arcs
// lying on a circle.
#pragma once

#include <cstddef>
#include <vector>

// A line as its two ends (x, y); what the collinear-overlap search works on.
struct PlainLine {
    double x1, y1, x2, y2;
};

// The indexes of the lines to erase: of each pair of overlapping collinear lines the
// shorter (the later one of two equal lengths), each line erased once. Lines are grouped
// by their carrier line first, so the pairs are only sought within a group.
std::vector<size_t> ShorterOverlappingLines(const std::vector<PlainLine>& lines);

struct PlainArc {
    double x, y, radius, start, end;
};

// What c:dec erases, by index into the circles and arcs given, in the order of its three
// steps: circles repeating an earlier one, arcs within another arc of the same circle,
// and arcs lying on a remaining circle.
struct DuplicateFinds {
    std::vector<size_t> circles, arcsInArcs, arcsOnCircles;
};
DuplicateFinds FindDuplicates(const std::vector<PlainArc>& circles, const std::vector<PlainArc>& arcs);

int CFX();
int dec();
