// DimEntityFiledState: the state of an annotation filed for undo and cancel. Its own
// fields but the property list (position, kind name, rotation, scales and linked ids)
// are copied as they are. The base fields (owner, extension dictionary, extended data,
// layer, colour, linetype ...) are filed on an undo filer; a state an undo step keeps
// files them only when they are about to change (AcDbFiledState::baseFieldsChanging),
// which a renumbering or a move never does. The list, which is most of an annotation, is
// not filed when the write begins: the list keeps a journal of its writes instead
// (property_journal.h), which holds each written node's value from before. When the undo
// step ends, the state keeps only the nodes the step changed, with their values from
// before, and drops its own fields when they are as the step left them: a renumbered
// balloon or a moved row then holds some hundreds of bytes instead of its whole list,
// and filing it cost a few node copies. The list is packed whole (and the base fields
// filed at once) where the journal cannot serve: a later write open of the same step (its
// cancel state), a state filed while undo does not record, a list another state
// journals; an entity still open for write when the step ends keeps its list whole too
// (a cancel may yet put the state back).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "db/db_arrays.h"
#include "db/undo/filed_state.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

class CZRVDimEntity;
class PropertyJournal;

class DimEntityFiledState final : public AcDbFiledState {
public:
    static std::shared_ptr<DimEntityFiledState> File(const CZRVDimEntity& entity);

    Acad::ErrorStatus putBack(AcDbObject* object) const override;
    size_t byteSize() const override;
    std::shared_ptr<AcDbFiledState> fileLater(const AcDbObject* object) const override;
    std::shared_ptr<AcDbFiledState> againstPresent(const AcDbObject* object) const override;
    // A state that holds the nodes a step changed gives the nodes' present values, and
    // the own and base fields only where it holds them; a state of the whole list the
    // whole entity.
    std::shared_ptr<AcDbFiledState> fileCounterpart(const AcDbObject* object) const override;
    // A state of the nodes a step changed notes their present values, and its own and
    // base fields where it holds them, as it puts them back; one of the whole list, or
    // whose entity has a kind name of its own or many links, notes nothing.
    AcDbFoundReader putBackNotingFound(AcDbObject* object, AcDbFoundBytes& found) const override;
    void baseFieldsChanging(const AcDbObject* object) const override;

private:
    // Linked ids: a balloon links a row per head and a row its balloons, mostly one or
    // two, kept without a buffer of their own.
    struct Links {
        static constexpr int kFew = 2;
        int count = 0;
        AcDbObjectId few[kFew];
        std::shared_ptr<const AcDbObjectIdArray> more;  // when there are more

        void Keep(const AcDbObjectIdArray& ids);
        // The ids put back (none when they were not filed).
        void PutBack(bool filed, AcDbObjectIdArray& ids) const;
        bool Held(bool filed, const AcDbObjectIdArray& ids) const;
    };
    // The entity's fields besides the list and the base fields, as they were.
    struct OwnFields {
        AcGePoint3d position;
        double rotation = 0.0;
        double scales[3] = {1.0, 1.0, 1.0};
        // A kind name that is exactly a listed kind's is kept as the kind table's text,
        // another (seldom) in a text of its own.
        const wchar_t* listedName = nullptr;
        std::shared_ptr<const CString> name;
        // The linked ids, of a kind that files them.
        bool filesLinks = false;
        Links links;

        static OwnFields Of(const CZRVDimEntity& entity);
        void PutBack(CZRVDimEntity& entity) const;
        // Whether putting them back would leave the entity's fields as they are.
        bool Held(const CZRVDimEntity& entity) const;
        size_t HeapBytes() const;
    };
    // The base fields on an undo filer, as they are now.
    static std::shared_ptr<const AcDbFiledTape> FileBaseFields(const CZRVDimEntity& entity);
    // The state with the list packed whole, as it is now.
    static std::shared_ptr<DimEntityFiledState> FileWhole(const CZRVDimEntity& entity);
    // Puts the list of the state back into the entity's list; false when the bytes are
    // not a list.
    bool PutBackList(CZRVDimEntity& entity) const;
    // What putBack does; `checked`: the state holds changes alone, already checked.
    Acad::ErrorStatus PutBackInto(CZRVDimEntity& entity, bool checked) const;
    // Notes the entity's own fields as they are now where they hold nothing on the heap
    // (a listed kind name, few links); false, nothing noted, where they do.
    bool NotePlainOwnFields(const CZRVDimEntity& entity, AcDbFoundBytes& found) const;
    // The counterpart putBackNotingFound noted.
    static std::shared_ptr<AcDbFiledState> ReadFound(std::string_view bytes);
    // Ends the journal: the state keeps the list from before whole (`whole`), else the
    // nodes that differ from the list as it is now.
    void TakeJournal(const CZRVDimEntity& entity, bool whole) const;

    // The base fields; null in a state that has not filed them (they are as they were
    // when the state was filed, or as its ended step left them).
    mutable std::shared_ptr<const AcDbFiledTape> m_base;
    // Empty when they are as the state's ended step left them.
    mutable std::optional<OwnFields> m_own;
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
