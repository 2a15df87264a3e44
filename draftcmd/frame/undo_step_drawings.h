// Drawings the undo-step cases of the module start from: an emptied drawing with lines
// (and what else a case names) at drawing scale 1.
#pragma once

#include <string>
#include <vector>

// Lines given as x1 y1 x2 y2, after the drawing is emptied.
inline std::string Lines(const std::vector<std::vector<double>>& lines) {
    std::string text = "(setq zidur_scale 1.0)\n(if (ssget \"X\") (command \"_.ERASE\" (ssget \"X\") \"\"))\n";
    for (const auto& l : lines)
        text += "(entmake '((0 . \"LINE\") (10 " + std::to_string(l[0]) + " " + std::to_string(l[1]) + " 0.0) (11 " +
                std::to_string(l[2]) + " " + std::to_string(l[3]) + " 0.0)))\n";
    return text;
}

// A circle of the radius about the point, as a script line.
inline std::string Circle(double x, double y, double radius) {
    return "(entmake '((0 . \"CIRCLE\") (10 " + std::to_string(x) + " " + std::to_string(y) + " 0.0) (40 . " +
           std::to_string(radius) + ")))\n";
}
