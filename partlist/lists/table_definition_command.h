// C:ZrvVHDYMXB: the table-structure dialog, then every row of the drawing that follows the
// table just saved is rebuilt from its definition and its stacks are set one above the
// other again at the new row height (the rows of "分割行" keep their places).
#pragma once

int ZrvVHDYMXB();
