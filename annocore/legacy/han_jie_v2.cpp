// Registration of the second-format weld symbol.
#include "annocore/legacy/han_jie_v2.h"

#include "annocore/legacy/legacy_class_frame.h"

LEGACY_ENTITY_DEFINE_MEMBERS(AcDbHanJieV2, kHanJieV2Row)
