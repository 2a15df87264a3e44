// c:ZKSXK: explodes one block reference with attributes and keeps each attribute's value
// as a plain TEXT in the attribute's place, style and size.
#pragma once

int ZKSXK();
