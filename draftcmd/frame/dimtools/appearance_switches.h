// The switches that change how dimensions already drawn look: text along or across the
// line, text above the line and decimal units (the selection updated to the current
// settings with temporary variable values), arrowheads (overridden per dimension), a
// framed text, trailing zeros, and the height code of an override text.
#pragma once

#include <string>

int TextAlongLineDim();
int TextHorDim();
int TextOnLine();
int DecimalDim();
int MechArrowDim();
int ArchArrowDim();
int DotArrowDim();
int FramedDimensionText();  // c:ZRVjzcc
int TrimDimensionZeros();   // c:ZRVqcccwz
int ZrvSetDimTextHeight();  // (ZrvSetDimTextHeight entity height)

// The override text with the number after its first "\H" replaced by the height; false
// with the message when the text is empty or holds no "\H".
bool SetDimOverrideTextHeight(std::wstring& text, double height);
