// c:tlt1: the panel-outline board of the current project, one panel below the other, the
// stiffeners dashed.
#pragma once

int tlt1();
