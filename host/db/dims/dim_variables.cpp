// The dimension variable table and the resolution of a dimension's values.
#include "db/dims/dim_variables.h"

#include <cwctype>

#include "db/db_database.h"
#include "db/db_stub.h"
#include "db/tables/other_table_records.h"
#include "db/tables/symbol_tables.h"
#include "db/tables/style_table_records.h"

namespace {

std::wstring upper(const std::wstring& s) {
    std::wstring out = s;
    for (wchar_t& c : out) c = static_cast<wchar_t>(std::towupper(c));
    return out;
}

const AcDbObject* resident(AcDbObjectId id) {
    if (id.isNull() || !id.isValid() || id.isErased()) return nullptr;
    return id.stub() ? id.stub()->object() : nullptr;
}

}  // namespace

const std::vector<DimVarDef>& dimVariableTable() {
    using K = DimVarKind;
    static const std::vector<DimVarDef> table = {
        {L"DIMADEC", 179, K::Int, 0, L""},      {L"DIMAPOST", 4, K::Text, 0, L""},
        {L"DIMASZ", 41, K::Real, 2.5, L""},     {L"DIMAZIN", 79, K::Int, 0, L""},
        {L"DIMBLK", 342, K::Text, 0, L""},      {L"DIMBLK1", 343, K::Text, 0, L""},
        {L"DIMBLK2", 344, K::Text, 0, L""},     {L"DIMCEN", 141, K::Real, 2.5, L""},
        {L"DIMCLRD", 176, K::Int, 0, L""},      {L"DIMCLRE", 177, K::Int, 0, L""},
        {L"DIMCLRT", 178, K::Int, 0, L""},      {L"DIMDEC", 271, K::Int, 2, L""},
        {L"DIMDLI", 43, K::Real, 3.75, L""},    {L"DIMEXE", 44, K::Real, 1.25, L""},
        {L"DIMEXO", 42, K::Real, 0.625, L""},   {L"DIMGAP", 147, K::Real, 0.625, L""},
        {L"DIMJUST", 280, K::Int, 0, L""},      {L"DIMLDRBLK", 341, K::Text, 0, L""},
        {L"DIMLFAC", 144, K::Real, 1.0, L""},   {L"DIMLWD", 371, K::Int, -2, L""},
        {L"DIMLWE", 372, K::Int, -2, L""},      {L"DIMPOST", 3, K::Text, 0, L""},
        {L"DIMSAH", 173, K::Int, 0, L""},       {L"DIMSCALE", 40, K::Real, 1.0, L""},
        {L"DIMSD1", 281, K::Int, 0, L""},       {L"DIMSD2", 282, K::Int, 0, L""},
        {L"DIMSE1", 75, K::Int, 0, L""},        {L"DIMSE2", 76, K::Int, 0, L""},
        {L"DIMTAD", 77, K::Int, 1, L""},        {L"DIMTIH", 73, K::Int, 0, L""},
        {L"DIMTIX", 174, K::Int, 0, L""},       {L"DIMTOFL", 172, K::Int, 1, L""},
        {L"DIMTOH", 74, K::Int, 0, L""},        {L"DIMTXT", 140, K::Real, 2.5, L""},
        {L"DIMTXSTY", 340, K::Text, 0, L"Standard"}, {L"DIMUNIT", 270, K::Int, 2, L""},
        {L"DIMUPT", 288, K::Int, 0, L""},       {L"DIMZIN", 78, K::Int, 8, L""},
    };
    return table;
}

const DimVarDef* findDimVar(const std::wstring& name) {
    const std::wstring key = upper(name);
    for (const DimVarDef& d : dimVariableTable())
        if (key == d.name) return &d;
    return nullptr;
}

const DimVarDef* findDimVarByCode(short code) {
    for (const DimVarDef& d : dimVariableTable())
        if (d.code == code) return &d;
    return nullptr;
}

double DimVars::real(short code) const {
    auto it = m_numbers.find(code);
    if (it != m_numbers.end()) return it->second;
    const DimVarDef* d = findDimVarByCode(code);
    return d ? d->number : 0.0;
}

std::wstring DimVars::text(short code) const {
    auto it = m_texts.find(code);
    if (it != m_texts.end()) return it->second;
    const DimVarDef* d = findDimVarByCode(code);
    return d ? d->text : L"";
}

DimVars DimVars::overlaidOn(const DimVars& base) const {
    DimVars out = base;
    for (auto& [code, v] : m_numbers) out.m_numbers[code] = v;
    for (auto& [code, v] : m_texts) out.m_texts[code] = v;
    return out;
}

DimVars DimVars::differencesFrom(const DimVars& base) const {
    DimVars out;
    for (auto& [code, v] : m_numbers)
        if (base.real(code) != v) out.m_numbers[code] = v;
    for (auto& [code, v] : m_texts)
        if (upper(base.text(code)) != upper(v)) out.m_texts[code] = v;
    return out;
}

DimVars defaultDimVars() {
    DimVars vars;
    for (const DimVarDef& d : dimVariableTable()) {
        if (d.kind == DimVarKind::Text) vars.setText(d.code, d.text);
        else vars.setNumber(d.code, d.number);
    }
    return vars;
}

DimVars dimVarsOfStyle(const AcDbDimStyleTableRecord* style) {
    DimVars vars = defaultDimVars();
    if (!style) return vars;
    for (const DimVarDef& d : dimVariableTable()) {
        switch (d.kind) {
            case DimVarKind::Real:
                if (style->hasReal(d.code)) vars.setNumber(d.code, style->real(d.code));
                break;
            case DimVarKind::Int:
                if (style->hasInteger(d.code)) vars.setNumber(d.code, style->integer(d.code));
                break;
            case DimVarKind::Text:
                if (d.code == 340) {
                    if (const auto* ts = AcDbTextStyleTableRecord::cast(resident(style->dimtxsty())))
                        vars.setText(d.code, ts->hostName());
                } else if (style->hasText(d.code)) {
                    vars.setText(d.code, style->text(d.code));
                }
                break;
        }
    }
    return vars;
}

DimVars dimVarsOfStyle(AcDbObjectId styleId) {
    return dimVarsOfStyle(AcDbDimStyleTableRecord::cast(resident(styleId)));
}

void writeDimVarsToStyle(const DimVars& vars, AcDbDimStyleTableRecord* style) {
    for (const DimVarDef& d : dimVariableTable()) {
        switch (d.kind) {
            case DimVarKind::Real: style->setReal(d.code, vars.real(d.code)); break;
            case DimVarKind::Int: style->setInteger(d.code, vars.integer(d.code)); break;
            case DimVarKind::Text:
                if (d.code == 340) {
                    AcDbDatabase* db = style->database();
                    AcDbTextStyleTable* table = nullptr;
                    AcDbObjectId id;
                    if (db && db->getTextStyleTable(table, AcDb::kForRead) == Acad::eOk) {
                        table->getAt(vars.text(d.code).c_str(), id);
                        table->close();
                    }
                    if (!id.isNull()) style->setDimtxsty(id);
                } else {
                    style->setText(d.code, vars.text(d.code));
                }
                break;
        }
    }
}

AcDbObjectId standardDimStyle(AcDbDatabase* db) {
    if (!db) return AcDbObjectId::kNull;
    AcDbDimStyleTable* table = nullptr;
    AcDbObjectId id;
    if (db->getDimStyleTable(table, AcDb::kForRead) != Acad::eOk) return id;
    table->getAt(L"Standard", id);
    table->close();
    return id;
}
