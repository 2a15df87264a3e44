// c:pbscsst: the panels of a curtain-wall layout measured inside their joints, labelled
// and grouped into types, handed to the outside extraction command, numbered, and
// tabulated with their areas.
#pragma once

int pbscsst();
