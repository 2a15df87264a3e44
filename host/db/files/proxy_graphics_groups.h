// Proxy graphics and proxy records as DXF groups: the graphics of a module's entity sit
// at the end of its AcDbEntity subclass, those of an ACAD_PROXY_ENTITY after its class id
// (group 91), each as a byte count (160 in files of this version, 92 in older ones) and
// 310 groups of up to 127 bytes; the entity data of a proxy record is a bit count (161,
// or 93) and 310 groups.
#pragma once

#include <string>
#include <vector>

#include "db/filers/dxf_group_filer.h"

// Inserts the count and data groups of bytes at a place of the groups (nothing for none).
HOST_API void hostInsertProxyGraphicsGroups(std::vector<DxfGroup>& groups, size_t at, const std::string& bytes);
// The bytes of the first count group (graphics: 92 or 160; entity data: 93 or 161) in
// the groups from..to that 310 groups follow; "" when there is none.
HOST_API std::string hostProxyBytesOfGroups(const std::vector<DxfGroup>& groups, size_t from, size_t to,
                                            bool entityData);
// The groups of an entity's AcDbEntity subclass, and those of its AcDbProxyEntity
// subclass, as index ranges [first, second).
HOST_API std::pair<size_t, size_t> hostSubclassRange(const std::vector<DxfGroup>& groups, const wchar_t* name);

// Whether the kept groups text of a proxy is an ACAD_PROXY_ENTITY record's (it has the
// AcDbProxyEntity subclass).
HOST_API bool hostIsProxyRecordText(const std::string& groupsText);
// The text with the value of its class id group (91) set to id.
HOST_API std::string hostWithProxyClassId(const std::string& groupsText, int id);
