// C:TZML: the drawing catalogue of a project folder chosen in the annotation module's
// folder dialog: one parts-list row of the table definition "图样目录" per line of the
// summary file's table "图纸目录" (the catalogue sheet itself first), laid out on pages
// outside the drawing, with every page's title block filled (name, number, page count,
// page number, scale).
#pragma once

int TZML();
