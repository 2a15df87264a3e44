// LISP C:TH2ZRV: converts another add-on's annotations in the drawing. The balloon-class
// point of the standard class is written first; then the add-on's row blocks become
// parts-list rows (th_table_conversion.h), its balloon proxies balloons with the number
// boxes merged in (th_balloon_conversion.h), balloons and rows are linked by number;
// then every tolerance frame proxy
// ("TH_TOLERANCEENT") of model space becomes a host leader with feature control frames,
// and each proxy that produced frames is erased.
#pragma once

// Always RTNORM; prints no summary.
int ConvertTHAnnotations();
