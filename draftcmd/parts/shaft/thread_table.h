// The metric thread table of the shaft code: the basic minor diameter for a major
// diameter (the default depth of a drawn thread), and the clean-up of the spline
// dialog's answer text.
#pragma once

#include <cstddef>
#include <string>

// The minor diameter of the largest tabulated major diameter below the given one or
// within 1e-4 of it; 0 below the first row.
double ThreadMinorDiameter(double majorDiameter);
size_t ThreadTableRowCount();
// Every "=" and "|" becomes a blank.
void BlankOutSeparators(std::wstring& text);
