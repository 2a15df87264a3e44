// POSITION: the framework's opaque iterator of lists (and of list controls' selections).
#pragma once

struct __POSITION {};
using POSITION = __POSITION*;

#ifndef BEFORE_START_POSITION
#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(-1L))
#endif
