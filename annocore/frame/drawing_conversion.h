// LISP C:TXZH: converts the layers and styles of the entities of model space (and of the
// block definitions their references use) by the rules of ZRVChangeDwgEntity.ini in the
// user-data folder, inside the command's one undo group.
#pragma once

#include "mfc/cstring.h"

// Applies the rules file to every entity of the working drawing's model space that can
// be opened for write. False, converting nothing, when the file cannot be read.
bool ConvertModelSpaceEntities(const CString& rulesFile);
// Prints and alerts "图形转换完成。" after the conversion; without a readable rules file it
// prints and alerts instead that nothing was converted, naming the file. RTNORM.
int TXZH();
