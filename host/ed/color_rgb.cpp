// acedGetRGB over the host's colour table (gi/aci_colors.h).
#include "ed/color_rgb.h"

#include "gi/aci_colors.h"

DWORD acedGetRGB(int color) {
    const gi::Rgb rgb = gi::aciColor(color);
    return static_cast<DWORD>(rgb.r) | (static_cast<DWORD>(rgb.g) << 8) | (static_cast<DWORD>(rgb.b) << 16);
}
