// Text contents handed from text to text: one text's content into a selection (c:CT),
// consecutive numbers into picked texts (c:YM), and picked texts' contents, in pick
// order, into other picked texts (c:CY). A text is an entity of type "TEXT" or "MTEXT";
// its content is group 1 (MTEXT continuation in group 3 is left alone).
#pragma once

int CT();
int YM();
int CY();
