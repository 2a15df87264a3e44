// Writes the slides of the install folder: the tooth-thickness sketch Jkxcl.sld of the
// involute gear table's data folder and the greeting slide welcom.sld of the record-text
// editor's slide folder. Usage: write_install_slides <Jkxcl.sld> <welcom.sld>
#include <cmath>
#include <cstdio>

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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_install_slides <Jkxcl.sld> <welcom.sld>\n");
        return 2;
    }
    return WriteSlideFile(argv[1], ToothThicknessSketch()) && WriteSlideFile(argv[2], Greeting()) ? 0 : 1;
}
