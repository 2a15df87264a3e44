// A property list (its chain of nodes, property_nodes.h) packed into one run of bytes and
// put back, for the undo filer: the state of an annotation before a change is then one value of the
// tape instead of one per node and per string, and an undo writes the packed values into
// the nodes the entity holds, making new nodes only where a node's type differs.
//
// The packing keeps what the node-by-node filing keeps: texts, reals, 2D and 3D points,
// shorts and longs; a key node of code 5020 comes back as code 0, a 2D point as a 3D
// point, an empty text or "<EMPTY>" (any case) as an empty text; nodes of other types are
// left out. The bytes hold memory images (wchar_t, double): they never leave the process.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "annocore/entity/property_nodes.h"

class AcDbFoundBytes;

// Writes the packed form of the chain at the start of buffer, growing it as needed (what
// lies after the length returned is left over from before: a caller may keep one buffer).
// Packed bytes that start 4-byte aligned (a heap buffer does) are read in place.
size_t PackPropertyList(const PropertyNodes& list, std::string& buffer);

// Makes list the chain packed in bytes, reusing its nodes in order while their types
// agree and releasing the nodes left over. False, with list untouched, when the bytes are
// not a packed chain (or do not start aligned).
bool UnpackPropertyList(std::string_view bytes, PropertyNodes& list);

// The nodes in which two forms of a list differ, each as its position (4 bytes) and a
// packed value: the changes that make one list the other. Both lists must hold the same
// number of nodes, all of the packed types; `packed` is what PackPropertyList made (it is
// not checked again).

// The changes that bring `list` back to the list packed in `packed` (the packed values
// where they differ); false, nothing written, when the two cannot be compared so.
bool PackChangesBack(std::string_view packed, const PropertyNodes& list, std::string& changes);
// The changes that bring the list packed in `packed` to `list` (the values of `list`
// where they differ); false, nothing written, when the two cannot be compared so.
bool PackChangesTo(std::string_view packed, const PropertyNodes& list, std::string& changes);
// Writes the values of the changes into their nodes of list (a node's type changed where
// it differs); positions beyond the list are passed over. False when the bytes are not
// changes (or do not start aligned), with list untouched.
bool ApplyPackedChanges(std::string_view changes, PropertyNodes& list);
// The same for changes already checked (PackPresentValues checked them).
void ApplyCheckedChanges(std::string_view changes, PropertyNodes& list);

// Appends the change that puts the node's present value back at `position` (one change
// of the form above); false, nothing appended, for a node of a type that is not packed.
bool PackNodeChange(uint32_t position, const PropertyNode& node, std::string& changes);
// Appends to `present` the changes that put back the values `list` holds now at the
// positions of `changes`, in their order (positions beyond the list passed over): what
// undoes writing `changes` into the list. False, `present` as it was, when the bytes are
// not changes (or do not start aligned) or a node there is not of a packed type.
bool PackPresentValues(std::string_view changes, const PropertyNodes& list, std::string& present);
// The same into an undo's buffer of what it puts back over.
bool PackPresentValues(std::string_view changes, const PropertyNodes& list, AcDbFoundBytes& present);
// The list packed whole as PackPropertyList packs it, but the node at each position of
// `changes` (made by PackNodeChange, each position once) packed as the value the change
// holds. Returns the length written at the start of buffer.
size_t PackPropertyListWith(const PropertyNodes& list, std::string_view changes, std::string& buffer);
// Drops from `changes` (made by PackNodeChange) those whose value the node at their
// position already holds, bit for bit; the rest keep their order. Bytes that are not
// changes are left as they are.
void DropChangesHeld(std::string& changes, const PropertyNodes& list);
