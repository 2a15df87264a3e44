// What the tolerance frame's layout and its rows share about texts: the text style they
// are measured and drawn in, and a row's value text with its diameter prefix.
#pragma once

#include "annocore/kinds/xingweigongcha_param.h"
#include "db/db_object_id.h"

// The style named in the block, else "standard", else the null id.
AcDbObjectId ToleranceTextStyle(const XingWeiGongChaParam& p);
// The row's value with the prefix of its code: 1 a diameter sign, 2 a spherical diameter
// sign (as control codes when iCad_D is 0, else the literal sign), other codes none.
CString PrefixedToleranceValue(const XingWeiGongChaParam& p, int row);
