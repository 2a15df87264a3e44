// Rows that hand a call on to LISP functions defined outside the module: the command
// rows that start an outside LISP command, and qdn_kvdata11, which runs the gear-table
// module's record-text editor and leaves its rows in the LISP symbol ZrvSysini.
#pragma once

// The LISP command a forwarding row calls ("c:ZrvBWXS" for "c:ZrvBWXS1"); null for a row
// that forwards nothing.
const char* ForwardingTarget(const char* rowName);
// Handler of the forwarding rows: invokes the target of the current row with no
// arguments; its value is released unread and LISP gets none.
int ForwardToLispCommand();
// (qdn_kvdata11 caption data-file slide): calls qdn_kvdata1 with the three strings and
// stores the row list it hands back, wrapped in one more list, in ZrvSysini (the empty list when
// it hands back nothing). Fewer than three strings, or other types, change nothing.
int qdn_kvdata11();
