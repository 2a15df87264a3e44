// What both older tolerance frame classes do alike on the entity side: their texts set
// and handed out, the width factor of "standard", the snap points of the leader and the
// grip move with its refusal message.
#pragma once

#include "annocore/legacy/legacy_tolerance_data.h"
#include "base/platform_types.h"
#include "ge/ge_arrays.h"

// The three packed strings replaced by copies (a null text counts as empty).
void SetToleranceTexts(LegacyToleranceData& data, const ACHAR* cellTexts, const ACHAR* rowCodes,
                       const ACHAR* cellWidths);
// The packed cell texts and codes into the caller's buffers (room for the whole texts),
// the further texts as reals (0 when a text does not begin with a number) and the rest.
void GetToleranceData(const LegacyToleranceData& data, ACHAR* cellTexts, ACHAR* rowCodes, Adesk::Int32& rowCount,
                      double& extra1, double& extra2, Adesk::Int32& arrowKind, Adesk::Int32& borderColour,
                      Adesk::Int32& textColour, Adesk::Int32& diameterForm, Adesk::Int32& allAround);
// The width factor of the text style "standard" of the working drawing; 0 when it cannot
// be read.
double StandardWidthFactorOrZero();
// End snap (1): the arrow point, then the base point; midpoint (2) and centre (3): the
// middle point; other modes nothing.
void AppendToleranceSnapPoints(const LegacyToleranceData& data, int mode, AcGePoint3dArray& snapPoints);
// The grip move; prints the refusal when base and middle point would fall together, and
// marks the grip edit when the move ran to its end.
void ApplyToleranceGripMove(LegacyToleranceData& data, const AcDbIntArray& indices, const AcGeVector3d& offset);
