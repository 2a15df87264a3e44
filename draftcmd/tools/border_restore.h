// c:ZRVhfbtl: the delivered border drawings (under <root>\userdef) copied back over the
// working ones in <root>\support, after a warning that the user's own title blocks go.
#pragma once

// LISP command, no arguments; RTNORM.
int ZRVhfbtl();
