// The material-weight rules (see material_rules.h).
#include "partlist/material/material_rules.h"

#include <map>

#include "draftlib/number_text.h"
#include "partlist/database/db_recordset.h"
#include "partlist/material/pattern_fields.h"

namespace {

// The first value of each name with a non-empty value.
std::map<std::wstring, CString> valuesOf(const CStringArray& entries) {
    std::map<std::wstring, CString> values;
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        const CString& entry = entries[i];
        int eq = entry.Find(L'=');
        // Catches both an entry without "=" (-1) and one without a name, such as "=5" (0).
        if (eq < 1) continue;
        CString value = entry.Mid(eq + 1);
        // emplace keeps the value already there: "A=-2.5" followed by "A=7" leaves -2.5. An empty
        // value is not stored, so it does not block a later one.
        if (!value.IsEmpty()) values.emplace(entry.Left(eq).GetString(), value);
    }
    return values;
}

// The variant holds its text through a pointer and owns it by MFC's convention, so the string is
// allocated here and not deleted.
CDBVariant textParameter(const CString& text) {
    CDBVariant v;
    v.m_dwType = DBVT_STRING;
    v.m_pstring = new CString(text);
    return v;
}

CDBVariant numberParameter(double number) {
    CDBVariant v;
    v.m_dwType = DBVT_DOUBLE;
    v.m_dblVal = number;
    return v;
}

// The text with every "[name]" of a known name replaced by its value.
CString fillPlaceholders(CString text, const std::map<std::wstring, CString>& values) {
    for (const auto& [name, value] : values) text.Replace((L"[" + name + L"]").c_str(), value);
    return text;
}

}  // namespace

// Scans the text once from left to right and builds the statement and its readable twin side by
// side. With T=3 and D=5, "T=[T] and Spec='φ[D]'" gives the statement "T=? and Spec=?", the
// parameters 3 and "φ5" in that order, and the shown text "T=3 and Spec='φ5'". Parameters must be
// added in the order of their "?", since they are matched by position.
bool BuildRuleQuery(const CString& express, const CStringArray& entries, BoundRuleQuery& query) {
    query = BoundRuleQuery();
    std::map<std::wstring, CString> values = valuesOf(entries);
    std::wstring text = express.GetString(), sql, shown;
    size_t i = 0;
    while (i < text.size()) {
        wchar_t ch = text[i];
        if (ch == L'\'') {
            // A quoted literal: its content with doubled quotes read as one.
            std::wstring content;
            size_t j = i + 1;
            bool closed = false;
            while (j < text.size()) {
                // A doubled quote belongs to the content and the scan goes on; a single one closes
                // the literal. Without a closing quote the literal runs to the end of the text.
                if (text[j] == L'\'') {
                    if (j + 1 < text.size() && text[j + 1] == L'\'') {
                        content += L'\'';
                        j += 2;
                        continue;
                    }
                    closed = true;
                    break;
                }
                content += text[j++];
            }
            std::wstring literal = text.substr(i, closed ? j - i + 1 : j - i);
            CString filled = fillPlaceholders(content.c_str(), values);
            // A changed text means a placeholder was filled, and the whole literal becomes one
            // parameter. An unchanged literal is copied with its own quotes.
            if (filled != CString(content.c_str())) {
                sql += L"?";
                query.parameters.push_back(textParameter(filled));
                CString doubled = filled;
                doubled.Replace(L"'", L"''");
                shown += L"'" + std::wstring(doubled.GetString()) + L"'";
            } else {
                sql += literal;
                shown += literal;
            }
            i = closed ? j + 1 : j;
            continue;
        }
        if (ch == L'[') {
            // A "[" without a "]" or with an unknown name falls through to the plain copy below,
            // and the check at the end then turns the rule down.
            size_t close = text.find(L']', i);
            if (close != std::wstring::npos) {
                auto found = values.find(text.substr(i + 1, close - i - 1));
                if (found != values.end()) {
                    double number = 0;
                    // The statement and shown text are stored only after the loop, so this return
                    // leaves both empty, though earlier parameters may already be in the list.
                    if (!TextToDouble(found->second, number)) return false;
                    sql += L"?";
                    query.parameters.push_back(numberParameter(number));
                    shown += found->second.GetString();
                    i = close + 1;
                    continue;
                }
            }
        }
        sql += ch;
        shown += ch;
        ++i;
    }
    query.sql = sql.c_str();
    query.shown = shown.c_str();
    // Brackets inside copied literals count too. Both texts are already stored, so a rule refused
    // here can still be shown.
    return sql.find_first_of(L"[]") == std::wstring::npos;
}

// Records a step for each rule visited, including those that matched nothing or were passed over.
// The weight carries over from rule to rule and is replaced only by a rule with a row: under
// FirstPositiveWeight, a row of 0, then no row, then a row of 0.47 ends the walk with 0.47. If
// MatRule cannot be opened the result is 0 and no step is added.
double EvaluateMaterialRules(DbConnection& connection, const CString& materialName, RuleWalkEnd end,
                             std::vector<MaterialRuleStep>* steps) {
    double weight = 0;
    DbRecordset rules;
    if (rules.Open(L"Select * from MatRule Order By ID", connection) != 0) return 0;
    while (!rules.IsEOF()) {
        MaterialRuleStep step;
        step.nameRule = rules.GetStringField(L"NameRule");
        step.express = rules.GetStringField(L"Express");
        step.resultField = rules.GetStringField(L"ResultField");
        ExtractPatternFields(step.nameRule, materialName, step.entries);
        bool ends = false;
        if (step.entries.GetSize() > 0) {
            BoundRuleQuery query;
            step.passedOver = !BuildRuleQuery(step.express, step.entries, query);
            step.query = query.shown;
            if (!step.passedOver) {
                DbRecordset result;
                // A query that fails to open leaves opened false and does not end the walk in
                // either mode.
                if (result.Open(query.sql, connection, query.parameters) == 0) {
                    step.opened = true;
                    if (!result.IsEOF()) {
                        step.hasRow = true;
                        step.weight = weight = result.GetDoubleField(step.resultField);
                    }
                    result.Close();
                    // FirstOpened stops here even when the query found no row; the other mode
                    // needs a row with a weight above 0.
                    ends = end == RuleWalkEnd::FirstOpened || (step.hasRow && step.weight > 0);
                }
            }
        }
        if (steps) steps->push_back(step);
        // Moving to the last record lets the MoveNext below reach the end, so the loop stops by
        // its own condition.
        if (ends) rules.MoveLast();
        rules.MoveNext();
    }
    rules.Close();
    return weight;
}

CString MaterialRuleDatabasePath(const CString& supportFolder) { return supportFolder + L"\\MatWeight.mdb"; }

int OpenMaterialRuleDatabase(DbConnection& connection, const CString& supportFolder) {
    return connection.Open(MaterialRuleDatabasePath(supportFolder), CString(), 1);
}
