// Every dimension-family class in one include: dimensions, leader, multileader, tolerance frame.
#pragma once

#include "db/dims/dim_variables.h"
#include "db/dims/dimension.h"
#include "db/dims/dimension_kinds.h"
#include "db/dims/fcf.h"
#include "db/dims/leader.h"
#include "db/dims/mleader.h"
