// c:ZRVljg: the cell layout of a table (title block, a border column or a typed table)
// edited in the dialog "dybtl" of dybtl.dcl: fields named from a picked text or typed,
// their cells picked as two corners, heights changed, fields exchanged, moved and
// deleted; on OK the layout is stored on the table's main entity.
#pragma once

// LISP command; RTNORM, or RTERROR when the dialog cannot be loaded or opened.
int ZRVljg();
