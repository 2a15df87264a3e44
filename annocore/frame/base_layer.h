// The construction layer "QDN_BASE": hidden (made when missing, switched off and frozen)
// without losing the user's current layer where it can be kept.
#pragma once

// Runs the layer command to make QDN_BASE, set layer 0 current and switch QDN_BASE off
// and freeze it, then sets CLAYER back. When QDN_BASE itself was current it cannot be
// made current again (it is frozen), so layer 0 stays current.
void HideBaseLayer();
