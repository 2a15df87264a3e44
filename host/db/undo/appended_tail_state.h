// The items an undo cut off an appended list (AcDbObject::hostTruncateAppended), kept as a
// state: putting it back takes the list to its first length items again and appends them
// in their order, each as the list's owner appends one.
#pragma once

#include <vector>

#include "db/db_object_id.h"
#include "db/undo/filed_state.h"

class HOST_API AcDbAppendedTailState final : public AcDbFiledState {
public:
    using AppendOne = void (*)(AcDbObject* owner, const AcDbObjectId& id);

    // The ids of `list` past its first length items.
    AcDbAppendedTailState(const std::vector<AcDbObjectId>& list, size_t length, AppendOne append);

    Acad::ErrorStatus putBack(AcDbObject* object) const override;
    size_t byteSize() const override;

private:
    size_t m_length;
    std::vector<AcDbObjectId> m_tail;
    AppendOne m_append;
};
