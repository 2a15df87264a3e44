// C:ZrvVHZH2006: converts the older balloons and parts lists of the drawing through the
// annotation module's CoverKV2006_lsp and offers to keep the drawing's "<标准>" table
// structure as the default table-standard file "标准.tbl".
#pragma once

// The conversion's status (its returned 16-bit value when it gives one), or that of the
// question; RTERROR-like statuses when the conversion cannot be invoked.
int ZrvVHZH2006();
