// The balloon and row index (see annotation_index.h).
#include "annocore/entity/annotation_index.h"

#include <algorithm>

#include "annocore/entity/balloon_entries.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/frame/array_texts.h"
#include "annocore/frame/model_space_index.h"

namespace {

void AddEntryNumbers(const CString& detail, std::vector<int>& numbers) {
    CStringArray entries;
    SplitBraceFields(detail, entries);
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        int number = 0;
        if (ReadEntryNumber(entries[i], number)) numbers.push_back(number);
    }
}

bool ReadFacts(AcDbEntity* entity, AnnotationFacts& facts) {
    const CZRVDimEntity* e = CZRVDimEntity::cast(entity);
    if (!e) return false;
    facts.balloon = IsAnnotationKind(e, kDoRevKind);
    if (!facts.balloon && !IsAnnotationKind(e, kTableRowKind)) return false;
    PropertyValueRecord record;
    facts.hasListClass = e->FindPropertyByWalk(L"sClassName", record) != 0;
    if (facts.hasListClass) facts.listClass = record.textValue;
    if (facts.balloon) {
        const DoRevParam& param = e->DoRevBlock();
        facts.paramClass = param.sClassName;
        AddEntryNumbers(param.sDoRevDetail, facts.numbers);
        if (e->FindPropertyByWalk(L"sDoRevDetail", record) && record.textValue != param.sDoRevDetail)
            AddEntryNumbers(record.textValue, facts.numbers);
        PropertyValueRecord head;
        facts.hasHead = e->FindPropertyByWalk(L"ptBase1", head) != 0;
        if (facts.hasHead) facts.head = head.pointValue;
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

bool EachIndexedAnnotation(const std::function<void(const AnnotationFacts&)>& known,
                           const std::function<void(CZRVDimEntity*)>& unread) {
    return Index().EachWithFacts([&](const AnnotationFacts* facts, AcDbObjectId id) {
        if (facts) {
            known(*facts);
            return;
        }
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return;
        if (CZRVDimEntity* e = CZRVDimEntity::cast(entity)) unread(e);
        entity->close();
    });
}
