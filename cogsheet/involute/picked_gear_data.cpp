// Reading a picked gear's data record and placing its angles in the angle lists.
#include "cogsheet/involute/picked_gear_data.h"

#include <cmath>

#include "cogsheet/involute/value_formatting.h"

namespace {

// Turns a picked gear's string items into optional fields by their position, and an angle in
// radians into three list positions. The angle is cut into whole degrees, whole minutes and
// rounded seconds, each part is looked up by its text, and a seconds part of 60 is carried upwards
// afterwards.
constexpr double kPi = 3.141592653589793;
constexpr int kDegreeItems = 51, kMinuteItems = 60, kSecondItems = 60;

// The position of the item whose text equals the part in a list "0", "1", … of count
// items; 0 when none does.
int PositionOf(const CString& part, int count) {
    for (int i = 0; i < count; ++i) {
        CString item;
        item.Format(L"%d", i);
        if (item == part) return i;
    }
    // Position 0 stands for both the text "0" and no match, so the caller has to compare with "60"
    // itself to notice a carry.
    return 0;
}

}  // namespace

PickedGearData GearDataFromItems(const std::vector<CString>& items) {
    PickedGearData data;
    const size_t n = items.size();
    if (n > 0) data.module = items[0];
    // A present item always sets its field, even when unreadable: "17.9" gives 17 and "x" gives 0.
    if (n > 1) data.z1 = CStringToInt(items[1]);
    if (n > 2) data.z2 = CStringToInt(items[2]);
    if (n > 3) data.x1 = CStringToDouble(items[3]);
    if (n > 4) data.xSum = CStringToDouble(items[4]);
    if (n > 5) data.pressureAngle = CStringToDouble(items[5]);
    if (n > 6) data.helixAngle = CStringToDouble(items[6]);
    if (n > 7) data.haCoef = CStringToDouble(items[7]);
    if (n > 8) data.cCoef = CStringToDouble(items[8]);
    return data;
}

AngleListPositions AngleListPositionsOf(double radians) {
    const double degrees = radians * 180 / kPi;
    const double d = std::floor(degrees);
    const double m = std::floor(60 * (degrees - d));
    // Not floored, so the format below rounds it: 59.7 becomes "60", which no list holds.
    const double s = 60 * (60 * (degrees - d) - m);
    CString dText, mText, sText;
    dText.Format(L"%.0f", d);
    mText.Format(L"%.0f", m);
    sText.Format(L"%.0f", s);
    AngleListPositions p;
    p.degrees = PositionOf(dText, kDegreeItems);
    p.minutes = PositionOf(mText, kMinuteItems);
    if (mText == L"60" && p.degrees + 1 < kDegreeItems) ++p.degrees;
    p.seconds = PositionOf(sText, kSecondItems);
    if (sText == L"60") {
        if (p.minutes + 1 < kMinuteItems) {
            // 8°6′59.7″ arrives here with minutes 6 and seconds 0 and leaves as 8, 7, 0.
            ++p.minutes;
        } else {
            // 8°59′59.7″ has no minute 60 to select, so it becomes 9, 0, 0.
            p.minutes = 0;
            if (p.degrees + 1 < kDegreeItems) ++p.degrees;
        }
    }
    return p;
}
