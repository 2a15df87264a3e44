// DimEntityFiledState: the state of an annotation filed for undo and cancel. Its fields
// but the property list (the entity's base fields, position, kind name, rotation, scales
// and linked ids) are kept as the compact bytes of an undo filing; the list, which is
// most of an annotation, packed whole (property_list_bytes.h) only while the undo step
// that filed it is open. A later write open of the same step files its cancel state as
// the nodes that differ from that whole list, and when the step ends its record keeps
// only the nodes the step changed, with their values from before: a renumbered balloon
// or a moved row then holds some hundreds of bytes instead of its whole list.
#pragma once

#include <memory>
#include <string>

#include "db/undo/filed_state.h"

class CZRVDimEntity;

class DimEntityFiledState final : public AcDbFiledState {
public:
    static std::shared_ptr<DimEntityFiledState> File(const CZRVDimEntity& entity);

    Acad::ErrorStatus putBack(AcDbObject* object) const override;
    size_t byteSize() const override;
    std::shared_ptr<AcDbFiledState> fileLater(const AcDbObject* object) const override;
    std::shared_ptr<AcDbFiledState> againstPresent(const AcDbObject* object) const override;

private:
    static std::shared_ptr<const AcDbFiledTape> FileFields(const CZRVDimEntity& entity);

    std::shared_ptr<const AcDbFiledTape> m_fields;
    // The list packed whole; null when the state holds the changes alone, to be written
    // into the list as undo finds it.
    std::shared_ptr<const std::string> m_whole;
    // Nodes whose values differ from the whole list, or from the list as undo finds it.
    std::string m_changes;
};
