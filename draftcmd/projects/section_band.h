// The drawing of a folded panel's section, free of host calls: the section line, the
// hidden line at the panel thickness, the band outline at the fold length on the same
// side with its end lines, the corner brackets along the band and the length dimensions,
// all from the steps of the section line file rebuilt at the origin.
#pragma once

#include <optional>
#include <vector>

#include "draftcmd/projects/section_geometry.h"

namespace section {

enum class Variant { Fs, Cs };

// 1 or 2: the side the band lies on; 0 when the first two steps run on in a line or fold
// back exactly.
int SideFlag(Variant variant, int direction, double firstDegrees, double secondDegrees);

struct Bracket {
    Point at;
    double degrees;
};

struct Dimension {
    double value;      // the length to one decimal
    const wchar_t* kind;  // "HOR", "VER" or "ALI"
    Point start, end, location;
};

struct SectionBand {
    int flag = 0;
    double totalLength = 0;
    std::vector<Segment> sectionLines;  // drawn visible (the first in the current style)
    std::vector<Segment> hiddenLines;   // the thickness lines, drawn hidden
    std::vector<Segment> bandLines;     // the band as it stays drawn: no zero lines, collinear ones joined
    std::vector<Segment> segmentList;   // section and hidden lines in the views' pairs
    std::vector<Segment> outline;       // the band merged and oriented, for the brackets
    std::vector<Dimension> dimensions;
};

// None for fewer than two steps.
std::optional<SectionBand> LayOutSectionBand(const std::vector<Step>& steps, Variant variant, int direction,
                                             double thickness, double foldLength);

// The brackets along the oriented outline: from `first` (A0) on every `spacing` (L0).
std::vector<Bracket> SectionBrackets(const SectionBand& band, Variant variant, double first, double spacing);

}  // namespace section
