// The quick linear dimensions in the drafting style: horizontal, vertical, linear with
// the text forced between the extension lines or not, and the perpendicular distance
// from a point to a line.
#pragma once

int ZRVzxcc1();
int ZRVzxcc2();
int ZRVzxcc3();
int ZRVzxcc4();
// A rotated dimension across the picked line from a picked point to the line's far end:
// it measures the point's distance from the line.
int PointToLineDistance();
