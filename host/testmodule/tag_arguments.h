// The arguments of the module's LISP function testtag_make, read from the resbuf list
// the host hands over: (testtag_make position label radius [note] [linked entity ...]).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/resbuf.h"
#include "ge/point3d.h"

struct TagArguments {
    AcGePoint3d position;
    std::wstring label;
    double radius = 0.0;
    std::wstring note;
    std::vector<int64_t> links;  // entity names (old ids) of linked objects
};

// Nullopt when a required argument is missing or of the wrong type, or the radius is not
// positive.
std::optional<TagArguments> readTagArguments(const resbuf* args);
