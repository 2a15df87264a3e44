// The border's other tables and the title refresh: the additional column at the left
// border (c:ZRVfjl), the parameter column at the top right (c:ZRVcsl) and the mark column
// (c:ZRVdhl) filled through the record editor like the title block, and the title texts
// drawn again at a border's scale without the editor (zrv_txbtl_scale_lsp).
#pragma once

// LISP commands, no arguments; RTNORM.
int ZRVfjl();
int ZRVcsl();
int ZRVdhl();
// LISP (border): the title block drawn again from its stored data; in plain mode the new
// texts are kept in ZRV_LAST_TK_TEXT_SS for the next border change. RTNORM.
int zrv_txbtl_scale_lsp();
