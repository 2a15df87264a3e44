// One application's extended data on an entity: writing, appending (with stale handles
// turned into texts), reading, and cutting chains at an item code. A chain passed in
// "taken" belongs to the operation afterwards; chains handed back belong to the caller.
#pragma once

#include "ads/resbuf.h"

// Registers the application and writes (-3)(1001 app) + items as its extended data on
// the entity (items taken). An unreadable entity leaves the drawing unchanged.
void SetXDataKit(resbuf* items, const ads_name entity, const ACHAR* app);
// Appends a complete extended-data chain starting with -3 (taken) to the entity's list
// and writes it; 1005 handles that no longer name an entity become 1000 texts. 1 when
// the host took the change; 0 ("\n没有数据." for an unreadable entity) otherwise.
int AppendXData(const ads_name entity, resbuf* xdata);
// The chain from the -3 item on, or null (no message when the application has no data;
// "\n没有数据3." when the entity cannot be read).
resbuf* GetXDataOf(const ads_name entity, const ACHAR* app);
// The entity's list with the application's extended data, or null after
// "\n没有数据1 <app>." when it cannot be read.
resbuf* GetEntityWithXData(const ads_name entity, const ACHAR* app);
// The application's items from its first brace (1002) on.
void GetXDataGroup(const ads_name entity, const ACHAR* app, resbuf** out);
// The entity's list with the application's data from the first item of the code on.
resbuf* GetXDataItem(const ads_name entity, const ACHAR* app, int code, resbuf** out);
// The chain (taken) from its first item of the code on; the items before are released;
// null (everything released) when no item has the code.
resbuf* TailFromCode(resbuf* chain, int code);
resbuf* TailFromEitherCode(resbuf* chain, int code1, int code2);
resbuf* FindXDataItemByCode(resbuf* chain, int code);
// 1 and a new copy of the entity's handle (free() it), or 0 with a message.
int qdn_get_han(const ads_name entity, ACHAR** handle);
