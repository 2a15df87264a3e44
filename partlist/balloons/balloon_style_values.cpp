// The balloon style settings between [DimDoRev] and a balloon's parameter block.
#include "partlist/balloons/balloon_style_values.h"

#include <cmath>

#include "annocore/frame/array_texts.h"
#include "draftlib/profile_settings.h"
#include "draftlib/string_split.h"

namespace {

// Carries balloon style values between the settings file and a balloon's parameter block, and
// edits the item groups of a detail text. The file holds lengths at scale 1: they are multiplied
// by the drawing scale on the way into a block and divided by the block's own scale on the way
// back. Values that cannot be read keep the defaults of BalloonStyleValues.
constexpr const wchar_t* kSection = L"DimDoRev";

// Reads into a local first, so a failed read or a value that is not finite leaves the default in
// place.
void ReadReal(const CString& file, const wchar_t* key, double& value) {
    double read = 0.0;
    if (ReadProfileDouble(file, kSection, key, read) == 0 && std::isfinite(read)) value = read;
}

void ReadInt(const CString& file, const wchar_t* key, int& value) {
    int read = 0;
    if (ReadProfileInt(file, kSection, key, read) == 0) value = read;
}

}  // namespace

BalloonStyleValues ReadBalloonStyleValues(const CString& file) {
    BalloonStyleValues v;
    ReadReal(file, L"Value_D", v.valueD);
    ReadReal(file, L"Value_H", v.valueH);
    ReadReal(file, L"Value_M", v.valueM);
    ReadReal(file, L"Value_N", v.valueN);
    ReadReal(file, L"Value_S", v.valueS);
    ReadReal(file, L"Dist_D", v.distD);
    ReadReal(file, L"Txtheight", v.textHeight);
    CString text;
    // An empty style name is not taken, so the default text style stays; the flag below has no
    // such check.
    if (ReadProfileString(file, kSection, L"TextStyle", text) == 0 && !text.IsEmpty()) v.textStyle = text;
    ReadInt(file, L"ColorLine", v.colorLine);
    ReadInt(file, L"ColorHLine", v.colorHLine);
    ReadInt(file, L"ColorText", v.colorText);
    ReadInt(file, L"ArrowType", v.arrowType);
    if (ReadProfileString(file, kSection, L"sFlag", text) == 0) v.flag = text;
    return v;
}

// Leaves p.dDrawingScale alone. The caller has to store the same scale there, or
// WriteBalloonStyleValues will divide by another one: 5 at scale 2 is stored as 10 and comes back
// as 5 only if the block says 2.
void ApplyBalloonStyleValues(const BalloonStyleValues& v, double scale, DoRevParam& p) {
    p.dValueD = v.valueD * scale;
    p.dValueH = v.valueH * scale;
    p.dValuem = v.valueM * scale;
    p.dValuen = v.valueN * scale;
    p.dValues = v.valueS * scale;
    p.dDistd = v.distD * scale;
    p.dTextHeight = v.textHeight * scale;
    p.sTextStyle = v.textStyle;
    p.iLineColor = v.colorLine;
    p.iLineHColor = v.colorHLine;
    p.iTextColor = v.colorText;
    p.iArrow = v.arrowType;
    p.sFlag = v.flag;
}

void WriteBalloonStyleValues(const CString& file, const DoRevParam& p) {
    // A scale near 0 counts as 1, so the lengths are then written as they stand.
    const double scale = std::abs(p.dDrawingScale) < 1e-6 ? 1.0 : p.dDrawingScale;
    const struct {
        const wchar_t* key;
        double value;
    } sizes[] = {{L"Value_D", p.dValueD}, {L"Value_H", p.dValueH}, {L"Value_M", p.dValuem}, {L"Value_N", p.dValuen},
                 {L"Value_S", p.dValues}, {L"Dist_D", p.dDistd},  {L"TxtHeight", p.dTextHeight}};
    for (const auto& size : sizes) WriteProfileDouble(file, kSection, size.key, size.value / scale);
    WriteProfileString(file, kSection, L"TextStyle", p.sTextStyle);
    WriteProfileInt(file, kSection, L"ColorLine", p.iLineColor);
    WriteProfileInt(file, kSection, L"ColorHLine", p.iLineHColor);
    WriteProfileInt(file, kSection, L"ColorText", p.iTextColor);
    WriteProfileInt(file, kSection, L"ArrowType", p.iArrow);
    // Reduces the flag to "1" or "0" by its first character; empty gives "0".
    WriteProfileString(file, kSection, L"sFlag", p.sFlag.Left(1) == L"1" ? L"1" : L"0");
}

void RewriteItemGroups(CString& detail, const std::function<void(CStringArray& fields)>& change) {
    CStringArray groups;
    SplitBraceFields(detail, groups);
    // Without any group the text is left exactly as it was instead of being replaced by an empty
    // one.
    if (groups.IsEmpty()) return;
    CString joined;
    for (INT_PTR g = 0; g < groups.GetSize(); ++g) {
        CStringArray fields;
        SplitString(groups[g], L'|', fields);
        // A group with fewer than four fields is not shown to the callback and goes back
        // unchanged, so callbacks may use fields 0 to 3 without checking.
        if (fields.GetSize() >= 4) {
            change(fields);
            CString group;
            // Joins by the size after the callback, so it may add or remove fields; bars go only
            // between fields.
            for (INT_PTR f = 0; f < fields.GetSize(); ++f) group += (f ? CString(L"|") : CString()) + fields[f];
            groups[g] = group;
        }
        joined += L"{" + groups[g] + L"}";
    }
    detail = joined;
}
