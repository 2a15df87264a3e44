// The worm-gear table drawn into the drawing: one row of three centred cells (name, code,
// value) per parameter row of g_arrWormRows in g_wormLayout, made at the origin (its
// top-right corner) in style "Standard", placed as a block at scale 1 (the drawing scale
// does not apply), dragged into place and exploded.
#pragma once

// Draws and places the table; nothing is drawn without rows, nothing remains without a pick.
void DrawWormTable();
