// c:tjy counts the selected circles by radius (radii within 1e-4 share a class, which
// keeps its first radius) into the install's "base\2017\TongJiYuan\biaoge1.txt" and asks
// the shell to open it; c:getbox draws the axis-parallel box of the first four vertices
// of each selected lightweight polyline and writes its width and height under it.
#pragma once

#include <string>
#include <utility>
#include <vector>

// The radius classes of the radii in their order, each with its count.
std::vector<std::pair<double, short>> RadiusClasses(const std::vector<double>& radii);
// The count file's text: the header line and a line per class.
std::string CircleCountText(const std::vector<std::pair<double, short>>& classes);

int tjy();
int getbox();
