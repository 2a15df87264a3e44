// The development commands: dimensions typed in the command line, then the position of
// the pattern. Each runs in the command environment and returns RTNORM; a cancel at any
// prompt ends it without drawing, and measures without a development are refused with
// "\n数据错误.".
#pragma once

// C:ZKT3: small and large diameter (either order), height, position.
int ZKT3();
// C:ZKT4: diameter, height, position.
int ZKT4();
// c:djyg: tube diameter, bend radius, angle in degrees (below 90), division count,
// position.
int djyg();
