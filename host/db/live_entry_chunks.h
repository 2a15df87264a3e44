// The chunks of entries of every open database, by address: whether a pointer names a
// live entry (the C interface checks an entity name before it trusts it) is a search
// among a few chunks and a check that the pointer falls on an entry of a chunk's used
// part, with nothing kept per entry.
#pragma once

#include <functional>

struct EntryChunk;
class AcDbStub;

void registerEntryChunk(const EntryChunk* chunk);
void unregisterEntryChunk(const EntryChunk* chunk);
// True when stub is an entry of a registered chunk.
bool isLiveEntry(const AcDbStub* stub);
// Visits the entries of every registered chunk until visit returns true; returns whether
// one did. Chunks must not be registered or unregistered meanwhile.
bool anyLiveEntry(const std::function<bool(const AcDbStub&)>& visit);
