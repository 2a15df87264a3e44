// The roller-chain sprocket table's calculation: the measuring distance over pins MR with
// its limit deviations from pitch, roller diameter and tooth count, the chain-type look-up
// in the chain data file, and the texts of the table's value cells.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

// What the recomputation shows. A tooth count that is empty, zero, negative or not a
// number leaves MR and its deviations empty (valid false); dr always follows d1.
struct ChainMeasurement {
    bool valid = false;
    double mr = 0;        // measuring distance over pins
    double df = 0;        // root diameter d - d1, which selects the MR deviations
    CString mrText;       // MR written with "%g"
    CString mrUp, mrDown; // MR deviations in millimetres
    CString drUp = L"+0.01", drDown = L"0";
};

// Pitch circle diameter P / sin(pi / z); MR = d + d1 for an even count, d cos(pi / 2z) + d1
// for an odd one (the integer part of the count decides the parity).
ChainMeasurement ComputeChainMeasurement(double pitch, double rollerDiameter, const CString& teeth);

// Lower deviation of MR for a root diameter above 250: the IT11 magnitude of the diameter
// class in millimetres with a minus ("-0.32" ... "-1.35"); "0" above 3150.
CString GetMrDeviationH11(double df);
// Lower deviation of MR for any root diameter: "-0.25" up to 127, "-0.30" up to 250, then
// GetMrDeviationH11.
CString MrLowerDeviation(double df);

// Pitch and roller diameter of the chain type at `index` from the lines of data.dat
// (fields 1 and 2 of the comma-separated line). False, values untouched, when the file gave
// fewer than 16 lines or the type has no line with both fields.
bool LookUpChainType(const CStringArray& lines, int index, double& pitch, double& rollerDiameter);

// The MTEXT of a value (deviation texts prepared by PrepareDeviationText of number_helpers) with its two deviations stacked at 0.6 times the text height.
CString DeviationStackText(double value, const CString& upper, const CString& lower);
