// How a drawn steel part is kept in the drawing: the part reference's extended data
// (base point, second point, part kind, type code), the section data on its "side1"
// line, and the current angle and channel sections that the dialogs fill and the drawing
// routines read.
#pragma once

#include <string>

#include "ads/resbuf.h"

inline constexpr const wchar_t* kSteelPosition1App = L"qdn_position1";
inline constexpr const wchar_t* kSteelPosition2App = L"qdn_position2";
inline constexpr const wchar_t* kSteelPartIdApp = L"qdn_part_id";
inline constexpr const wchar_t* kSteelPartTypeApp = L"qdn_part_type";
inline constexpr const wchar_t* kSteelSideTypeApp = L"psidetype";
inline constexpr const wchar_t* kSteelViewPointApp = L"psteel_id";
inline constexpr const wchar_t* kAngleSectionDataApp = L"psteel_angle_data";
inline constexpr const wchar_t* kChannelSectionDataApp = L"psteel_channel_data";

// The part kinds stored under qdn_part_id; only angle main views are weighed.
inline constexpr const wchar_t* kAngleSteelMain = L"angle_steel_main";

// An angle section as chosen in its dialog or given to a side-view function.
struct AngleSection {
    double length = 0.0;
    double b1 = 0.0;
    double b2 = 0.0;
    double thickness = 0.0;
    double innerRadius = 0.0;
    double spare = 0.0;
    double secondValue = 0.0;
    double massPerMetre = 0.0;
    std::wstring designation;
    std::wstring kind = L"角钢";
    double gauge1 = 0.0;  // a'
    double gauge2 = 0.0;  // a2
    double holeWidth1 = 0.0;
    double holeWidth2 = 0.0;
    int longSide = 1;  // 1: the visible width is b1, otherwise b2
    int visible = 1;   // 1: continuous outline, otherwise dashed
    int holeArrangement = 0;
};

// A channel or I-steel section (kind "槽钢" or "工字钢").
struct ChannelSection {
    double length = 0.0;
    double h = 0.0;
    double b = 0.0;
    double d = 0.0;
    double t = 0.0;
    double r = 0.0;
    double r1 = 0.0;
    double word8 = 0.0;
    double word9 = 0.0;
    std::wstring designation;
    std::wstring kind = L"槽钢";
    double holeWidth = 0.0;
    double gauge = 0.0;   // a
    double gauge1 = 0.0;  // a1
    int visible = 1;
    int holeArrangement = 0;
};

// The module's current sections (the host's single command thread is the only user).
AngleSection& CurrentAngleSection();
ChannelSection& CurrentChannelSection();

// Each writer registers the application and replaces only that application's extended
// data on the entity; a failed change leaves the entity as it was and is not reported.
void WriteXDataPoint(const ads_point point, const ads_name entity, const wchar_t* app);
void WriteXDataText(const wchar_t* text, const ads_name entity, const wchar_t* app);
// The current AngleSection as ten items: kind, L, b1, b2, d, r, spare, second value,
// mass per metre, designation.
void WriteAngleSectionData(const ads_name entity, const wchar_t* app);
// The current ChannelSection as eleven items: kind, L, h, b, d, t, r, r1, words 8 and 9,
// designation.
void WriteChannelSectionData(const ads_name entity, const wchar_t* app);
