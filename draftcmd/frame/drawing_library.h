// Starting the suite's drawing-library browser (a LISP program outside the modules): for
// title frames (c:dytk_class) and for standard parts (c:ZRVdy), handing it the choice the
// user made last time, kept in LISP symbols, and keeping the choice it hands back.
#pragma once

// (c:dytk_class): the title-frame library with zrv_cadlib_list2, kept in step with
// zrv_cadlib_list1.
int dytk_class();
// (c:ZRVdy): the standard-part library with zrv_cadlib_list_for_dy (CadLibInvoke in
// release 2014, zrv_startCadLib otherwise).
int ZRVdy();
