// Draws one simple balloon group after the module's style, lengths and placement state:
// in its final form into the current space at the first centre, every piece tied to the
// others by the links below; in its preview form inside an anonymous block at the origin,
// inserted there as the placement loop's temporary preview reference.
//
// Links (each its own registered application with one handle item, 1005): "EP_DIM" the
// leader line, "EP_DIM1" a balloon's own line (on the leader and the dot: the line the
// leader reaches), "EP_DIM2" the balloon's number text, "EP_DIM3" the connector towards
// the neighbour (rows: the notch line touching the left neighbour; columns: the line to
// the next balloon away from the leader), "EP_DIM4" the notch line touching the balloon's
// own left end, "EP_DIM5" the dot's block reference, "ZRV_NEXT_PT_LINE" the line of the
// next balloon counted from the leader end. "zrv_mech" marks every piece with "zrv_zrvhzyx"
// and the text height, text clearance, line length and dot size as drawn.
#pragma once

#include "ads/resbuf.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

enum class SimpleBalloonForm { Final, Preview };

// Returns the status of the last entity made. The final form sets the session's handle of
// the line reached.
int BuildSimpleBalloonGroup(const AcGePoint3d& firstCentre, SimpleBalloonForm form);

// Erases the preview reference and the anonymous block it alone refers to.
void EraseSimpleBalloonPreview(const ads_name reference);

// Writes one link on the entity when the handle is known (neither empty nor "0").
void WriteSimpleBalloonLink(const ads_name entity, const wchar_t* app, const CString& handle);
// Writes "zrv_mech" with the module's current lengths.
void WriteSimpleBalloonMark(const ads_name entity);
