// Registration of the first-format weld symbol.
#include "annocore/legacy/han_jie.h"

#include "annocore/legacy/legacy_class_frame.h"

LEGACY_ENTITY_DEFINE_MEMBERS(AcDbHanJie, kHanJieRow)
