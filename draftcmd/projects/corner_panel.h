// ZJB_lsp: a panel turning a corner between two picked lines. Each leg's plan section is
// drawn with its fold-edge band and placed, its view as long as the line drawn and
// aligned with it; then the second view is moved against the first, the end lines at the
// corner removed, both views turned to their lines' directions and their paired lines
// mitred, and the joined result placed.
#pragma once

int ZJB_lsp();
