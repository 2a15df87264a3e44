// The balloon style settings of section [DimDoRev] (sizes, text style, colours, arrow and
// flag) as a restyle applies them to a balloon, and as a balloon gives them back; and the
// rewriting of a balloon detail's item groups.
#pragma once

#include <functional>

#include "annocore/entity/parameter_blocks.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

struct BalloonStyleValues {
    double valueD = 7.0, valueH = 5.0, valueM = 1.0, valueN = 1.0, valueS = 0.5, distD = 0.5, textHeight = 3.5;
    CString textStyle = L"Standard";
    int colorLine = 1, colorHLine = 1, colorText = 3, arrowType = 0;
    CString flag;
};

// The values of the file's [DimDoRev]; a missing or empty key (a real one also when it
// is no number) keeps its default.
BalloonStyleValues ReadBalloonStyleValues(const CString& file);
// Sizes times the scale, text style, colours, arrow type and flag into the block.
void ApplyBalloonStyleValues(const BalloonStyleValues& values, double scale, DoRevParam& block);
// Writes the balloon's sizes divided by its drawing scale (a scale within 1e-6 of 0
// counts as 1) with six decimals, its text style, colours and arrow type, and "1" as
// sFlag when its flag starts with "1" (else "0").
void WriteBalloonStyleValues(const CString& file, const DoRevParam& block);

// Splits the detail into its "{...}" groups and each group at "|"; groups of at least four
// fields are changed and joined again. A detail without a group stays as it is.
void RewriteItemGroups(CString& detail, const std::function<void(CStringArray& fields)>& change);
