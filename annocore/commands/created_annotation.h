// The end of the module's zrv_Create... functions: the new annotation appended to the
// current space and handed to LISP as the list of its name.
#pragma once

class CZRVDimEntity;

// Appends the annotation and closes it; LISP gets the list of its name and the result is
// 5100. When the append fails it prints "\nappend error", LISP gets nil, the annotation is
// disposed of and the result is 5000. With `reportSuccess` a successful append prints
// "\nappend success". Without `nameInList` LISP gets the name itself.
int AppendCreatedAnnotation(CZRVDimEntity* annotation, bool reportSuccess = false, bool nameInList = true);
