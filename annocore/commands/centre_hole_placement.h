// DragZXKBZ: drags one centre-hole symbol into place with its texts and sizes from the
// settings section "ZhongXinKong".
#pragma once

#include "annocore/kinds/zhongxinkong_param.h"

// A symbol block with the start values and the keys of section "ZhongXinKong", every
// length (start value or read) times the scale; no face (iFaceType -1).
ZhongXinKongParam CentreHoleDefaults(double scale);

// 5100 placed, -5002 a drag not ended with a point, 5000 (RTNONE) both texts empty
// (nothing asked).
int DragZXKBZ();
