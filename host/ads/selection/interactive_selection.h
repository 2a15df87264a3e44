// The user's selection through the input queue, as at "Select objects:". Each entry
// answers the prompt:
//   a pick (PickAt, a point, a point typed as text)  the entity under the pick box; where
//       nothing is, the point is a window corner and the next point closes the window
//       (to the right: a window, to the left: a crossing window)
//   a pick by handle           that entity
//   W, C, WP, CP, F            window, crossing window, window polygon, crossing polygon
//                              and fence, their points asked for (Enter ends a polygon or
//                              a fence, U takes back its last point)
//   ALL, L (Last), P (Previous)
//   R (Remove), A (Add)        later picks take entities out of the selection, or add again
//   Enter                      ends the selection
//   Escape                     cancels (RTCAN)
// Keywords may be written in full ("Window", "Crossing", "Remove"...) and with leading
// "_" and ".". Entities the filter refuses are left out.
// The same prompt serves the built-in commands, whose answers come from their token run
// before the user: a SelectionAnswers source says where each answer comes from.
#pragma once

#include <string>
#include <vector>

#include "ads/input_queue.h"
#include "ads/selection/selection_filter.h"
#include "db/db_object_id.h"

class AcDbDatabase;

namespace selection {

struct InteractiveOptions {
    bool single = false;               // the first selection that finds something ends it
    bool everythingUnderPick = false;  // a pick takes every entity under the pick box
    std::wstring addPrompt = L"\nSelect objects: ";
    std::wstring removePrompt = L"\nRemove objects: ";
    bool leaveOutLockedLayers = false;  // entities on locked layers are counted, not selected
    // Text that is no option and selects nothing ends a selection that holds something,
    // when the source can give the text back for the next prompt.
    bool textEndsSelection = false;
};

// One answer to the prompt: as the user gives it, or entities named outright (entity
// names and selection sets of a command's run), or an answer the prompt cannot take.
struct SelectionAnswer {
    enum class Kind { Input, Entities, Invalid };
    Kind kind = Kind::Input;
    InputEntry entry;
    std::vector<AcDbObjectId> entities;
};

// Where the answers of a selection come from.
class SelectionAnswers {
public:
    virtual ~SelectionAnswers() = default;
    // The next answer to the prompt (the source shows the prompt as it needs).
    virtual SelectionAnswer next(const std::wstring& prompt) = 0;
    // A point in user coordinates for a window, polygon or fence: RTNORM, RTNONE (Enter),
    // RTCAN, or RTKWORD for "Undo" where offerUndo. With corner set, base is the first
    // corner of a rectangle; otherwise base (may be null) is a rubber-band base.
    virtual int point(const double* base, bool corner, const std::wstring& prompt, bool offerUndo,
                      double out[3]) = 0;
    // Takes back the last answer for the next prompt; false when the source cannot.
    virtual bool giveBack() { return false; }
    // The selection's reports ("2 found") and complaints.
    virtual void note(const std::wstring& text) = 0;
    virtual void complain(const std::wstring& text) = 0;
};

// The user's answers through the document's input queue.
class UserSelectionAnswers : public SelectionAnswers {
public:
    SelectionAnswer next(const std::wstring& prompt) override;
    int point(const double* base, bool corner, const std::wstring& prompt, bool offerUndo, double out[3]) override;
    void note(const std::wstring& text) override;
    void complain(const std::wstring& text) override;
};

// RTNORM with the entities selected (never empty), RTERROR when the user selected nothing,
// RTCAN on a cancel.
int selectInteractively(const InteractiveOptions& options, const SelectionFilter& filter,
                        std::vector<AcDbObjectId>& selected);

// The same over any source of answers, in the given database. lockedLeftOut (may be
// null) receives how many entities on locked layers were left out.
int selectWithAnswers(SelectionAnswers& answers, AcDbDatabase* db, const InteractiveOptions& options,
                      const SelectionFilter& filter, std::vector<AcDbObjectId>& selected,
                      int* lockedLeftOut = nullptr);

}  // namespace selection
