// The intersecting-cylinder commands: the parameters are edited as rows of a data file
// in the gear-table module's record-text editor (QDN_KVDATA1), checked, then the
// position is picked with every running object snap and the kind's drawing made. Each
// runs in the command environment and returns RTNORM.
#pragma once

// Kinds 1 to 4: branch development, opening development, intersection line, branch
// view. Returns RTNORM (0 for another kind).
int RunIntersectionCommand(int kind);

int ZKT1();   // C:ZKT1
int ZKT2();   // C:ZKT2
int xgyz();   // C:xgyz and c:ZrvXGX
int yztyt();  // C:yztyt
