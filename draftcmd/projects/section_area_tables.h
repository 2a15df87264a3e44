// Area tables of panels picked region by region in a section's layout: the routines the
// section-view commands end with (by the panels' width or height, the area their size
// less the joint times the section's length), and the commands that extract the curved
// panels of an arc section (c:YHJMSSTFS by the panels' vertical edges, c:YHJMSSTCS by
// their horizontal ones) with the outside parameter command in between.
#pragma once

// 0 when nothing is selected, else 5100.
int SectionAreaTableByWidth(double foldLength, float sectionLength, double jointWidth);
int SectionAreaTableByHeight(double foldLength, float sectionLength, double jointWidth);

int YHJMSSTFS();
int YHJMSSTCS();
