// Geometry helpers and the conversions between numbers and the texts the user sees:
// distances in the five linear unit modes and angles in the five angular unit modes.
// The C interface (acdbRToS, acdbAngToS, acdbDisToF, acdbAngToF) reads the drawing's
// LUNITS/LUPREC/AUNITS/AUPREC/DIMZIN/UNITMODE; the plain functions below take them as
// arguments and hold the formatting rules.
//
// Linear modes: 1 scientific "1.5500E+01", 2 decimal "15.5000", 3 engineering
// "1'-3.5000\"" (the value in inches), 4 architectural "1'-3 1/2\"", 5 fractional
// "15 1/2". Precision: decimal places (1-3) or the fraction's denominator 2^prec (4-5).
// Rounding: half away from zero. DIMZIN: 8 drops trailing zeros (1-3), 4 drops the
// leading zero (2); its low two bits choose zero feet / zero inches in 3 and 4:
// 0 suppress both, 1 keep both, 2 keep zero feet, 3 keep zero inches.
// Angular modes: 0 degrees "45.0000", 1 degrees/minutes/seconds "45d30'15\"",
// 2 grads "50.0000g", 3 radians "0.7854r", 4 surveyor "N 45d0' E". Angles are shown
// in [0, 360) degrees; DIMZIN 8 drops trailing zeros.
#pragma once

#include <optional>
#include <string>

#include "ads/resbuf.h"

HOST_API ads_real acutAngle(const ads_point from, const ads_point to);
HOST_API ads_real acutDistance(const ads_point from, const ads_point to);
HOST_API void acutPolar(const ads_point from, ads_real angle, ads_real distance, ads_point result);

// unit or prec -1: the drawing's LUNITS/LUPREC (AUNITS/AUPREC). The text is written to
// str; without a length, str must hold 133 characters. RTERROR for a bad mode or a text
// that does not fit.
HOST_API int acdbRToS(ads_real value, int unit, int prec, ACHAR* str);
HOST_API int acdbRToS(ads_real value, int unit, int prec, ACHAR* str, size_t length);
HOST_API int acdbAngToS(ads_real value, int unit, int prec, ACHAR* str);
HOST_API int acdbAngToS(ads_real value, int unit, int prec, ACHAR* str, size_t length);
// Text to number. unit -1: LUNITS (AUNITS). RTNORM, or RTERROR when the whole text is not
// a distance (angle). Any mode reads decimal, scientific and fraction forms ("1/2",
// "15 1/2"); 3 and 4 also read feet and inches ("1'-3 1/2\"", "1'3.5\"", "3\"").
// Angles read degrees, "45d30'15\"", "50g", "0.7854r" and bearings ("N45d30'E") in any
// mode; a bare number is in the mode's measure (degrees for 0, 1 and 4). The angle comes
// back in radians in [0, 2 pi).
HOST_API int acdbDisToF(const ACHAR* str, int unit, ads_real* value);
HOST_API int acdbAngToF(const ACHAR* str, int unit, ads_real* value);

// The plain rules behind the calls above. An unknown mode gives an empty text / nullopt.
HOST_API std::wstring formatDistance(double value, int unit, int prec, int dimzin);
HOST_API std::wstring formatAngle(double radians, int unit, int prec, int dimzin, int unitmode);
HOST_API std::optional<double> parseDistance(const std::wstring& text, int unit);
HOST_API std::optional<double> parseAngle(const std::wstring& text, int unit);
// degrees * pi / 180; for a number of degrees so large that the product with pi
// overflows, the same angle reduced to [0, 360) degrees first, so that every finite
// number of degrees gives a finite angle.
HOST_API double radiansFromDegrees(double degrees);
