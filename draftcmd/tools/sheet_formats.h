// The sheet format of a drawing from its extents, for the batch frame conversion: the
// sheet-size rows tried in order (A0, A1, A2, A3, A4 landscape, A4 portrait), each ratio
// of the extents to a tenth of the sheet a whole number n, the same for width and height.
#pragma once

#include <optional>
#include <string>

struct SheetFormat {
    std::wstring templateFile;  // "A3.dwg"
    std::wstring sizeText;      // "A3"
    int n = 0;                  // the extents are n tenths of the sheet
    double factor = 0.0;        // n x 0.1: drawing units per sheet millimetre
    std::wstring scaleText;     // "1:2", "2:1", "1:2.5", "2.5:1"
};

std::optional<SheetFormat> MatchSheetFormat(double width, double height);
