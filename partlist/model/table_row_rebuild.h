// Rebuilding a parts-list row after its table definition changed: heights, offsets,
// colours and text style from the definition, one cell per column of the definition with
// the value the old cells held for that column.
#pragma once

#include "annocore/entity/parameter_blocks.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

class CKVDoRevTableDefine;

// The value of the first cell ("content|value|..." without braces) whose content matches
// the key: equal, or one of them the other in square brackets, without case. Empty when
// no cell matches or the matching cell has no value field.
CString FindCellValue(const CString& key, const CStringArray& cells);

// The row block made to follow the definition: lengths times the row's drawing scale (1
// when not above 0), line colours, the text style and colour of its row type (title rows,
// type 2, take the title ones), the cells made again column by column, the empty-cell
// style, diagonal colour and flag. Position, corners, row type, number, class, table name,
// scale and links are left as they are.
void RebuildTableRowBlock(TableRowParam& block, CKVDoRevTableDefine& define);
