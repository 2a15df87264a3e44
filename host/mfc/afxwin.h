// The framework stand-in in one include, for module sources: windows, dialogs and
// templates, controls, message maps, data exchange, GDI, menus, file and folder
// dialogs, message boxes, resources, the clipboard and screen metrics.
#pragma once

#include "mfc/cdc.h"
#include "mfc/cdialog.h"
#include "mfc/controls.h"
#include "mfc/cstring.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/extension_module.h"
#include "mfc/file_dialog.h"
#include "mfc/gdi_api.h"
#include "mfc/gdi_objects.h"
#include "mfc/host_frame.h"
#include "mfc/icons.h"
#include "mfc/image_list.h"
#include "mfc/list_ctrl.h"
#include "mfc/menu.h"
#include "mfc/resource_handle.h"
#include "mfc/tree_ctrl.h"
#include "mfc/window_classes.h"
#include "win/clipboard.h"
#include "win/folder_picker.h"
#include "win/message_box.h"
#include "win/system_metrics.h"
