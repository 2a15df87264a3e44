// Everything a drawable needs to draw itself: the draw contexts, geometry, traits,
// edge and face data and text styles.
#pragma once

#include "gi/drawable.h"
#include "gi/edge_face_data.h"
#include "gi/geometry.h"
#include "gi/gi_types.h"
#include "gi/sub_entity_traits.h"
#include "gi/text_style.h"
#include "gi/world_draw.h"
