// Renaming texts across a drawing for LISP programs: ChangeText replaces the values of
// TEXT entities, ChangeDim the text overrides of dimensions, by a list of old and new
// values read from a text file (a value equal to a line, without regard to case, becomes
// the line after it). Also c:Publish, a leftover that is not available.
#pragma once

#include <string>
#include <vector>

#include "ads/resbuf.h"

// The lines of the file found on the search path, in order; null without a message when
// the file is not found, null after "不能打开" and the name when it cannot be read.
resbuf* ReadReplacementList(const ACHAR* fileName);
// The replacement of a value: the line after the first line equal to it; none when no
// line matches or the match is the last line.
const ACHAR* FindReplacement(const resbuf* lines, const ACHAR* value);
// True when an item of the code is in the entity list.
bool HasGroup(const resbuf* entityList, int code);

// (ChangeText file) and (ChangeDim file); no value.
int ChangeText();
int ChangeDim();
// (c:Publish): prints "\n该命令不可用。" and opens nothing.
int Publish();
