// Block, layer and property utilities: circles of a base circle's radius given a new
// radius (c:xgy), lines of a base line's linetype a new linetype scale (c:LSC), lines the
// base line's lineweight (c:tzxk), a selection scaled separately in X and Y (c:SC1), a
// block definition's base point moved (c:CPT) or its name changed (c:CNE), layers frozen
// (c:FL) or thawed (c:NFL) by name, the hidden layer shown again (c:QQ), and an
// orientation symbol inserted as chosen in FangWei.prj (c:insertfangwei).
#pragma once

#include <string>

// The orientation-symbol drawing of a choice 1..12 ("" for another).
std::wstring OrientationSymbolFile(int choice);

// The X and Y factors of c:SC1 from the base, reference and target points: each the
// ratio of the target's to the reference's offset from the base, 1 where the target's
// offset is below 1e-4 or the reference's is zero.
void ScaleFactorsOf(const double* base, const double* reference, const double* target, double& sx, double& sy);

int xgy();
int LSC();
int tzxk();
int SC1();
int CPT();
int CNE();
int FL();
int NFL();
int QQ();
int insertfangwei();
