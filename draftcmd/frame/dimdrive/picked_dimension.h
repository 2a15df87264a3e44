// The dimension a drive command works on: picked by the user, read from its data list,
// with the feet of its extension-line origins on its dimension line and the value they
// measure. Also the language of the drive commands' texts.
#pragma once

#include <string>

#include "ads/resbuf.h"
#include "ge/point3d.h"

// True when the LISP symbol zrv_Language holds "English" (any case).
bool DriveTextsInEnglish();
inline const wchar_t* DriveText(bool english, const wchar_t* chinese, const wchar_t* inEnglish) {
    return english ? inEnglish : chinese;
}

struct LinearDimensionPick {
    ads_name entity = {0, 0};
    AcGePoint3d linePoint;  // 10
    AcGePoint3d origin1;    // 13
    AcGePoint3d origin2;    // 14
    double direction = 0;   // of the dimension line
    AcGePoint3d foot1;      // of origin1 on the dimension line
    AcGePoint3d foot2;
    double value = 0;       // |foot1 foot2|
    std::wstring overrideText;
};

struct DimensionPickResult {
    enum Kind { Picked, NoPick, NotDimension, OtherType } kind = NoPick;
    int type = -1;  // group 70, low five bits
};

// acedEntSel with the prompt; "\n没有选择尺寸。" (English: "\n You don't select
// dimension.") when the entity is no DIMENSION.
DimensionPickResult PickDimension(const wchar_t* prompt, bool english, ads_name entity);
// A rotated (0) or aligned (1) dimension: Picked with the pick filled; other dimension
// types answer OtherType without a message.
DimensionPickResult PickLinearDimension(const wchar_t* prompt, bool english, LinearDimensionPick& pick);
// Reads a linear dimension's points, direction, feet and value from its data list.
bool ReadLinearDimension(const ads_name entity, LinearDimensionPick& pick);
