// Layout of multiline text contents with their format codes, by the host's text-metrics
// model: the plain text, the lines after paragraph breaks and wrapping to the reference
// width, and the actual width and height. Format codes understood: \P (paragraph),
// \N (column break, taken as a paragraph), \~ (non-breaking space), \\ \{ \} (literal
// characters), { } (grouping), \H (height, absolute or with a trailing x relative),
// \W (width factor), \S a^b; / a/b; / a#b; (stacked text: a over b without a line, a
// over b with a line between, each as wide as its wider part; a and b beside a slash),
// the switches \L \l \O \o \K \k, and the property codes \A \C \c \F \f \Q \T \p that take
// a value up to ';' and take no room. %% codes and \U+XXXX are decoded as in single-line
// text.
#pragma once

#include <string>
#include <vector>

namespace mtextlayout {

// A run of characters of one size as drawn: x from the line's start, rise above its
// baseline (a stacked part's own baseline).
struct Piece {
    std::wstring text;
    double x = 0.0;
    double rise = 0.0;
    double height = 0.0;
    double widthFactor = 1.0;
};

// A line segment drawn with the text (a fraction's line or slash), in the frame of a piece.
struct Stroke {
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
};

struct Line {
    std::wstring text;   // shown characters (a stack as "a/b")
    double width = 0.0;
    double height = 0.0;  // tallest character height on the line (the text height when empty)
    std::vector<Piece> pieces;  // what is drawn of the line
    std::vector<Stroke> strokes;
};

struct Layout {
    std::vector<Line> lines;
    double width = 0.0;   // widest line
    double height = 0.0;  // top of the first line to the baseline of the last
};

// The shown text without format codes; paragraph breaks become "\r\n" as the platform's
// plain-text accessor gives them.
std::wstring plainText(const std::wstring& contents);

// Lays the contents out at the given text height and width factor, wrapping lines longer
// than referenceWidth (0: no wrapping) at spaces or around wide characters; a Latin word
// longer than the width is kept whole and overflows.
Layout layout(const std::wstring& contents, double textHeight, double widthFactor = 1.0,
              double referenceWidth = 0.0, double lineSpacingFactor = 1.0);

// Distance between the baselines of two lines of the given height.
inline double lineSpacing(double textHeight, double factor) { return textHeight * factor * 5.0 / 3.0; }

}  // namespace mtextlayout
