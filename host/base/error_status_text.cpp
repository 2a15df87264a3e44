// The names of the object-level result codes and what they mean in words.
#include "base/error_status_text.h"

#include <iterator>

namespace {

// In the order of Acad::ErrorStatus.
const wchar_t* const kNames[] = {
    L"eOk", L"eNotImplementedYet", L"eNotApplicable", L"eInvalidInput", L"eAmbiguousInput",
    L"eAmbiguousOutput", L"eOutOfMemory", L"eBufferTooSmall", L"eInvalidOpenState",
    L"eEntityInInactiveLayout", L"eHandleExists", L"eNullHandle", L"eBrokenHandle", L"eUnknownHandle",
    L"eHandleInUse", L"eNullObjectPointer", L"eNullObjectId", L"eNullBlockName", L"eContainerNotEmpty",
    L"eNullEntityPointer", L"eIllegalEntityType", L"eKeyNotFound", L"eDuplicateKey", L"eInvalidIndex",
    L"eDuplicateIndex", L"eAlreadyInDb", L"eOutOfDisk", L"eDeletedEntry", L"eNegativeValueNotAllowed",
    L"eInvalidExtents", L"eInvalidAdsName", L"eInvalidSymbolTableName", L"eInvalidKey", L"eWrongObjectType",
    L"eWrongDatabase", L"eObjectToBeDeleted", L"eInvalidDwgVersion", L"eAnonymousEntry",
    L"eIllegalReplacement", L"eEndOfObject", L"eEndOfFile", L"eIsReading", L"eIsWriting", L"eNotOpenForRead",
    L"eNotOpenForWrite", L"eNotThatKindOfClass", L"eInvalidBlockName", L"eMissingDxfField",
    L"eDuplicateDxfField", L"eInvalidDxfCode", L"eInvalidResBuf", L"eBadDxfSequence", L"eFilerError",
    L"eVertexAfterFace", L"eInvalidFaceVertexIndex", L"eInvalidMeshVertexIndex", L"eOtherObjectsBusy",
    L"eMustFirstAddBlockToDb", L"eCannotNestBlockDefs", L"eDwgRecoveredOK", L"eDwgNotRecoverable",
    L"eDxfPartiallyRead", L"eDxfReadAborted", L"eDxbPartiallyRead", L"eDwgCRCDoesNotMatch",
    L"eDwgSentinelDoesNotMatch", L"eDwgObjectImproperlyRead", L"eNoInputFiler", L"eDwgNeedsAFullSave",
    L"eDxbReadAborted", L"eFileLockedByACAD", L"eFileAccessErr", L"eFileSystemErr", L"eFileInternalErr",
    L"eFileTooManyOpen", L"eFileNotFound", L"eDwkLockFileFound", L"eWasErased", L"ePermanentlyErased",
    L"eWasOpenForRead", L"eWasOpenForWrite", L"eWasOpenForUndo", L"eWasNotifying", L"eWasOpenForNotify",
    L"eOnLockedLayer", L"eMustOpenThruOwner", L"eSubentitiesStillOpen", L"eAtMaxReaders",
    L"eIsWriteProtected", L"eIsXRefObject", L"eNotAnEntity", L"eHadMultipleReaders", L"eDuplicateRecordName",
    L"eXRefDependent", L"eSelfReference", L"eMissingSymbolTable", L"eMissingSymbolTableRec",
    L"eWasNotOpenForWrite", L"eCloseWasNotifying", L"eCloseModifyAborted", L"eClosePartialFailure",
    L"eCloseFailObjectDamaged", L"eCannotBeErasedByCaller", L"eCannotBeResurrected", L"eWasNotErased",
    L"eInsertAfter", L"eFixedAllErrors", L"eLeftErrorsUnfixed", L"eUnrecoverableErrors", L"eNoDatabase",
    L"eXdataSizeExceeded", L"eRegappIdNotFound", L"eRepeatEntity", L"eRecordNotInTable", L"eIteratorDone",
    L"eNullIterator", L"eNotInBlock", L"eOwnerNotInDatabase", L"eOwnerNotOpenForRead",
    L"eOwnerNotOpenForWrite", L"eExplodeBeforeTransform", L"eCannotScaleNonUniformly", L"eNotInDatabase",
    L"eNotCurrentDatabase", L"eIsAnEntity", L"eCannotChangeActiveViewport", L"eNotInPaperspace",
    L"eCommandWasInProgress", L"eGeneralModelingFailure", L"eOutOfRange", L"eNonCoplanarGeometry",
    L"eDegenerateGeometry", L"eInvalidAxis", L"ePointNotOnEntity", L"eSingularPoint", L"eInvalidOffset",
    L"eNonPlanarEntity", L"eCannotExplodeEntity", L"eStringTooLong", L"eInvalidSymTableFlag",
    L"eUndefinedLineType", L"eInvalidTextStyle", L"eTooFewLineTypeElements", L"eTooManyLineTypeElements",
    L"eExcessiveItemCount", L"eIgnoredLinetypeRedef", L"eBadUCS", L"eBadPaperspaceView",
    L"eSomeInputDataLeftUnread", L"eNoInternalSpace", L"eInvalidDimStyle", L"eInvalidLayer", L"eUserBreak",
    L"eNotOpenForNotify", L"eLockViolation", L"eNoDocument", L"eNotHandled", L"eInvalidContext",
    L"eNoClassId", L"eAlreadyActive", L"eAlreadyInactive",
};
// Names are found by position, so a code added to the enum without a name here must stop the
// build. The check compares counts: the last code's value plus one, as the codes count from zero.
// It does not notice two names that changed places, so a new name has to go at the same position
// as its code.
static_assert(std::size(kNames) == Acad::eAlreadyInactive + 1, "one name per result code");

// One code with its explanation. The code is stored beside the text, so unlike kNames this table
// needs neither the enum's order nor an entry for each code.
struct Meaning {
    Acad::ErrorStatus status;
    // Points to a string literal, which lives as long as the program; nothing has to free it.
    const wchar_t* text;
};

// Searched from the top, so the first entry for a code would win; at present no code appears
// twice. The texts start in lower case and carry no full stop because hostErrorStatusWithMeaning
// sets them in parentheses after the name. A code left out here is still reported, by its bare
// name.
const Meaning kMeanings[] = {
    {Acad::eOk, L"done"},
    {Acad::eNotImplementedYet, L"not available yet"},
    {Acad::eNotApplicable, L"not applicable"},
    {Acad::eInvalidInput, L"invalid input"},
    {Acad::eOutOfMemory, L"out of memory"},
    {Acad::eNullObjectPointer, L"no object"},
    {Acad::eNullObjectId, L"no object id"},
    {Acad::eKeyNotFound, L"no entry of that name"},
    {Acad::eDuplicateKey, L"the name is taken"},
    {Acad::eInvalidIndex, L"index out of range"},
    {Acad::eOutOfDisk, L"no space left for the file"},
    {Acad::eInvalidDwgVersion, L"not a drawing file this host reads"},
    {Acad::eEndOfFile, L"the file ends too early"},
    {Acad::eMissingDxfField, L"a DXF group is missing"},
    {Acad::eInvalidDxfCode, L"invalid DXF group code"},
    {Acad::eBadDxfSequence, L"DXF groups out of order"},
    {Acad::eFilerError, L"the stored data cannot be read"},
    {Acad::eDwgNotRecoverable, L"the drawing file cannot be recovered"},
    {Acad::eDxfPartiallyRead, L"the DXF file was read only in part"},
    {Acad::eDxfReadAborted, L"the DXF file could not be read"},
    {Acad::eDwgObjectImproperlyRead, L"the drawing file is damaged"},
    {Acad::eFileLockedByACAD, L"the file is locked by another program"},
    {Acad::eFileAccessErr, L"the file cannot be read or written"},
    {Acad::eFileSystemErr, L"the file system failed"},
    {Acad::eFileInternalErr, L"internal file error"},
    {Acad::eFileTooManyOpen, L"too many files open"},
    {Acad::eFileNotFound, L"the file does not exist"},
    {Acad::eWasErased, L"the object is erased"},
    {Acad::eWasOpenForWrite, L"the object is open for write"},
    {Acad::eIsWriteProtected, L"the file is write-protected"},
    {Acad::eNoDatabase, L"no drawing"},
    {Acad::eDegenerateGeometry, L"the picture cannot be drawn"},
    {Acad::eIllegalEntityType, L"an entity of the wrong kind"},
    {Acad::eVertexAfterFace, L"a mesh vertex after the mesh's faces"},
    {Acad::eInvalidFaceVertexIndex, L"a face names a vertex the mesh does not have"},
};

}  // namespace

