// TestDimensionPick: an interactive test routine (in no LISP table). It asks for an entity
// ("\nSelect Ent:") and three points ("\nPick Point1", "\nPick Point2", "\nPick Point3"),
// then reshapes the entity by its class: a line gets colour 1 and points 1 and 2 as its
// ends; an arc colour 1, centre point 1, radius 10, from 0 to a quarter turn; a circle
// colour 1, centre point 1, radius 10; an aligned or rotated dimension points 1 and 2 as
// its extension-line points and point 3 as its dimension-line point; anything else stays.
#pragma once

// The status of a failed entity pick; otherwise 5100. Without all three points the entity
// is left as it was.
int TestDimensionPick();
