// The drafting-command module's entry: the application object CZRVElecApp that turns the
// host's messages into the per-drawing definition of the module's LISP functions and the
// dispatch of every call of them. The module registers no class, service, reactor or menu.
#include "draftcmd/frame/draftcmd_lisp_table.h"
#include "draftcmd/frame/draftcmd_module.h"
#include "draftlib/lisp_table_app.h"

namespace {

class CZRVElecApp : public LispTableArxApp<DefineDraftLispFunctions, UndefineDraftLispFunctions,
                                           DispatchDraftLispFunction, StartDraftExtensionModule,
                                           EndDraftExtensionModule> {};

}  // namespace

IMPLEMENT_ARX_ENTRYPOINT(CZRVElecApp)
