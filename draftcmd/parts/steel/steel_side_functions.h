// The LISP side-view functions: an angle or channel section drawn at a given point from
// dimensions given as arguments (no dialog), made into an "angle_steel_side" or
// "channel_steel_side" part reference.
#pragma once

// (orientation flag holes point long-side b1 b2 t r spare layer colour thick thin).
int qdn_angle_steel_side_lsp();
// (mirror placement holes point h b d t r r1 layer colour thick thin).
int qdn_channel_steel_side_lsp();
