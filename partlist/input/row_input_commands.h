// The entry points of the row-content input dialogs: the function the balloon commands
// run through their seam, ZRV_InvokeXHTableInput (a table text edited in the dialog and
// handed back).
#pragma once

struct RowInputRun;

// The row-content dialog (or its RB twin) on the run's balloon or row.
int RunRowInputDialog(RowInputRun& run);
// (ZRV_InvokeXHTableInput table [roles [tools]]): a list of the edited table text after
// OK with rows, else nil; "\n无参数" and RTNONE without arguments.
int ZRV_InvokeXHTableInput();
