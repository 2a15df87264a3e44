// LISP C:ZRVHuiFuYinXian: straightens leader annotations whose line has been bent by
// added points. Every selected leader keeps one added point, halfway between its first
// two base points.
#pragma once

// The status of the selection (RTNORM when the user selected something).
int ZRVHuiFuYinXian();
