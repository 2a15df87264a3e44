// C:TestMat (see material_commands.h).
#include "partlist/material/material_commands.h"

#include "ads/resbuf.h"
#include "mfc/host_frame.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/material/select_material_dialog.h"

// Shows the material dialog inside a resource scope that outlives it; confirmed or cancelled, the
// result is RTNORM.
int TestMatCommand() {
    PartlistResourceScope resources;
    CDLGSelectMat dialog(AfxGetMainWnd());
    dialog.DoModal();
    return RTNORM;
}
