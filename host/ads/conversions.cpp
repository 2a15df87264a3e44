// The C interface of the conversions and geometry helpers; the drawing's unit settings
// come from its system variables.
#include "ads/conversions.h"

#include <cmath>
#include <cwchar>

#include "ads/sysvars.h"
#include "ge/circle_math.h"

namespace {

constexpr size_t kDefaultTextLength = 133;

int copyOut(const std::wstring& text, ACHAR* str, size_t length) {
    if (text.empty() || !str || text.size() + 1 > length) return RTERROR;
    std::wcscpy(str, text.c_str());
    return RTNORM;
}

}  // namespace

ads_real acutAngle(const ads_point from, const ads_point to) {
    return ge_circle::foldAngle(std::atan2(to[Y] - from[Y], to[X] - from[X]));
}

ads_real acutDistance(const ads_point from, const ads_point to) {
    double dx = to[X] - from[X], dy = to[Y] - from[Y], dz = to[Z] - from[Z];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void acutPolar(const ads_point from, ads_real angle, ads_real distance, ads_point result) {
    double x = from[X] + distance * std::cos(angle);
    double y = from[Y] + distance * std::sin(angle);
    result[X] = x;
    result[Y] = y;
    result[Z] = from[Z];
}

int acdbRToS(ads_real value, int unit, int prec, ACHAR* str, size_t length) {
    if (unit == -1) unit = hostGetVarInt(L"LUNITS", 2);
    if (prec == -1) prec = hostGetVarInt(L"LUPREC", 4);
    return copyOut(formatDistance(value, unit, prec, hostGetVarInt(L"DIMZIN")), str, length);
}

int acdbRToS(ads_real value, int unit, int prec, ACHAR* str) {
    return acdbRToS(value, unit, prec, str, kDefaultTextLength);
}

int acdbAngToS(ads_real value, int unit, int prec, ACHAR* str, size_t length) {
    if (unit == -1) unit = hostGetVarInt(L"AUNITS", 0);
    if (prec == -1) prec = hostGetVarInt(L"AUPREC", 0);
    std::wstring text = formatAngle(value, unit, prec, hostGetVarInt(L"DIMZIN"), hostGetVarInt(L"UNITMODE"));
    return copyOut(text, str, length);
}

int acdbAngToS(ads_real value, int unit, int prec, ACHAR* str) {
    return acdbAngToS(value, unit, prec, str, kDefaultTextLength);
}

int acdbDisToF(const ACHAR* str, int unit, ads_real* value) {
    if (!str || !value) return RTERROR;
    if (unit == -1) unit = hostGetVarInt(L"LUNITS", 2);
    auto v = parseDistance(str, unit);
    if (!v) return RTERROR;
    *value = *v;
    return RTNORM;
}

int acdbAngToF(const ACHAR* str, int unit, ads_real* value) {
    if (!str || !value) return RTERROR;
    if (unit == -1) unit = hostGetVarInt(L"AUNITS", 0);
    auto v = parseAngle(str, unit);
    if (!v) return RTERROR;
    *value = *v;
    return RTNORM;
}
