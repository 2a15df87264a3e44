// Moves of a selection the user picks first: horizontal (c:zrvspyd) or vertical
// (c:zrvczyd) from a base point to a new point, and moves that put a point of the objects
// at a typed distance from a base point in X (c:zrvxfxdw), in Y (c:zrvyfxdw) or along the
// line between them (c:zrvrxfxdw), shown by a temporary dimension before each answer; a
// negative answer ends keeping the moves, a cancel takes them back.
#pragma once

int zrvspyd();
int zrvczyd();
int zrvxfxdw();
int zrvyfxdw();
int zrvrxfxdw();
