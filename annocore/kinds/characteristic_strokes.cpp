// The fourteen characteristic symbols as strokes in row heights.
#include "annocore/kinds/characteristic_strokes.h"

namespace {

// The profile symbols' arc: its centre below the symbol's centre and its radius.
constexpr double kProfileDrop = -0.1713;
constexpr double kProfileRadius = 0.3713;

// The slanted pair of lines of the parallelism and cylindricity symbols.
void SlantedPair(CharacteristicStrokeSink& sink) {
    sink.Line(-0.1, 0.35, -0.3, -0.35);
    sink.Line(0.3, 0.35, 0.1, -0.35);
}

}  // namespace

void TraceCharacteristicSymbol(int code, CharacteristicStrokeSink& sink) {
    switch (code) {
        case 1: sink.CentredBar(6.25); break;
        case 2:
            sink.Line(-0.2, 0.2, 0.3, 0.2);
            sink.Line(0.3, 0.2, 0.2, -0.2);
            sink.Line(0.2, -0.2, -0.3, -0.2);
            sink.Line(-0.3, -0.2, -0.2, 0.2);
            break;
        case 3: sink.Circle(0.32); break;
        case 4:
            sink.Circle(0.2);
            SlantedPair(sink);
            break;
        case 5: sink.UpperHalfCircle(0, kProfileDrop, kProfileRadius); break;
        case 6:
            sink.UpperHalfCircle(0, kProfileDrop, kProfileRadius);
            sink.Line(-kProfileRadius, kProfileDrop, kProfileRadius, kProfileDrop);
            break;
        case 7: SlantedPair(sink); break;
        case 8:
            sink.Line(-0.35, -0.3, 0.35, -0.3);
            sink.Line(0, -0.3, 0, 0.3);
            break;
        case 9:
            sink.Line(-0.3, -0.3, 0.3, 0.3);
            sink.Line(-0.3, -0.3, 0.3, -0.3);
            break;
        case 10:
            sink.Line(-0.35, 0, 0.35, 0);
            sink.Line(0, -0.35, 0, 0.35);
            sink.Circle(0.2);
            break;
        case 11:
            sink.Circle(0.2);
            sink.Circle(0.35);
            break;
        case 12:
            sink.Line(-0.35, 0, 0.35, 0);
            sink.Line(-0.17, 0.18, 0.17, 0.18);
            sink.Line(-0.17, -0.18, 0.17, -0.18);
            break;
        case 13:
            sink.Line(0.1, 0.35, -0.1, -0.35);
            sink.RunOutHead(0.1, 0.35, -0.1, -0.35);
            break;
        case 14:
            sink.Line(-0.125, 0.35, -0.325, -0.35);
            sink.Line(-0.325, -0.35, 0.125, -0.35);
            sink.RunOutHead(-0.125, 0.35, -0.325, -0.35);
            sink.Line(0.325, 0.35, 0.125, -0.35);
            sink.RunOutHead(0.325, 0.35, 0.125, -0.35);
            break;
        default: break;
    }
}
