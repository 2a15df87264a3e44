// Batch title-block commands over the drawings of <root>\base\图框\, opened one after
// the other in single-document mode: c:PLTK replaces old frames by the suite's border
// templates and fills their title blocks from the old title attributes, c:RNDN renames
// the drawing files after their title data, c:PLBCBTL changes the drawing-number prefix
// and the responsible persons from a project file. None of them starts its walk while the
// current drawing has unsaved changes: the user is told to save it first.
#pragma once

#include <string>

// A file name part made from title data: "\\", "/", ":", "*", "?", quotes, "<", ">" and
// "|" become "_".
std::wstring FileNamePart(const std::wstring& text);

// LISP commands, no arguments; RTNORM.
int PLTK();
int RNDN();
int PLBCBTL();
