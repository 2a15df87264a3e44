// The index of model space's balloons and parts-list rows (model_space_index.h) that the
// balloon and row searches ask before they open anything: per balloon or row its class
// as the property list and as the parameter block hold it, its numbers and its position.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "annocore/entity/fact_numbers.h"
#include "db/db.h"
#include "ge/ge_arrays.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

class CZRVDimEntity;

struct AnnotationFacts {
    bool balloon = false;  // of the balloon kind, else of the row kind
    bool hasListClass = false;
    bool hasHead = false;  // a balloon whose list has a ptBase1 property (head below)
    int largestItem = 0;   // a balloon: LargestItemNumber of its block's detail
    CString listClass;     // the sClassName property, when the list has one
    CString paramClass;    // sClassName of the parameter block
    // A balloon: the numbers its entries read as (ReadEntryNumber), of the sDoRevDetail
    // property and of the parameter block both; a row: its iDoRev.
    FactNumbers numbers;
    AcGePoint3d position;  // GetPosition()
    AcGePoint3d head;      // a balloon: where its number sits, when hasHead

    bool HasNumber(int number) const;
    bool HasNumberAbove(int start) const;
    bool operator==(const AnnotationFacts&) const = default;
};

// The facts as one line of text, for messages and checks (coordinates written so that
// texts that are equal are equal facts).
std::wstring DescribeAnnotationFacts(const AnnotationFacts& facts);

// Tells the index that the balloon or row `id` was closed just now, before anything else
// changed the drawing, after a write that left it a balloon or row (as the setters of its
// block and list do); `before` is its state stamp (AcDbObject::hostStateStamp) when the
// writer opened it, `numbersChanged` whether the write may have changed its numbers. At
// the next search the index reads the numbers again only when they changed, and the
// classes, the head and the position (which cost little), instead of everything; when
// the entity changed again meanwhile, it is read whole as any entity the index is not
// told of.
void TellAnnotationIndex(AcDbObjectId id, uint64_t before, bool numbersChanged);

// Reads what changed in model space since the index last looked, so that the next search
// finds it read (the end of a command that changed much calls it). Unless `mayReadWhole`,
// an index that has not read the working drawing yet is left to read it whole at its
// first search.
void CatchUpAnnotationIndex(bool mayReadWhole = true);

// The facts the index keeps of the entity, as it reads them (false: neither a balloon
// nor a row), for checks that compare the index with a fresh reading.
bool ReadAnnotationFacts(AcDbEntity* entity, AnnotationFacts& facts);

// The largest item number above 0 of a balloon detail as a balloon record reads an item:
// the number the item's text before its first "|" (the whole item without one) reads as,
// cut toward zero; 0 when none.
int LargestItemNumber(const CString& detail);

// As WalkModelSpaceAnnotations, but only the balloons and rows whose facts pass `mayMatch`
// are opened and visited (in stored order, erased ones skipped). False when model space
// could not be read.
bool WalkIndexedAnnotations(const std::function<bool(const AnnotationFacts&)>& mayMatch,
                            const std::function<void(CZRVDimEntity*)>& visit, AcDb::OpenMode mode = AcDb::kForRead);
// The ids WalkIndexedAnnotations would visit, for a writer that opens and closes each
// itself (to tell the index what it changed). False when model space could not be read.
bool FindIndexedAnnotations(const std::function<bool(const AnnotationFacts&)>& mayMatch, AcDbObjectIdArray& ids);
// The facts of each balloon and row of model space not erased, in stored order, for a
// search that answers from the facts alone; one not read yet (open for write when the
// index looked) is opened for read and passed to `unread` instead, as a walk would see it.
// False when model space could not be read.
bool EachIndexedAnnotation(const std::function<void(const AnnotationFacts&)>& known,
                           const std::function<void(CZRVDimEntity*)>& unread);
// The same with each one's id: `facts` is null for one not read yet.
bool EachIndexedAnnotationId(const std::function<void(const AnnotationFacts* facts, AcDbObjectId id)>& visit);
// The heads (ptBase1) of model space's balloons not erased that lie less than `reach` from
// the point in x or in y, in stored order: what a walk of all balloon heads testing each
// would keep, found through the heads kept sorted. `anyHead`: whether model space has a
// balloon head at all. False when model space could not be read.
bool FindBalloonHeadsNear(const AcGePoint3d& point, double reach, AcGePoint3dArray& heads, bool& anyHead);
