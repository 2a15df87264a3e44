// The LISP functions of the host that reach the drawing: entlast, entnext, entget,
// entmod, entmake, entdel, handent, regapp, ssget, sslength, ssname, sssetfirst and ssgetfirst
// (the pick-first selection, ads/selection/pickfirst.h), registered with the evaluator
// when the host library loads. They call the C interface (acdbEntGet,
// acedSSGet, ...) with the arguments converted from LISP form.
#pragma once

#include <string>

#include "ads/resbuf.h"

// An entity list in LISP form, as the evaluator hands it over (RTLB, then one element per
// group: a dotted pair (code . value), a point list (code x y [z]), a group item kept from
// entget, or (-3 ("APP" (code . value) ...) ...) for extended data, then RTLE), as the
// DXF chain the C interface takes. Null with the reason in *error when the form is not
// an entity list. The caller releases the chain.
HOST_API resbuf* hostDxfChainFromLispList(const resbuf* lispList, std::wstring* error);

// Registers the functions (done once when the library loads; tests that replaced one
// call it again).
HOST_API void hostRegisterEntityLispFunctions();
