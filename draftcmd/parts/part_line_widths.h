// The widths of a part's lines. GB drafting draws visible outlines thick and every other
// line thin, at half the width: hatching, centre and pitch lines, hidden outlines, root
// circles and thread roots. Most generators draw all of a part on the part's layer and
// tell its lines apart by the pens of the base-layer list (the colour of "粗实线层" with a
// continuous linetype for visible outlines); the thin ones get the thin width as their own
// lineweight, so that every picture and plot of the part, and of its exploded lines,
// prints them thin. Lines drawn on the layers of the thin keys themselves (the shafts'
// axis and thread lines) print at those layers' widths.
#pragma once

#include "ads/resbuf.h"
#include "db/db_enums.h"

// The standard lineweight of a thin line beside a thick one (GB 2:1): the smallest at
// least half as wide, 0.25 mm beside 0.5 mm.
AcDb::LineWeight ThinLineWeightBeside(AcDb::LineWeight thick);

// Gives each entity of the set drawn with a thin pen (a hatch, a linetype other than
// continuous, or a colour other than that of "粗实线层") whose lineweight is by layer the
// thin lineweight beside its layer's; the thick ones keep the layer's. An entity on the
// layer of a thin line's base-layer key ("细实线层", "虚线层", "点划线层", "双点划线层",
// "尺寸层") keeps that layer's width: the layer is thin already.
void GiveThinLinesTheirWidth(const ads_name drawn);
// The same for every entity made after the mark (MarkLastEntity): the loose entities of
// a part that stays unblocked, or those about to become its block.
void GiveThinLinesMadeAfterTheirWidth(const ads_name mark);
