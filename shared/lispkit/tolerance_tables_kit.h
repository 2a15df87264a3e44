// Fit tolerance deviations of a grade (H7, js6, h11, cd5 ...) for a nominal size, read
// from the tolerance table files on the support path: "<letters>.txt" for holes,
// "<letters>z.txt" for shafts (letters starting lower-case, other than js) and "js.txt".
// Each size range has two lines, upper deviations first, then lower; words 3 and 4 are
// the range (lower limit excluded, upper included, in mm), word N + 4 the deviation in
// micrometres for grade N, or a word that is no number where the grade has none.
#pragma once

#include <string>
#include <vector>

#include "ads/resbuf.h"

// The parts of a grade text: the letters and the grade number; false when the text is
// not one or two letters followed by a number starting with 1 to 9.
bool ParseToleranceGrade(const ACHAR* grade, std::wstring& letters, int& number);
// The table file of the letters: "H.txt", "hz.txt", "js.txt", "JS.txt", "cdz.txt".
std::wstring ToleranceFileName(const std::wstring& letters);

enum class DeviationLookup { Found, NoRange, NoDeviation };
// The upper and lower deviations (micrometres) of a grade column for the size, from the
// lines of a table file.
DeviationLookup FindDeviations(const std::vector<std::wstring>& lines, double size, int column, double& upper,
                               double& lower);

// Chain of two texts, the upper and lower deviation in millimetres with trailing zeros
// dropped and the two made equally long (a zero as " 0"); ("0", "0") after an alert when
// the table file is missing; null after a message on every other failure.
resbuf* GetToleranceDeviations(double size, const ACHAR* grade);
// The same with three decimal places under the drawing's DIMZIN and no length equalising.
resbuf* GetToleranceDeviations3(double size, const ACHAR* grade);
