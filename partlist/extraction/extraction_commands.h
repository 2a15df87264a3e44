// The LISP entry points of the extraction dialogs: ZRV_GetBorderFromTableRow (the row
// values of another drawing for a title block, a function of the LISP table) and
// C:TestSelDwg (the drawings-to-database dialog).
#pragma once

// (ZRV_GetBorderFromTableRow path): a list of the one result text after OK, else nil;
// nil without a dialog for a missing argument, a non-text or a path of no file; an empty
// path opens the dialog on the count list of Zrv_ElecCountAll_Data, nil without one.
int ZRV_GetBorderFromTableRow();
// Runs the drawings-to-database dialog; RTNORM.
int TestSelDwg();
