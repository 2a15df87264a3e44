// The database classes report failures by throwing CDBException pointers; the parts-list
// database layer turns every such throw into a result code.
#pragma once

#include <type_traits>

#include "mfc/cdatabase.h"

// Runs a call of the database classes: false when it threw (the exception is freed),
// else the call's own result when it gives one, else true.
template <class Call>
bool SucceedsWithoutException(Call call) {
    try {
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
            return true;
        } else {
            return static_cast<bool>(call());
        }
    } catch (CException* e) {
        e->Delete();
        return false;
    }
}
