// The colour index table, computed once from its hue and brightness steps.
#include "gi/aci_colors.h"

#include <array>

namespace gi {
namespace {

// Brightness of the five levels of the hue block, full scale 255.
constexpr int kLevels[5] = {255, 165, 127, 76, 38};
// The position is the colour index. Entry 0 just keeps the numbering aligned, as aciColor replaces
// index 0 by 7 before it reads the table.
constexpr Rgb kNamed[10] = {
    {255, 255, 255}, {255, 0, 0},   {255, 255, 0}, {0, 255, 0},     {0, 255, 255},
    {0, 0, 255},     {255, 0, 255}, {255, 255, 255}, {128, 128, 128}, {192, 192, 192},
};
constexpr Adesk::UInt8 kGreys[6] = {51, 91, 132, 173, 214, 255};

// Expects an index from 10 to 249. The tens select the hue and the last digit the shade: its half
// picks the brightness level, and an odd digit raises the lowest channel to half of the highest.
// Index 31 has hue 30, high 255 and low 127, so rising is 191 and the colour (255, 191, 127).
Rgb hueBlockColor(int index) {
    const int hueStep = (index - 10) / 10;  // 0..23, 15 degrees each
    const int sub = index % 10;
    const int high = kLevels[sub / 2];
    const int low = (sub % 2 == 1) ? high / 2 : 0;
    const int hue = hueStep * 15;
    const int sector = hue / 60;
    const double f = (hue % 60) / 60.0;
    // The cast truncates, so the small addend keeps a product that lands just under a whole number
    // from losing one.
    const int rising = static_cast<int>(low + (high - low) * f + 1e-9);
    const int falling = static_cast<int>(high - (high - low) * f + 1e-9);
    auto rgb = [](int r, int g, int b) {
        return Rgb{static_cast<Adesk::UInt8>(r), static_cast<Adesk::UInt8>(g),
                   static_cast<Adesk::UInt8>(b)};
    };
    // In each 60-degree sector one channel stays high, one stays low and the third moves between
    // them. The largest hue is 345, so the default case is sector 5.
    switch (sector) {
    case 0: return rgb(high, rising, low);
    case 1: return rgb(falling, high, low);
    case 2: return rgb(low, high, rising);
    case 3: return rgb(low, falling, high);
    case 4: return rgb(rising, low, high);
    default: return rgb(high, low, falling);
    }
}

std::array<Rgb, 256> buildTable() {
    std::array<Rgb, 256> table{};
    for (int i = 0; i < 10; ++i)
        table[i] = kNamed[i];
    for (int i = 10; i < 250; ++i)
        table[i] = hueBlockColor(i);
    for (int i = 250; i < 256; ++i)
        table[i] = {kGreys[i - 250], kGreys[i - 250], kGreys[i - 250]};
    return table;
}

}  // namespace

Rgb aciColor(int index) {
    // Built on the first call and then reused; C++ makes this initialisation happen once even with
    // several threads.
    static const std::array<Rgb, 256> table = buildTable();
    if (index < 1 || index > 255)
        index = 7;
    return table[index];
}

Rgb aciColorOnBackground(int index, Rgb background) {
    if (index < 1 || index > 255)
        index = 7;
    // Out-of-range indexes have become 7 by now, so they follow the background as well.
    if (index != 7)
        return aciColor(index);
    // The weights add up to 1000, which keeps the sum in integers from 0 to 255000. A grey
    // background of 128 reaches the threshold exactly and gets black.
    const int luminance = background.r * 299 + background.g * 587 + background.b * 114;
    return luminance >= 128 * 1000 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
}

}  // namespace gi
