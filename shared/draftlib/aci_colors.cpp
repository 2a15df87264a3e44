// The colour index palette: fixed colours 0-9 and 250-255, and the hue wheel 10-249 of
// six sextants, each with one base colour per shade row and one moving component.
#include "draftlib/aci_colors.h"

#include <algorithm>

namespace {

struct Rgb {
    int r, g, b;
};

constexpr Rgb kFixedColours[10] = {{0, 0, 0},     {255, 0, 0},     {255, 255, 0},   {0, 255, 0},
                                   {0, 255, 255}, {0, 0, 255},     {255, 0, 255},   {255, 255, 255},
                                   {128, 128, 128}, {192, 192, 192}};
constexpr int kGreys[6] = {51, 91, 132, 173, 214, 255};
// How far the moving component moves per hue step, by shade row (index mod 10).
constexpr int kStep[10] = {64, 32, 51, 25, 38, 19, 32, 16, 19, 9};

// One sextant of the wheel: its first index, which component moves, in which
// direction, from which hue step on, and the base colour of each shade row.
struct Sextant {
    int firstIndex;
    int component;  // 0 red, 1 green, 2 blue
    int direction;  // +1 rises, -1 falls
    int firstHue;
    Rgb base[10];
};

const Sextant kSextants[6] = {
    {10, 1, +1, 1, {{255, 0, 0}, {255, 127, 127}, {204, 0, 0}, {204, 102, 102}, {153, 0, 0},
                    {153, 76, 76}, {127, 0, 0}, {127, 63, 63}, {76, 0, 0}, {76, 38, 38}}},
    {60, 0, -1, 6, {{191, 255, 0}, {223, 255, 127}, {153, 204, 0}, {178, 204, 102}, {114, 153, 0},
                    {133, 153, 76}, {95, 127, 0}, {111, 127, 63}, {57, 76, 0}, {66, 76, 38}}},
    {100, 2, +1, 10, {{0, 255, 63}, {127, 255, 159}, {0, 204, 51}, {102, 204, 127}, {0, 153, 38},
                      {76, 153, 95}, {0, 127, 31}, {63, 127, 79}, {0, 76, 19}, {38, 76, 47}}},
    {140, 1, -1, 14, {{0, 191, 255}, {127, 223, 255}, {0, 153, 204}, {102, 178, 204}, {0, 114, 153},
                      {76, 133, 153}, {0, 95, 127}, {63, 111, 127}, {0, 57, 76}, {38, 66, 76}}},
    {180, 0, +1, 18, {{63, 0, 255}, {159, 127, 255}, {51, 0, 204}, {127, 102, 204}, {38, 0, 153},
                      {95, 76, 153}, {31, 0, 127}, {79, 63, 127}, {19, 0, 76}, {47, 38, 76}}},
    {220, 2, -1, 22, {{255, 0, 191}, {255, 127, 223}, {204, 0, 153}, {204, 102, 178}, {153, 0, 114},
                      {153, 76, 133}, {127, 0, 95}, {127, 63, 111}, {76, 0, 57}, {76, 38, 66}}},
};

COLORREF pack(const Rgb& c) {
    return static_cast<COLORREF>(c.r) | (static_cast<COLORREF>(c.g) << 8) | (static_cast<COLORREF>(c.b) << 16);
}

}  // namespace

COLORREF AciToRgb(int index) {
    if (index < 0 || index > 255) return 0;
    if (index < 10) return pack(kFixedColours[index]);
    if (index >= 250) {
        int g = kGreys[index - 250];
        return pack({g, g, g});
    }
    const Sextant* sextant = &kSextants[0];
    for (const Sextant& s : kSextants)
        if (index >= s.firstIndex) sextant = &s;
    int shade = index % 10;
    int hue = index / 10;
    Rgb colour = sextant->base[shade];
    int* moving = sextant->component == 0 ? &colour.r : sextant->component == 1 ? &colour.g : &colour.b;
    *moving = std::clamp(*moving + sextant->direction * kStep[shade] * (hue - sextant->firstHue), 0, 255);
    return pack(colour);
}
