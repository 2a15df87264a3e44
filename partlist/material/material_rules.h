// The material-weight rules of table MatRule in MatWeight.mdb: each rule matches a
// material name against its NameRule pattern and fills the values found into its
// Express query, whose ResultField column holds the weight. Values taken from a name
// never change the statement: a quoted literal of the query that holds placeholders
// becomes one bound text parameter (the literal with the values filled in), and a
// placeholder outside quotes must read as a number, bound as a number, or the rule is
// passed over. This is the one evaluation of the rules: the material-weight dialog and
// the automatic standard parts list both call EvaluateMaterialRules.
#pragma once

#include <vector>

#include "mfc/collections.h"
#include "mfc/crecordset.h"
#include "mfc/cstring.h"
#include "partlist/database/db_connection.h"

// A rule's query ready to run.
struct BoundRuleQuery {
    // The statement with a "?" for each value.
    CString sql;
    std::vector<CDBVariant> parameters;
    // The statement with the values written in (quotes doubled inside literals), for
    // showing to the user only.
    CString shown;
};

// Fills the query from the "name=value" entries of ExtractPatternFields. An entry
// without a name or with an empty value fills nothing. False when the rule is passed
// over: a value outside quotes that is no number, or a "[" or "]" left in the statement.
bool BuildRuleQuery(const CString& express, const CStringArray& entries, BoundRuleQuery& query);

// Where the walk over the rules ends.
enum class RuleWalkEnd {
    FirstOpened,          // after the first rule whose query opened (the dialog)
    FirstPositiveWeight,  // after the first rule whose weight is above 0 (the parts list)
};

// What one rule did, for the dialog's step list.
struct MaterialRuleStep {
    CString nameRule;
    CString express;
    CString resultField;
    CStringArray entries;
    // The query with the values written in (empty when the name matched nothing).
    CString query;
    bool passedOver = false;
    bool opened = false;
    bool hasRow = false;
    double weight = 0;
};

// Walks "Select * from MatRule Order By ID" on an open connection for a material name;
// the weight of the rule that ended the walk, else of the last rule that had a row, else 0.
double EvaluateMaterialRules(DbConnection& connection, const CString& materialName, RuleWalkEnd end,
                             std::vector<MaterialRuleStep>* steps = nullptr);

// The rule database of a support folder: its "\MatWeight.mdb".
CString MaterialRuleDatabasePath(const CString& supportFolder);
// Opens the support folder's MatWeight.mdb read-only for the rules; 0 opened, -1 not.
int OpenMaterialRuleDatabase(DbConnection& connection, const CString& supportFolder);
