// The transaction manager of a document (AcApDocument::transactionManager). Of its
// protocol only the graphics flush exists here: the stand-in draws nothing between
// commands, so a flush is recorded (ed/ui_requests.h, "flushGraphics") and does nothing
// else. There are no transactions.
#pragma once

#include "base/platform_types.h"

class HOST_API AcTransactionManager {
public:
    void flushGraphics();
    // Flushes while disabled are not recorded.
    void enableGraphicsFlush(bool enable) { m_flushEnabled = enable; }

private:
    bool m_flushEnabled = true;
};
