// The dimension variables: one table of every DIM variable that dimensions use, with its
// group in a dimension style record, its kind and its default, and the resolved set of
// values a dimension draws with (its style's values with the dimension's own overrides
// on top).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/platform_types.h"
#include "db/db_object_id.h"

class AcDbDimStyleTableRecord;
class AcDbDatabase;

enum class DimVarKind { Real, Int, Text };

struct DimVarDef {
    const wchar_t* name;  // "DIMASZ"
    short code;           // group in the dimension style record
    DimVarKind kind;
    double number;        // default of a real or integer
    const wchar_t* text;  // default of a text
};

// Every dimension variable, in name order.
HOST_API const std::vector<DimVarDef>& dimVariableTable();
// The definition by name (letter case ignored) or by group; null when unknown.
HOST_API const DimVarDef* findDimVar(const std::wstring& name);
HOST_API const DimVarDef* findDimVarByCode(short code);

// Values of dimension variables by group. Integers are kept as numbers; DIMTXSTY is the
// text style's name.
class HOST_API DimVars {
public:
    double real(short code) const;
    int integer(short code) const { return static_cast<int>(real(code)); }
    std::wstring text(short code) const;
    void setNumber(short code, double value) { m_numbers[code] = value; }
    void setText(short code, const std::wstring& value) { m_texts[code] = value; }
    bool has(short code) const { return m_numbers.count(code) || m_texts.count(code); }
    void erase(short code) { m_numbers.erase(code); m_texts.erase(code); }
    bool empty() const { return m_numbers.empty() && m_texts.empty(); }
    const std::map<short, double>& numbers() const { return m_numbers; }
    const std::map<short, std::wstring>& texts() const { return m_texts; }
    // Values given here replace those of base.
    DimVars overlaidOn(const DimVars& base) const;
    // The values of this set that differ from base.
    DimVars differencesFrom(const DimVars& base) const;
    bool operator==(const DimVars& other) const { return m_numbers == other.m_numbers && m_texts == other.m_texts; }

    // Named readers of the variables the dimension block is built from.
    double dimscale() const { const double s = real(40); return s > 0.0 ? s : 1.0; }
    double dimasz() const { return real(41); }
    double dimexo() const { return real(42); }
    double dimexe() const { return real(44); }
    double dimtxt() const { return real(140); }
    double dimlfac() const { return real(144); }
    double dimgap() const { return real(147); }
    int dimtih() const { return integer(73); }
    int dimtoh() const { return integer(74); }
    int dimse1() const { return integer(75); }
    int dimse2() const { return integer(76); }
    int dimtad() const { return integer(77); }
    int dimzin() const { return integer(78); }
    int dimazin() const { return integer(79); }
    int dimsah() const { return integer(173); }
    int dimclrd() const { return integer(176); }
    int dimclre() const { return integer(177); }
    int dimclrt() const { return integer(178); }
    int dimadec() const { return integer(179); }
    int dimdec() const { return integer(271); }
    int dimjust() const { return integer(280); }
    int dimsd1() const { return integer(281); }
    int dimsd2() const { return integer(282); }
    // Lineweights of the dimension line and of the extension lines (-2 by block).
    int dimlwd() const { return integer(371); }
    int dimlwe() const { return integer(372); }
    std::wstring dimpost() const { return text(3); }
    std::wstring dimtxsty() const { return text(340); }
    std::wstring dimldrblk() const { return text(341); }
    std::wstring dimblk() const { return text(342); }
    std::wstring dimblk1() const { return text(343); }
    std::wstring dimblk2() const { return text(344); }

private:
    std::map<short, double> m_numbers;
    std::map<short, std::wstring> m_texts;
};

// The table defaults of every variable.
HOST_API DimVars defaultDimVars();
// Every variable as the style record gives it (defaults where the record has none).
HOST_API DimVars dimVarsOfStyle(const AcDbDimStyleTableRecord* style);
HOST_API DimVars dimVarsOfStyle(AcDbObjectId styleId);
// Writes every variable of vars into the record (open for write).
HOST_API void writeDimVarsToStyle(const DimVars& vars, AcDbDimStyleTableRecord* style);
// The database's "Standard" dimension style (null when there is none).
HOST_API AcDbObjectId standardDimStyle(AcDbDatabase* db);
