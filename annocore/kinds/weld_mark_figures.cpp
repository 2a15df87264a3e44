// The basic marks' figures, codes 2 to 24.
#include "annocore/kinds/weld_mark_figures.h"

#include <initializer_list>

namespace {

using namespace weldmark;
using Figure = std::initializer_list<WeldMarkPrimitive>;

// The box of code 17 on the side away from the mark, in its first two forms.
#define BOX17 L(-0.35, 0, 0.5, 0), L(0.5, 0, 0.5, -0.7), L(0.5, -0.7, -0.35, -0.7)

// Index code - 2.
const Figure kFigures[] = {
    /* 2 */ {L(-0.15, 0, -0.15, 1), L(0.15, 0, 0.15, 1)},
    /* 3 */ {L(0, 0, -0.5, 0.8), L(0, 0, 0.5, 0.8)},
    /* 4 */ {L(-0.325, 0.8, -0.325, 0), L(-0.325, 0, 0.325, 0.8)},
    /* 5 */ {L(0, 0, 0, 0.5), L(0, 0.5, -0.42, 1.1), L(0, 0.5, 0.42, 1.1)},
    /* 6 */ {L(-0.25, 0, -0.25, 0.8), L(-0.25, 0.4, 0.075, 0.8)},
    /* 7 */ {L(0, 0, 0, 0.5), A(-0.5, 1, 0, 0.5, 0.5, 1)},
    /* 8 */ {L(-0.25, 0, -0.25, 1), A(-0.25, 0.5, 0, 0.6, 0.25, 1)},
    /* 9 */ {L(0.5, 0.1, -0.5, 0.1), A(-0.5, 0.1, 0, 0.55, 0.5, 0.1)},
    /* 10 */ {L(0.5, 0, -0.5, 0), L(0.5, 0, -0.5, 1), L(-0.5, 0, -0.5, 1)},
    /* 11 */ {L(0.5, 0, 0.5, 0.7), L(0.5, 0.7, -0.5, 0.7), L(-0.5, 0.7, -0.5, 0)},
    /* 12 */ {C(0, 0.5, 0.5)},
    /* 13 */ {C(0, 0.5, 0.5), L(-0.6, 0.75, 0.6, 0.75), L(-0.6, 0.25, 0.6, 0.25)},
    /* 14 */ {A(-0.1, 0, -0.2, 0.431, -0.54, 0.7), A(0.1, 0, 0.2, 0.431, 0.54, 0.7)},
    /* 15 */ {L(-0.3, 0, -0.3, 0.75), A(-0.1, 0, 0, 0.431, 0.35, 0.75)},
    /* 16 */ {A(-0.65, 0, -0.325, 0.325, 0, 0), A(0.65, 0, 0.325, 0.325, 0, 0), L(-0.65, 0, 0.65, 0)},
    /* 17 */ {L(-0.35, 0, 0.3, 0.8), L(-0.35, 0.8, -0.35, 0), BOX17},
    /* 18 */ {L(-0.5, 0, 0.5, 0), L(0.5, 0, 0.5, 0.55), L(0.5, 0.55, -0.5, 0.55), L(-0.5, 0.55, -0.5, 0)},
    /* 19 */ {L(-0.26, 0, -0.26, 0.75), A(-0.1, 0.67, 0, 0.24, 0.35, 0)},
    /* 20 */ {L(0, 0, -1, 0), L(0, 0, -1, 1), L(-1, 0, -1, 1), L(0.5, 0, -0.5, 0), L(0.5, 0, -0.5, -1),
              L(-0.5, 0, -0.5, -1)},
    /* 21 */ {L(1, 1, -1, -1), L(-1, -1, -1, 0), L(1, 1, 1, 0)},
    /* 22 */ {A(-0.5, 0, 0, 0.55, 0.5, 0)},
    /* 23 */ {L(-0.5, 0.8, 0.5, -0.8), L(0.5, 0.8, -0.5, -0.8), L(0, 0.8, 0, -0.8)},
    /* 24 */ {L(-1, 0.8, 0, -0.8), L(0, 0.8, -1, -0.8), L(-0.5, 0.8, -0.5, -0.8), L(0, 0.8, 1, -0.8),
              L(1, 0.8, 0, -0.8), L(0.5, 0.8, 0.5, -0.8)},
};

// Code 17 with the dashed line on the mark's side (the bevel raised) and on the other side
// (the box lowered).
const Figure kCode17Raised = {L(-0.35, 0.2, 0.3, 1), L(-0.35, 0, -0.35, 1), BOX17};
// The plain box, from 0 down to -0.7, moved 0.2 lower to run from -0.2 to -0.9. The upright is
// lengthened to -0.2 so that it still meets the box, and the bevel stays as in the plain form.
// BOX17 has its heights fixed, so the box is written out here.
const Figure kCode17Lowered = {L(-0.35, 0, 0.3, 0.8), L(-0.35, 0.8, -0.35, -0.2), L(-0.35, -0.2, 0.5, -0.2),
                               L(0.5, -0.2, 0.5, -0.9), L(0.5, -0.9, -0.35, -0.9)};
#undef BOX17

// Copies nothing: the span points into the list's own array. That array lives as long as the
// Figure it initialised, which is the whole program for the constants above; a Figure local to a
// function would leave the span dangling.
std::span<const WeldMarkPrimitive> Span(const Figure& figure) { return {figure.begin(), figure.size()}; }

}  // namespace

// The result views static tables, so a caller may keep it without owning or freeing anything. The
// dashedLine value matters for code 17 only.
std::span<const WeldMarkPrimitive> WeldMarkFigure(int code, int dashedLine) {
    // The two special forms of code 17 come before the range test, which would otherwise return
    // the plain form for them too.
    if (code == 17 && dashedLine == 1) return Span(kCode17Raised);
    if (code == 17 && dashedLine == -1) return Span(kCode17Lowered);
    // The table starts at code 2, so code 2 reads entry 0, code 17 entry 15 and code 24 entry 22,
    // the last. A new figure needs both its row in code order and a wider upper bound here.
    if (code >= 2 && code <= 24) return Span(kFigures[code - 2]);
    // An empty span, so a loop over the figure of code 0, 1 or 25 runs no steps.
    return {};
}
