// Copies of a selection at distances typed one after another along a direction given by
// two points (c:zrvyzxfz), or at angles about a centre (c:zrvyyzfz): each answer adds to
// the distance or angle of the last copy; Enter repeats the last answer, 0 ends.
#pragma once

int zrvyzxfz();
int zrvyyzfz();
