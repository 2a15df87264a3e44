// The binary pen format: 16-bit little-endian words after a 31-byte header; the word at
// 31 is the first pen, then records of pen changes, point lists (drawn in the pen's
// colour) and filled polygons. Reading it gives what to draw, in file order; the reader
// steps back in the file where a record ends on the first word of the next one, as the
// format's writers expect. Free of the host.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct VectorPoint {
    double x = 0, y = 0;
};

struct VectorSegment {
    VectorPoint from, to;
};

// One drawing step: the colour set for a point pair (given for every pair), a line of a
// point list, or a polygon's outline lines, to be filled solid when there are any.
struct VectorStep {
    enum class Kind { Colour, Line, Polygon };
    Kind kind = Kind::Colour;
    int colour = 0;
    VectorSegment line;
    std::vector<VectorSegment> outline;
};

struct VectorDrawing {
    bool hasHeader = false;  // the file holds the header and the first pen word
    std::vector<VectorStep> steps;
};

// Reads the bytes of a file; a record running past the end ends the reading (what came
// before stays), as does the end marker or a polygon of 200 or more vertices.
VectorDrawing ReadBinaryVectors(const std::string& bytes);
