// Script lines that set up the drawings the drafting commands' undo-step cases start from
// (host/app/undo_step_cases.h): the drawing emptied at drawing scale 1, and entities made
// through entmake.
#pragma once

#include <string>
#include <vector>

// Erases every entity and sets the drawing scale the commands read to 1.
inline std::string EmptiedDrawing() {
    return "(setq zidur_scale 1.0)\n(if (ssget \"X\") (command \"_.ERASE\" (ssget \"X\") \"\"))\n";
}

// An entmake line of the groups, given as LISP text ("(0 . \"LINE\") (10 0 0 0) ...").
inline std::string Entity(const std::string& groups) { return "(entmake '(" + groups + "))\n"; }

// A line from x1,y1 to x2,y2 (z 0) with more groups (a layer, a colour) if given.
inline std::string Line(double x1, double y1, double x2, double y2, const std::string& more = "") {
    return Entity("(0 . \"LINE\") " + more + " (10 " + std::to_string(x1) + " " + std::to_string(y1) + " 0.0) (11 " +
                  std::to_string(x2) + " " + std::to_string(y2) + " 0.0)");
}

// A text of height 5 at x,y.
inline std::string Text(double x, double y, const std::string& content, const std::string& more = "") {
    return Entity("(0 . \"TEXT\") " + more + " (10 " + std::to_string(x) + " " + std::to_string(y) +
                  " 0.0) (40 . 5.0) (1 . \"" + content + "\")");
}

// A circle of the radius about x,y.
inline std::string Circle(double x, double y, double radius) {
    return Entity("(0 . \"CIRCLE\") (10 " + std::to_string(x) + " " + std::to_string(y) + " 0.0) (40 . " +
                  std::to_string(radius) + ")");
}

// The emptied drawing with lines given as x1 y1 x2 y2.
inline std::string Lines(const std::vector<std::vector<double>>& lines) {
    std::string text = EmptiedDrawing();
    for (const auto& l : lines) text += Line(l[0], l[1], l[2], l[3]);
    return text;
}
