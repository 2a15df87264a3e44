// DragBGBZ: drags elevation marks into place one after another with their defaults from
// the settings section "BiaoGao", the text given as the first LISP argument in front of
// each mark's value.
#pragma once

#include "annocore/kinds/biaogao_param.h"
#include "ge/point3d.h"

// A mark block with the start values and the keys of section "BiaoGao", every length
// (start value or read) times the scale; no face line when LengthB is not above 1e-6.
BiaoGaoParam ElevationMarkDefaults(double scale);

// The automatic value settings the jig takes: AutoDim, BaseType, Unit and Prec of section
// "BiaoGao", the base point from BaseX..BaseZ of section "BiaoGoa" (not scaled).
struct ElevationValueSettings {
    int autoDim = 0;
    int baseType = 2;
    int unit = 0;
    int prec = 0;
    AcGePoint3d base;
};
ElevationValueSettings ReadElevationValueSettings();

// Places marks until a drag does not end with a point; that drag's -5002.
int DragBGBZ();
