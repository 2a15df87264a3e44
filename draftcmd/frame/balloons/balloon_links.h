// The links of the plain item-number balloons: each piece (leader, shelf, number text,
// start marker, further head pieces, chained lines) names its partners by handle in the
// extended data of an application of its own. Only handles that still name an entity
// count.
#pragma once

#include <set>
#include <string>

#include "ads/resbuf.h"
#include "draftcmd/frame/dimdrive/drive_entity_data.h"

// The first partner of the application that still exists.
bool FirstPartner(const ads_name piece, const wchar_t* app, SelectedEntity& partner);
// Adds every existing partner of the application to the set.
void AddPartners(const ads_name piece, const wchar_t* app, const ads_name set);
// Appends a link of the application naming the partner's handle to the piece; 1, or 0
// when the partner cannot be read or has no handle.
int LinkByHandle(const ads_name piece, const ads_name partner, const wchar_t* app);

// The lines chained on a piece through "ZRV_NEXT_PT_LINE", each with its head pieces
// (EP_DIM1 to EP_DIM7 but EP_DIM5) and its own chain; a line met before ends the walk
// there (the handles seen are kept in "seen").
void CollectBalloonChain(const ads_name piece, const ads_name set, std::set<std::wstring>& seen);

// The head of a leader's balloon: its shelves, their pieces but the start marker, and the
// chains hanging on them, added to the set; the reference point is the first shelf's
// start. False when the leader has no shelf.
bool CollectHeadGroup(const ads_name leader, const ads_name set, AcGePoint3d& reference);

// The leader of a picked piece: its first existing EP_DIM partner.
bool LeaderOfPiece(const ads_name piece, SelectedEntity& leader);
