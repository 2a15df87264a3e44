// Small questions about entities by name: whether an entity is still alive, a block
// reference's transform, and one application's extended data read and written.
#pragma once

#include "ads/resbuf.h"
#include "ge/matrix3d.h"
#include "mfc/cstring.h"

// 1 not erased, 0 erased, -1 when the name gives no object that can be opened.
int IsEntityAlive(const ads_name entity);
// 1 and the block transform when the entity is a block reference, else 0.
int GetBlockTransformLib(const ads_name entity, AcGeMatrix3d& transform);
// The block transform followed by the translation that takes the insertion point's x
// and y to the origin; both matrices are printed on the command line.
int GetBlockTransformAtOrigin(const ads_name entity, AcGeMatrix3d& transform);

// The entity's extended data of the application, from the -3 marker on (the caller
// releases it); null when it has none. The application is registered first ("*" and
// other patterns give the data of the matching applications).
resbuf* GetXData(const ads_name entity, CString appName);
// Puts one application's data on the entity: the chain is "-3, 1001 app, items..." (the
// marker may be left out). The application's old data is replaced in place, the data
// of other applications kept. Returns acdbEntMod's status; RTERROR (chain kept by the
// caller) when the chain has no 1001 item. Otherwise the chain is released here.
int SetXData(const ads_name entity, resbuf* xdata);
