// Trims (c:SFA) or extends (c:SEA) objects at a temporary line through two points the
// user gives: the line is drawn and highlighted, the host's TRIM or EXTEND runs with it as
// the only edge, two picks of the user's a run, again and again until the user cancels;
// then the line is deleted.
#pragma once

int SEA();
int SFA();
