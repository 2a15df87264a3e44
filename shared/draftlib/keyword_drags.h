// The two keyword drags built on acedDragGen with the keyboard hooks and samplers of the
// drag state: the line drag of one block reference (letters rotate, mirror, scale,
// reset; the block can turn along the line under the cursor and name that line to be
// broken) and the option drag of a selection set about a base point.
#pragma once

#include "ads/resbuf.h"
#include "ge/point3d.h"
#include "win/hooks.h"

// The direction of the curve under the point (snapped onto it), folded into [0, pi); the
// entity (the outermost block reference for a pick inside a block) and its type name.
// 1 when an entity was found.
int GetCurveAngleAtPoint(AcGePoint3d& point, double& angle, ads_name entity, ACHAR* typeName);
LRESULT CALLBACK LineDragMouseHook(int code, WPARAM message, LPARAM data);
// The loop of the line drag over a selection holding the block reference; 1 when placed.
int RunLineDrag(const ads_name selection);
// Drags the block reference with the line drag: 1 placed (the reference takes the
// drag's rotation, scale and mirror, and `breakPartner` the line to break), 0 not placed
// (the reference goes back where it was).
int DragBlockReference(const ads_name reference, ads_name breakPartner, const ACHAR* prompt, AcGePoint3d& point,
                       int noBreak);
// The option drag: 1 point picked, 2 ended by Enter or typed text, 0 otherwise. The set
// stays moved to the origin; `matrix` is what places it.
int RunOptionDrag(const ads_name selection, double initialAngle, const AcGePoint3d& base, int optionMask,
                  const ACHAR* prompt, ads_matrix matrix, double& angle, AcGePoint3d& newBase, int& mirrorBits);
