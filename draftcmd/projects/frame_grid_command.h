// c:MQFG: the dimensioned frame grid of a curtain-wall elevation, columns in groups of
// equal spacing from a start point, then beams in groups; start values from the LISP
// symbols of the last answers and the curtain-wall design file "MQSJ.prj".
#pragma once

int MQFG();
