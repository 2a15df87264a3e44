// The commands on plain item-number balloons, working through the balloons' links: move
// a head, move a leader's start, align heads horizontally or vertically, write a number
// and renumber the others, swap two numbers.
#pragma once

#include "ads/resbuf.h"

int MoveBalloonHead();         // c:ZRVydbzwz
int MoveBalloonLeaderStart();  // c:ZRVydycwz
int AlignBalloonsHorizontally();  // c:ZRVspdq
int AlignBalloonsVertically();    // c:ZRVczdq
int WriteBalloonNumber();      // c:ZRVcrxh
int SwapBalloonNumbers();      // c:ZRVhhxh

// Writes the number on the shelf (centred above its middle by the gap, on the balloon
// layer, in the balloon text colour and style) and links the text and the shelf both ways.
void CreateBalloonNumberText(const ads_name shelf, double height, double gap, const wchar_t* text);
