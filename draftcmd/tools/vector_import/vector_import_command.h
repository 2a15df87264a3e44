// C:HDPTX: asks for a binary vector file and draws it into the current space: each line
// of a point list after a COLOR command with its pen's colour, each polygon as outline
// lines in the current colour with a solid hatch bounded by them.
#pragma once

int HDPTX();
