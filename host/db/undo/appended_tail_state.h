// The items an undo cut off an appended list (AcDbObject::hostTruncateAppended), kept as a
// state: putting it back takes the list to its first length items again and appends them
// in their order, each as the list's owner appends one.
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "db/db_object_id.h"
#include "db/undo/filed_state.h"
#include "db/undo/found_bytes.h"

class HOST_API AcDbAppendedTailState final : public AcDbFiledState {
public:
    using AppendOne = void (*)(AcDbObject* owner, const AcDbObjectId& id);

    // The ids of `list` past its first length items.
    AcDbAppendedTailState(const std::vector<AcDbObjectId>& list, size_t length, AppendOne append);

    Acad::ErrorStatus putBack(AcDbObject* object) const override;
    size_t byteSize() const override;

    // The same ids noted in an undo's buffer of what it puts back over, and the state
    // made again of what Note noted.
    static void Note(const std::vector<AcDbObjectId>& list, size_t length, AcDbFoundBytes& found);
    static std::shared_ptr<AcDbFiledState> Read(std::string_view bytes, AppendOne append);
    // Read for an owner whose items are appended by Append, as an undo's reader takes it.
    template <AppendOne Append>
    static std::shared_ptr<AcDbFiledState> ReadAppendedBy(std::string_view bytes) {
        return Read(bytes, Append);
    }

private:
    AcDbAppendedTailState(size_t length, std::vector<AcDbObjectId> tail, AppendOne append)
        : m_length(length), m_tail(std::move(tail)), m_append(append) {}

    size_t m_length;
    std::vector<AcDbObjectId> m_tail;
    AppendOne m_append;
};
