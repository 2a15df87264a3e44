// Finding the editor of one entity and starting it: by the entity's class and, for block
// references, by the extended-data application that tags the kind of block (each tag
// names the LISP editor of its tables, library parts or title blocks). What no editor
// claims goes to the host's Properties palette or reference editor; lines, arcs, circles
// and two-vertex polylines are re-edited by dragging (curve_reedit.h).
#pragma once

// LISP C:zrvCjBj: edits an entity the user picks. The status of a pick that is not
// normal, else RTNORM.
int zrvCjBj();
// LISP C:ZrvGCPH_DBL: edits the first suitable entity of the pick-first selection. RTNORM.
int ZrvGCPH_DBL();
// The editor of the first entity of the pick-first selection: 5100 when a block editor
// was invoked or a re-edit ran (accepted or cancelled), 5000 after "\n无选择实体" when
// the selection is empty, -5001 otherwise (tagged zrv_mech, not re-editable, not opened).
int EditPickFirstEntity();
// LISP zrv_dblClick (queued by the double-click on lines, arcs and circles):
// EditPickFirstEntity, and the Properties palette when it did not edit. RTNORM.
int zrv_dblClick();
