// Word edits of a segment's end-feature text (blank-separated words: the centre-hole
// sizes of the left and right end, then the radial depths of the left and
// right thread or spline).
#pragma once

#include <string>

// The depth ("%f") as word 3 (left) or word 4 (right); an empty text starts from
// "L R" and twenty "-".
std::wstring SetEndDepthWord(const std::wstring& text, bool leftEnd, double depth);
// The end's centre hole: spec, "L;" or "R;" and the parameter text, the other end's
// word kept; the depth words are dropped. An empty text counts as "L R".
std::wstring SetCentreHoleWord(const std::wstring& text, bool leftEnd, const std::wstring& spec,
                               const std::wstring& parameters);

// The texts of a segment cut at one end: the piece at the cut end keeps that end's
// centre hole, the rest the other one; depths are not carried over. A text of three
// characters or fewer stays with the rest.
struct SplitEndText {
    std::wstring piece, rest;
};
SplitEndText SplitEndTextAtCut(const std::wstring& text, bool leftEnd);

// Word n (from 1) of the text; empty when it has fewer words.
std::wstring EndTextWord(const std::wstring& text, int n);
