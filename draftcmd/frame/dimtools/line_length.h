// c:zrvgbzxcd: a line's length changed by picking new end positions (the nearer end goes
// to the foot of the pick on the line) or by typing the length, its direction kept.
#pragma once

int ChangeLineLength();
