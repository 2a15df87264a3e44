// Handles of related entities kept in an entity's extended data: the electrical link
// record ("ZRV_ELEC_DATA": 1070 kind 2000-2002 followed by the linked entity's 1005
// handle; kind 2003 followed by the handle of the entity the record was written for)
// and the line-set record ("LINESET": one 1005 handle per member). A record copied with
// its entity names another owner and is refused. Handles that name no entity are passed
// over. Results are 1 for success and 0 for failure.
#pragma once

#include "ads/resbuf.h"
#include "db/db_object_id.h"

// Adds each linked entity to the set; 0 when the entity cannot be opened, has no record
// or the record's owner entry names another entity (links read before it stay added).
int ReadElecLinks(AcDbObjectId id, ads_name selection);
// Removes the linked handles from the record (its kind items and owner entry stay);
// 1 also without a record; 0 when the entity cannot be opened for write or the owner
// entry names another entity.
int StripElecLinks(AcDbObjectId id);
// Replaces the line-set record by the handles of the set's members; nothing for an
// empty set.
void WriteLineSet(AcDbObjectId id, const ads_name selection);
// Adds each member named by the line-set record to the set; 0 without a record.
int ReadLineSet(AcDbObjectId id, ads_name selection);
// Removes the line-set record; 1 also without one; 0 when the entity cannot be opened
// for write.
int ClearLineSet(AcDbObjectId id);
// Registers the list's application (its first item, group 1001) when missing and sets
// the list as the entity's extended data for it; 1 when set.
int AttachXData(AcDbObjectId id, const resbuf* xdata);
