// Block arrays about a centre point: a drawn element written as the block file
// "ZrvBlock.dwg" (c:TQTX), inserted at every position of the lattice of "ZhenLie.prj"
// (ZL22_LSP), and an existing lattice of it laid out again about a new centre (XGZL_LSP).
#pragma once

int TQTX();
int ZL22_LSP();
int XGZL_LSP();
