// DXF files of a database (dxfOut / dxfIn): the text of a drawing, and reading one.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/error_status.h"

class AcDbDatabase;
class AcDbObject;
struct DxfGroup;

// The drawing as ASCII DXF text (AC1027, UTF-8).
std::string hostDxfText(AcDbDatabase* db);
// How a drawing's model and paper space entities are written on several threads: from
// `fromEntities` entities on, in batches of `batchEntities`, on `threads` worker threads
// (0: one less than the processor's, at most a few). The text is the same either way.
struct DxfEntityBatching {
    size_t fromEntities = 4096;
    size_t batchEntities = 1024;
    unsigned threads = 0;
};
// Sets how, for saves that start afterwards; returns the setting before. For tests,
// which make small drawings take the threaded path.
DxfEntityBatching hostSetDxfEntityBatching(const DxfEntityBatching& batching);
// How a DXF text is read on several threads: split and checked in parts from `fromBytes`
// bytes on, the records of its ENTITIES section split (and those of the host's simple
// entity kinds read into their objects) ahead of their reading from `fromRecords` records
// on, on `threads` threads (0: as many as the processor has, at most a few). The drawing
// and the problems named are the same either way.
struct DxfReadThreads {
    size_t fromBytes = size_t(1) << 20;
    size_t fromRecords = 4096;
    unsigned threads = 0;
};
// Sets how, for reads that start afterwards; returns the setting before. For tests.
DxfReadThreads hostSetDxfReadThreads(const DxfReadThreads& threads);
// Replaces db's contents with the drawing of a DXF text (R12 and R2000 or later;
// UTF-8, or the ANSI code page for files before AC1021).
Acad::ErrorStatus hostReadDxfText(AcDbDatabase* db, const std::string& text);
// The same for a text that is not needed afterwards (a file's, read for this): the parts
// of it already read are given back to the system while the drawing is made.
Acad::ErrorStatus hostReadDxfTextConsuming(AcDbDatabase* db, std::string&& text);
// Reads an object (in a database) from the groups text of one record after its handle,
// as a proxy keeps it (see AcDbProxyEntity::hostOriginalDxf).
Acad::ErrorStatus hostReadDxfGroupsText(AcDbObject* object, const std::string& groupsText);
// The groups of such a text, decoded (handles stay unresolved); empty when the text is
// not groups text.
std::vector<DxfGroup> hostDxfGroupsOfText(const std::string& groupsText);
