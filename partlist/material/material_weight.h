// The weight of a material piece from its size designation: steel pipes of two standards
// and plates ("-t X a X b") by formula, every other material from the kind tables of the
// base folder's MatWeight folder (MatDefine.lst, one <kind>.cfg and <kind>.dat per kind).
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

// Results of CalcMaterialWeight.
constexpr int kMaterialWeightFound = 5100;
constexpr int kMaterialWeightNotFound = 5000;

// Splits a size designation into number and text tokens: "-", "_", "*", " ", "×" and "·"
// separate and are dropped; digits make number tokens, every other character (the
// decimal point too) text tokens. "φ60X3.5" gives φ 60 X 3 . 5.
void SplitSpecTokens(const CString& text, CStringArray& tokens);

// The kind's name pattern, standard code and weight expression from its ".cfg" file
// (all empty when the file is missing).
void ReadMaterialKindConfig(const CString& kind, CString& namePattern, CString& standardCode,
                            CString& weightExpression);
void ReadMaterialKindConfigIn(const CString& baseFolder, const CString& kind, CString& namePattern,
                              CString& standardCode, CString& weightExpression);

// The weight per unit and of the piece (kg): 5100 found, 5000 not (both outputs 0).
// Length and width may carry a prefix up to "=" ("L=1000").
int CalcMaterialWeight(CString sizeText, CString standard, CString length, CString width, double& unitWeight,
                       double& weight);
int CalcMaterialWeightIn(const CString& baseFolder, CString sizeText, CString standard, CString length,
                         CString width, double& unitWeight, double& weight);

// The placeholder of field n of a size row: "\n\".
CString MaterialFieldPlaceholder(int n);
// One line of MatDefine.lst: its display name and kind; false for a line whose first "|"
// is missing or stands first.
bool SplitMaterialKindLine(const CString& line, CString& displayName, CString& kind);
// The folder of the kind files.
CString MaterialKindFolder(const CString& baseFolder);
