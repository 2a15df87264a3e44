// The balloon and row index (see annotation_index.h).
#include "annocore/entity/annotation_index.h"

#include <algorithm>
#include <cwchar>

#include "annocore/entity/balloon_entries.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/frame/array_texts.h"
#include "annocore/frame/model_space_index.h"

namespace {

void AddEntryNumbers(const wchar_t* detail, int length, std::vector<int>& numbers) {
    ForEachEntryNumber(detail, length, [&numbers](int number) { numbers.push_back(number); });
}

// The text a record passed to FindPropertyByWalk holds after it: the value's when the
// value is a text, else what the record held before (`held`).
const wchar_t* TextFoundByWalk(const CZRVDimEntity* e, const wchar_t* key, const wchar_t* held, bool& found) {
    const resbuf* value = e->FindValueByWalk(key);
    found = value != nullptr;
    if (!value || value->restype != RTSTR) return held;
    return value->resval.rstring ? value->resval.rstring : L"";
}

bool ReadFacts(AcDbEntity* entity, AnnotationFacts& facts) {
    const CZRVDimEntity* e = CZRVDimEntity::cast(entity);
    if (!e) return false;
    facts.balloon = IsAnnotationKind(e, kDoRevKind);
    if (!facts.balloon && !IsAnnotationKind(e, kTableRowKind)) return false;
    // As two lookups into one record would: the detail's record may still hold the class.
    const wchar_t* text = TextFoundByWalk(e, L"sClassName", L"", facts.hasListClass);
    if (facts.hasListClass) facts.listClass = text;
    if (facts.balloon) {
        const DoRevParam& param = e->DoRevBlock();
        facts.paramClass = param.sClassName;
        AddEntryNumbers(param.sDoRevDetail, param.sDoRevDetail.GetLength(), facts.numbers);
        bool found = false;
        text = TextFoundByWalk(e, L"sDoRevDetail", text, found);
        if (found && param.sDoRevDetail.Compare(text) != 0)
            AddEntryNumbers(text, static_cast<int>(std::wcslen(text)), facts.numbers);
    } else {
        const TableRowParam& param = e->TableRowBlock();
        facts.paramClass = param.sClassName;
        facts.numbers.push_back(param.iDoRev);
    }
    facts.position = e->GetPosition();
    return true;
}

ModelSpaceIndex<AnnotationFacts>& Index() {
    static ModelSpaceIndex<AnnotationFacts> index(ReadFacts);
    return index;
}

}  // namespace

bool AnnotationFacts::HasNumber(int number) const {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

bool AnnotationFacts::HasNumberAbove(int start) const {
    return std::any_of(numbers.begin(), numbers.end(), [&](int number) { return number > start; });
}

bool WalkIndexedAnnotations(const std::function<bool(const AnnotationFacts&)>& mayMatch,
                            const std::function<void(CZRVDimEntity*)>& visit, AcDb::OpenMode mode) {
    AcDbObjectIdArray ids;
    if (!Index().Candidates(mayMatch, ids)) return false;
    VisitEach<CZRVDimEntity>(ids, visit, mode);
    return true;
}
