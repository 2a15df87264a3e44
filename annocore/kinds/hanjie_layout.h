// What the weld symbol's reference line length and the layout of its two sides share: the
// layout size of each basic mark code and the measures of the texts along the line.
#pragma once

#include "annocore/kinds/hanjie_param.h"
#include "db/db_object_id.h"
#include "ge/vector3d.h"

class SymbolPen;

// A basic mark's room on the reference line, in drawing units: its width, its height off
// the line, and where its base point lies from the left of its room. Codes outside 1-24
// take no room.
struct HanJieMarkLayout {
    double width = 0.0;
    double height = 0.0;
    double centre = 0.0;
    bool known = false;  // a code of 1 to 24
};
HanJieMarkLayout HanJieMarkRoom(int code, double symbolHeight);

// The six texts of the row (D, G and H of each side) measured in the symbol's text style
// at the text height: widths (0 for an empty text) and, for the D texts, the offset from
// the extents' lower-left corner to the insertion point.
struct HanJieRowTexts {
    AcDbObjectId style;
    double d[2] = {0, 0}, g[2] = {0, 0}, h[2] = {0, 0};
    AcGeVector3d dOffset[2];
};
HanJieRowTexts MeasureHanJieRowTexts(const HanJieParam& p);

// One text of the symbol in its frame: the context's colour and text height set to the
// text colour and the height, then the text along the frame's x axis.
void DrawHanJieText(SymbolPen& pen, const HanJieParam& p, int alignment, const AcGePoint3d& position,
                    const CString& text, double height);

// The basic marks of both sides on the mark column xc, with the texts and surface marks
// stacked on them; heights are the two codes' layout heights.
void DrawHanJieStacks(SymbolPen& pen, const HanJieParam& p, double xc, const double heights[2]);
