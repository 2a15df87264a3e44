// The document's transaction manager: a recorded graphics flush.
#include "ed/transaction_manager.h"

#include "ed/document.h"
#include "ed/ui_requests.h"

void AcTransactionManager::flushGraphics() {
    if (m_flushEnabled) hostRecordUiRequest(L"flushGraphics");
}

AcTransactionManager* AcApDocument::transactionManager() { return &part<AcTransactionManager>(); }
