// Small shared routines of the drafting-command module: checks on LISP result-buffer
// lists, an entity pick that opens the entity, tolerance and copy routines on points
// and values, a polar point and the 2D block base-point move. No state.
#pragma once

#include "ads/resbuf.h"
#include "db/db_entity.h"

// 1 when the chain holds at least one list-begin item and as many list-end items (in
// any order), else 0 (also for null).
int IsBalancedLispList(const resbuf* chain);
// 1 when the chains have the same length and their items match in order (list markers
// with list markers, other items by the kit's item comparison), else 0. Two null chains
// are equal.
int ResbufListsEqual(const resbuf* a, const resbuf* b);
// Picks an entity with the prompt and opens it (for write when forWrite is non-zero);
// false with a null entity when nothing is picked or it cannot be opened.
bool PickAndOpenEntity(const ACHAR* prompt, AcDbEntity*& entity, ads_point pickPoint, int forWrite);
// True when each coordinate differs by less than the tolerance.
bool PointsEqualWithin(const ads_point a, const ads_point b, double tolerance);
bool ValuesEqualWithin(double a, double b, double tolerance);
// Copies x and y; returns the destination.
double* CopyPoint2d(double* destination, const double* source);
// The point at the distance from the base along the angle (radians, XY plane), base z kept.
AcGePoint3d PolarPointDraft(const AcGePoint3d& base, double angle, double distance);
// Moves a block reference's insertion point to (x, y, 0) without moving its geometry.
void SetInsertBasePoint2d(const ads_name reference, const double point[2]);
