// The roller-chain sprocket table drawn into the drawing: six rows of three columns
// (parameter name, code, value) from g_chainLayout and g_chainCells, made at the origin (its
// top-right corner), placed as a block at the drawing scale, dragged into place and
// exploded. MR and dr carry their deviations stacked in multiline texts; the last row's
// code and value cells are merged for the tooth-form caption.
#pragma once

// Draws and places the table; nothing remains when no point is picked.
void DrawChainTable();
