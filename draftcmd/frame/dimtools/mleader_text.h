// The text of a multileader without its format codes.
#pragma once

#include "ads/resbuf.h"
#include "ge/point3d.h"

// Replaces the multileader's text contents by their plain text (format codes removed, as
// the text's own plain-text accessor gives them) and gives the text's location. False
// when the entity cannot be opened or has no text.
bool ClearMLeaderFormatting(const ads_name mleader, AcGePoint3d* location = nullptr);
