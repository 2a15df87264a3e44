// The start and end of the module's zrv_Create... functions (and of the other LISP
// functions that answer nil when called without arguments): the arguments checked for
// presence, a call that makes nothing handing LISP nil, and the new annotation appended
// to the current space and handed to LISP as the list of its name.
#pragma once

struct resbuf;
class CZRVDimEntity;

// The arguments of the LISP call; without any it prints "\n无参数", LISP gets nil and the
// result is null.
const resbuf* RequiredArguments();
// LISP gets nil; returns 5000, the result of a call that makes nothing.
int NothingCreated();
// Appends the annotation and closes it; LISP gets the list of its name and the result is
// 5100. An annotation whose computed values are not all finite is not appended. When the
// append fails it prints "\nappend error", LISP gets nil, the annotation is
// disposed of and the result is 5000. With `reportSuccess` a successful append prints
// "\nappend success". Without `nameInList` LISP gets the name itself.
int AppendCreatedAnnotation(CZRVDimEntity* annotation, bool reportSuccess = false, bool nameInList = true);
