// Texts that hold numbers: numbers printed without trailing zeros, drawing scales as
// ratio texts and back, tests of texts (digits, letters, distances, file extensions),
// one field of a comma-separated text and a point typed as text.
#pragma once

#include "ge/point3d.h"
#include "mfc/cstring.h"

// 0 when |x| > 999999999999; else 1 and x printed with "%lf" less its trailing zeros
// (and the point when nothing follows it): 12.5 -> "12.5", 100 -> "100".
int FormatTrimmedNumber(double x, CString& text);
// The same with "%f".
int FormatTrimmedReal(double x, CString& text);
// The scale text of a drawing scale factor: "1:2" for 2, "2:1" for 0.5, "1:1" for 1. A
// scale within 0.0001 of 0 alerts "比例不能为0.0, 已设为0.0001." and is taken as 0.0001.
void FormatScaleText(double scale, CString& text);
// a/b of a ratio text "a:b" whose sides are numbers above 0 (each at most 199
// characters); 0 for anything else.
double ParseRatioText(CString text);
// 1 for a non-empty text of decimal digits only; else 0.
int IsAllDigits(const wchar_t* text);
// 1 when every character is a letter, so 1 for an empty text; 0 for null or otherwise.
int IsAllLetters(const wchar_t* text);
// 1 when the text reads as a decimal distance; 0 for null, empty or anything else.
int IsDistanceText(const wchar_t* text);
// 1 when the name has at least 5 characters and ends in the extension (".dwg"),
// without regard to case.
int HasExtension(CString name, CString extension);
// Field n (from 0) of a comma-separated text; the last field when there are fewer;
// "nil" when the text ends with a comma before field n.
void GetCommaField(CString text, int n, CString& field);
// 1 and the point of "x,y" (z untouched) or "x,y,z" whose fields are decimal distances
// (each at most 24 characters); 0 and the point untouched otherwise.
int ParsePointText(CString text, AcGePoint3d& point);
