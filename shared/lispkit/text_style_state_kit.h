// Text styles around a command: styles with a fixed height behave as variable-height
// styles while it runs (their heights kept in LISP symbols and written back afterwards),
// and missing .shx fonts of the current style are replaced. A fixed height below 1e-4 in
// magnitude counts as none. Heights are written through the drawing database.
#pragma once

// The current style's fixed height into `height` (0 when it has none), then zeroed. 1, or
// 0 when TEXTSTYLE is not a text or the style is not in the table.
int ZeroCurrentStyleHeight(double& height);
// Writes the height to the current style unless it is below 1e-4. 1, or 0 when TEXTSTYLE
// is not a text.
int SetCurrentStyleHeight(double height);
// The current style and its zeroed fixed height into "qdnstylename" and "qdnstylehei"; 1.
int SaveCurrentTextStyle();
// TEXTSTYLE back to "qdnstylename" and its height from "qdnstylehei"; 0 when no name is kept.
int RestoreCurrentTextStyle();
int SaveTextStyleName();
int RestoreTextStyleName();
// Every style with a fixed height: name and height into "all_style_height" (nil when
// none), the height zeroed; 1.
int ZeroAllStyleHeights();
// Writes the kept heights back and clears "all_style_height"; 1.
int RestoreAllStyleHeights();
// A primary or big font of the current style that ends in "shx" and is not on the
// search path becomes "gbenor.shx" or "gbcbig.shx" (with a message). 1 when both font
// entries were examined, else 0.
int ReplaceMissingStyleFonts();
