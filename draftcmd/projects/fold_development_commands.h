// Developed panels: the strip of a fold edge (ZBZK_lsp, its kind and sizes from
// "ZheBianZhanKai.prj") and the relief cuts where a centre line meets the unfolded and
// the fold edge (c:ZrvCutTool slot, c:ZrvCutTool2 gap, c:ZrvCutTool3 V notch).
#pragma once

int ZBZK_lsp();
int ZrvCutTool();
int ZrvCutTool2();
int ZrvCutTool3();
