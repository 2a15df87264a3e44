// Services on single entities for previews: redrawing one by id, placing a block
// reference, and a drawing text style loaded from a text style record.
#pragma once

#include "ads/resbuf.h"
#include "base/error_status.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "gi/text_style.h"

// Lets the entity draw itself; nothing when it cannot be opened.
void RedrawEntityById(AcDbObjectId id);
// Sets the block reference's insertion point; nothing when it cannot be opened.
void SetBlockPosition(const ads_name entity, const AcGePoint3d& position);
// Fills the drawing style from the record (font and big font files, width factor,
// obliquing angle) with the given text size and loads it. The error status of opening
// the record or reading a file name; eOk on success.
Acad::ErrorStatus LoadGiTextStyle(AcGiTextStyle& style, AcDbObjectId styleId, double height);
