// Visiting the members of a selection set in set order.
#pragma once

#include <functional>

#include "ads/resbuf.h"

void ForEachMember(const ads_name selectionSet, const std::function<void(const ads_name)>& visit);
