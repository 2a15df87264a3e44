// The fold-edge band drawn around a section the user drew with lines (TJZB_lsp): the
// section picked and recorded, its lines erased, and the section drawn again in place
// with the hidden line at the panel thickness, the fold line at the fold length, mitred
// at the corners and closed by an end line at each end (DrawFoldEdgeBand).
#pragma once

#include <optional>
#include <vector>

#include "ads/resbuf.h"
#include "draftcmd/projects/section_geometry.h"

namespace section {

enum class BandStyle { First, Visible, Hidden };
struct BandLine {
    Segment line;
    BandStyle style;
};

// The band's lines in drawing order from the start point; none for a section of one
// step or one whose first two steps run on or fold back (no fold side).
std::optional<std::vector<BandLine>> FoldBandLines(const std::vector<Step>& steps, Point start, double thickness,
                                                   double foldLength, bool inward);

// The band with the fold side at `turn` (radians) from each segment's direction, 0 for
// no offset; the section and hidden pieces recorded in `segments` as the views want
// them. None for a section without steps.
std::optional<std::vector<BandLine>> BandLinesWithTurn(const std::vector<Step>& steps, Point start, double thickness,
                                                       double foldLength, double turn,
                                                       std::vector<Segment>* segments);

// RTNORM when the install root is not found, 1 otherwise.
int DrawFoldEdgeBand(const ads_point start);

}  // namespace section

int TJZB_lsp();
