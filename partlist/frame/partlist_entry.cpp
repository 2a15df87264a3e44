// The parts-list module's entry: the application object CPartlistApp that turns the
// host's messages into module start and end, the per-drawing definition of the module's
// LISP functions and the dispatch of every call of them. The module registers no class,
// service or reactor and installs no context menu: it finds CZRVDimEntity by name in the
// host's class dictionary when it first needs it, so the annotation module loads first.
#include "draftlib/lisp_table_app.h"
#include "partlist/frame/partlist_lisp_table.h"
#include "partlist/frame/partlist_module.h"

namespace {

class CPartlistApp : public LispTableArxApp<DefineLispFunctionsPart, UndefineLispFunctionsPart,
                                            DispatchLispFunctionPart, StartPartlistExtensionModule,
                                            EndPartlistExtensionModule> {};

}  // namespace

IMPLEMENT_ARX_ENTRYPOINT(CPartlistApp)
