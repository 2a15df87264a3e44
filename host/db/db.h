// Everything of the drawing database in one include: objects, entities, curves,
// tables, dictionaries, filers, clones, undo and extended data.
#pragma once

#include "db/clone/id_mapping.h"
#include "db/cm_color.h"
#include "db/db_arrays.h"
#include "db/db_curve.h"
#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/db_enums.h"
#include "db/db_extents.h"
#include "db/db_handle.h"
#include "db/db_object.h"
#include "db/db_object_id.h"
#include "db/dictionary.h"
#include "db/filers/dwg_filer.h"
#include "db/filers/dwg_tape_filer.h"
#include "db/filers/dxf_filer.h"
#include "db/filers/dxf_group_filer.h"
#include "db/tables/symbol_tables.h"
#include "db/undo/undo_controller.h"
#include "db/xdata.h"
