// DimEntityFiledState: the state of an annotation filed for undo and cancel. Its fields
// but the property list (the entity's base fields, position, kind name, rotation, scales
// and linked ids) are kept as the compact bytes of an undo filing. The list, which is
// most of an annotation, is not filed when the write begins: the list keeps a journal of
// its writes instead (property_journal.h), which holds each written node's value from
// before. When the undo step ends, the state keeps only the nodes the step changed, with
// their values from before: a renumbered balloon or a moved row then holds some hundreds
// of bytes instead of its whole list, and filing it cost a few node copies. The list is
// packed whole where the journal cannot serve: a later write open of the same step (its
// cancel state), an entity still open for write when the step ends (a cancel may yet put
// the state back), a list another state journals.
#pragma once

#include <memory>
#include <string>

#include "db/undo/filed_state.h"

class CZRVDimEntity;
class PropertyJournal;

class DimEntityFiledState final : public AcDbFiledState {
public:
    static std::shared_ptr<DimEntityFiledState> File(const CZRVDimEntity& entity);

    Acad::ErrorStatus putBack(AcDbObject* object) const override;
    size_t byteSize() const override;
    std::shared_ptr<AcDbFiledState> fileLater(const AcDbObject* object) const override;
    std::shared_ptr<AcDbFiledState> againstPresent(const AcDbObject* object) const override;

private:
    static std::shared_ptr<const AcDbFiledTape> FileFields(const CZRVDimEntity& entity);
    // The state with the list packed whole, as it is now.
    static std::shared_ptr<DimEntityFiledState> FileWhole(const CZRVDimEntity& entity);
    // Puts the list of the state back into the entity's list; false when the bytes are
    // not a list.
    bool PutBackList(CZRVDimEntity& entity) const;
    // Ends the journal: the state keeps the list from before whole (`whole`), else the
    // nodes that differ from the list as it is now.
    void TakeJournal(const CZRVDimEntity& entity, bool whole) const;

    std::shared_ptr<const AcDbFiledTape> m_fields;
    // The list packed whole; null when the state holds the changes alone, to be written
    // into the list as undo finds it.
    mutable std::shared_ptr<const std::string> m_whole;
    // Nodes whose values differ from the whole list, or from the list as undo finds it.
    mutable std::string m_changes;
    // While the state's step is open: the journal of the list's writes since the filing.
    mutable std::shared_ptr<PropertyJournal> m_journal;
    // Whether the list had the writer's shape of the entity's kind when it was filed.
    bool m_writerShape = false;
};
