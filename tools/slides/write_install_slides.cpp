// Writes the slides of the install folder: the tooth-thickness sketch Jkxcl.sld of the
// involute gear table's data folder, the greeting slide welcom.sld of the record-text
// editor's slide folder and the pictures 1.sld ... 4.sld of the weld library (fillet, V
// butt, I butt, plug: the reference line, the dashed line below it and the symbol, as the
// library's drawings have them). Usage:
// write_install_slides <Jkxcl.sld> <welcom.sld> <weld library folder>
#include <cmath>
#include <cstdio>
#include <string>

#include "slide_writer.h"

namespace {

// A gear segment with three teeth and the span measured over them.
SlideBytes ToothThicknessSketch() {
    SlideWriter slide;
    slide.Colour(7);
    const double pi = 3.141592653589793;
    std::vector<SlideXY> outline;
    for (int step = 0; step <= 120; ++step) {
        const double angle = pi / 3 + step * (pi / 3) / 120;
        const double tooth = std::fmod(step, 20.0) < 10 ? 60 : 0;
        const double radius = 400 + tooth;
        outline.push_back({static_cast<int>(500 + radius * std::cos(angle)), static_cast<int>(radius * std::sin(angle) - 100)});
    }
    slide.Polyline(outline);
    slide.Colour(1);
    slide.Line(250, 340, 750, 340);  // the span
    slide.Fill({{250, 340}, {270, 350}, {270, 330}});
    slide.Fill({{750, 340}, {730, 350}, {730, 330}});
    slide.Colour(3);
    slide.Line(500, 0, 500, 480);  // the centre line
    return slide.Bytes();
}

// A frame with a line of text strokes in it.
SlideBytes Greeting() {
    SlideWriter slide(SlideWriter::Layout::Polylines, 7);
    slide.Polyline({{0, 0}, {1000, 0}, {1000, 600}, {0, 600}, {0, 0}});
    slide.Colour(5);
    for (int letter = 0; letter < 6; ++letter) {
        const int x = 150 + letter * 120;
        slide.Polyline({{x, 250}, {x + 40, 350}, {x + 80, 250}});
    }
    slide.Colour(1);
    slide.Fill({{450, 100}, {550, 100}, {550, 180}, {450, 180}});
    return slide.Bytes();
}

// A weld symbol in drawing units of the library's drawings (text height 1) on a slide:
// one unit is 100 slide units, the reference line from (100, 300).
SlideBytes WeldSymbol(int kind) {
    auto at = [](double x, double y) { return SlideXY{static_cast<int>(100 + 100 * x), static_cast<int>(300 + 100 * y)}; };
    SlideWriter slide;
    slide.Colour(7);
    slide.Line(100, 300, 800, 300);
    for (int x = 100; x < 800; x += 60) slide.Line(x, 240, x + 40, 240);  // the dashed line
    slide.Colour(1);
    switch (kind) {
        case 1: slide.Polyline({at(2.5, 0), at(2.5, 1.2), at(3.7, 0)}); break;          // fillet
        case 2: slide.Polyline({at(2.4, 1.2), at(3.0, 0), at(3.6, 1.2)}); break;        // V butt
        case 3: slide.Polyline({at(2.8, 0), at(2.8, 1.2)}); slide.Polyline({at(3.2, 0), at(3.2, 1.2)}); break;  // I butt
        default: slide.Polyline({at(2.5, 0), at(2.5, 0.8), at(3.7, 0.8), at(3.7, 0)}); break;  // plug
    }
    return slide.Bytes();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: write_install_slides <Jkxcl.sld> <welcom.sld> <weld library folder>\n");
        return 2;
    }
    bool written = WriteSlideFile(argv[1], ToothThicknessSketch()) && WriteSlideFile(argv[2], Greeting());
    for (int kind = 1; kind <= 4 && written; ++kind)
        written = WriteSlideFile(std::string(argv[3]) + "/" + std::to_string(kind) + ".sld", WeldSymbol(kind));
    return written ? 0 : 1;
}