// The result is a string literal in each case, so it is never null, stays valid after the call and
// must not be freed.
const wchar_t* acadErrorStatusText(Acad::ErrorStatus status) {
    // The cast to an unsigned type lets one comparison guard both ends: a negative value such as
    // -1 becomes a huge index and fails the test below, just as a value past the last name does.
    const auto index = static_cast<size_t>(status);
    return index < std::size(kNames) ? kNames[index] : L"eUnknownErrorStatus";
}

// A linear search through a few dozen entries, which is fine for building a message but makes this
// a poor choice inside a tight loop.
std::wstring hostErrorStatusMeaning(Acad::ErrorStatus status) {
    for (const Meaning& m : kMeanings)
        if (m.status == status) return m.text;
    // Empty stands for "no meaning kept", and covers codes outside the enum too.
    // hostErrorStatusWithMeaning relies on it to leave out the parentheses.
    return L"";
}

// Joins the two lookups. eKeyNotFound gives "eKeyNotFound (no entry of that name)"; eNoDocument
// has no entry in kMeanings and gives "eNoDocument"; a value outside the list gives
// "eUnknownErrorStatus".
std::wstring hostErrorStatusWithMeaning(Acad::ErrorStatus status) {
    const std::wstring meaning = hostErrorStatusMeaning(status);
    // The name arrives as a plain pointer and has to become a std::wstring before the first +,
    // since a pointer and a literal cannot be added.
    return meaning.empty() ? std::wstring(acadErrorStatusText(status)) : std::wstring(acadErrorStatusText(status)) + L" (" + meaning + L")";
}
