// The text style of a marker kind (marker_text_style.h).
#include "annocore/kinds/marker_text_style.h"

#include "annocore/frame/symbol_lookups.h"

AcDbObjectId MarkerTextStyle(const CString& name) {
    AcDbObjectId id;
    if (GetTextStyleId(name, id) == 0 || GetTextStyleId(L"standard", id) == 0) return id;
    return AcDbObjectId();
}
