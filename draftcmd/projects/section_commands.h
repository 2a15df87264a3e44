// The section of a folded panel drawn from the section line file and the panel
// parameters, with its band, corner brackets and dimensions (DrawBracketedSection), and
// the commands that draw it with two projected views, each dragged into place and
// aligned with the others (jmsstfs2_lsp, jmsstcs2_lsp), and the same ending with the area
// table of the layout's panels (jmsstfs1_lsp by height, jmsstcs1_lsp by width).
#pragma once

#include <string>
#include <vector>

#include "ads/resbuf.h"
#include "draftcmd/projects/section_band.h"
#include "draftcmd/projects/section_pick.h"

namespace section {

struct DrawnSection {
    double totalLength = 0;
    std::vector<Segment> segments;  // for the views
    int flag = 0;
};

// Draws at the origin; false (nothing drawn) for fewer than two steps or a section whose
// side cannot be told. The hidden thickness lines are added to `hidden`.
bool DrawBracketedSection(Variant variant, const PanelParameters& parameters, const std::vector<Step>& steps,
                          const std::wstring& root, ads_name hidden, DrawnSection& drawn);

}  // namespace section

int jmsstfs2_lsp();
int jmsstcs2_lsp();
int jmsstfs1_lsp();
int jmsstcs1_lsp();
