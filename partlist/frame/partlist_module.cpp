// The parts-list module's extension-module start and end and its resource handle.
#include "partlist/frame/partlist_module.h"

#include "draftlib/extension_module_record.h"
#include "ed/document.h"
#include "mfc/extension_module.h"

HINSTANCE PartlistInstance() { return InstanceHoldingAddress(reinterpret_cast<const void*>(&PartlistInstance)); }

void StartPartlistExtensionModule() { JoinResourceChain(ThisModulesRecord(), PartlistInstance()); }

void EndPartlistExtensionModule() { LeaveResourceChain(ThisModulesRecord()); }

void PushPartlistResourceHandle() { acDocManager->pushResourceHandle(PartlistInstance()); }

void PopResourceHandle() { acDocManager->popResourceHandle(); }
