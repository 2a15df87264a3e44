// C:DCQD: a rotated or aligned dimension driven to a new value while the geometry stays
// symmetric about a line through a picked point: each side is driven by windows to half
// the new value, a temporary copy of the dimension showing the half being driven.
#pragma once

int SymmetricDimensionDrive();
