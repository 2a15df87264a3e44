// Small array and text utilities: reversing arrays in place and splitting a text into
// the fields written between braces ("{a}{b}").
#pragma once

#include "ge/ge_arrays.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

void ReverseStringArray(CStringArray& items);
void ReverseUIntArray(CUIntArray& items);
void ReversePointArray(AcGePoint3dArray& points);
// Clears `fields` and appends the text between each "{" and the "}" that follows it;
// returns the number of fields. A "}" closes a field from the last "{" seen (or from the
// first character when none was seen), so "{a}b}" gives "a" and "a}b", and "{}" gives
// one empty field; a "}" at or before the last "{" is ignored.
int SplitBraceFields(CString text, CStringArray& fields);
// A text to stand as one part of a brace field ("{title|value|rest}"): its "|", "{" and
// "}" become spaces, as the row dialogs write a cell, so that it neither shifts nor adds
// fields.
CString BraceFieldPart(CString text);
