// The database classes report failures by throwing CDBException pointers; the parts-list
// database layer turns every such throw into a result code.
#pragma once

#include <type_traits>

#include "mfc/cdatabase.h"

// The message of the last exception SucceedsWithoutException caught ("database or disk
// is full"), for a caller that tells the user why a statement failed.
inline CString& LastDatabaseFailure() {
    static CString text;
    return text;
}

// Runs a call of the database classes: false when it threw (the exception is freed, its
// message kept in LastDatabaseFailure), else the call's own result when it gives one,
// else true.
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
        wchar_t message[512] = L"";
        LastDatabaseFailure() = e->GetErrorMessage(message, 512) ? message : L"";
        e->Delete();
        return false;
    }
}
