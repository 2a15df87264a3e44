// The geometric tolerance frame's 39 DXF groups after the kind name. Reading stops quietly
// at the first group that fails or carries an unexpected code; fields from there on keep
// their values.
#include "annocore/entity/dim_entity.h"

#include "annocore/kinds/xingweigongcha_groups.h"
#include "db/filers/dxf_filer.h"

using P = XingWeiGongChaParam;

void CZRVDimEntity::DxfOutXingWeiGongCha(AcDbDxfFiler* filer) const {
    const P& p = KindBlock<XingWeiGongChaParam>();
    for (const ToleranceGroup& g : ToleranceGroups()) {
        const auto code = static_cast<AcDb::DxfCode>(g.Code());
        const ListField<P>& f = g.field;
        if (g.cells) filer->writeItem(code, static_cast<const wchar_t*>(JoinToleranceCells(p, g)));
        else if (f.text) filer->writeItem(code, static_cast<const wchar_t*>(p.*f.text));
        else if (f.integer) filer->writeInt16(code, static_cast<Adesk::Int16>(p.*f.integer));
        else if (f.real) filer->writeItem(code, p.*f.real);
        else filer->writeItem(code, p.*f.point);
    }
}

void CZRVDimEntity::DxfInXingWeiGongCha(AcDbDxfFiler* filer) {
    P& p = KindBlock<XingWeiGongChaParam>();
    PresetOptionalToleranceFields(p);
    for (const ToleranceGroup& g : ToleranceGroups()) {
        resbuf rb;
        if (filer->readItem(&rb) != Acad::eOk || rb.restype != g.Code()) return;
        const ListField<P>& f = g.field;
        const CString text = g.cells || f.text ? CString(rb.resval.rstring ? rb.resval.rstring : L"") : CString();
        if (g.cells) SplitToleranceCells(text, p, g);
        else if (f.text) p.*f.text = text;
        else if (f.integer) p.*f.integer = static_cast<Adesk::Int16>(rb.resval.rint);
        else if (f.real) p.*f.real = rb.resval.rreal;
        else (p.*f.point).set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
        // dHeight also gives the mark's diameter until a dMarkDia group says otherwise.
        if (f.real == &P::dHeight) p.dMarkDia = p.dHeight;
    }
}
