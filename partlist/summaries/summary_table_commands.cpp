// The summary commands.
#include "partlist/summaries/summary_table_commands.h"

#include <optional>

#include "ads/commands/command_processor.h"
#include "ads/resbuf.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/profile_settings.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/layout/layout_settings.h"
#include "partlist/layout/page_layout.h"
#include "partlist/model/row_entities.h"
#include "partlist/model/table_define.h"
#include "partlist/summaries/summary_files.h"
#include "partlist/summaries/summary_table_dialog.h"
#include "win/file_api.h"
#include "win/profile.h"

namespace {

// Runs the two summary commands; the second one turns a table chosen in the dialog into exploded
// geometry on pages. The dialog makes the row entities, and the page layout takes its settings
// from section TableLayout, so the dialog's choices are written there for one run. KeptPageLayout
// holds the former values meanwhile. The order is fixed: capture, overwrite, lay out, explode,
// restore.
constexpr const wchar_t* kSection = L"TableLayout";

// The keys of section TableLayout that the summary's layout overrides for the time of the
// page layout, as they stood before; a key that was absent is removed again.
class KeptPageLayout {
public:
    KeptPageLayout() {
        for (const wchar_t* key : kIntKeys) {
            int value = 0;
            // A result of 0 means the key was read; anything else is kept as nullopt, so that
            // Restore can tell an absent key from a stored 0.
            ints_.push_back(ReadProfileInt(File(), kSection, key, value) == 0 ? std::optional<int>(value) : std::nullopt);
        }
        double gap = 0;
        gap_ = ReadProfileDouble(File(), kSection, L"LayoutDist", gap) == 0 ? std::optional<double>(gap) : std::nullopt;
        ReadProfileString(File(), kSection, L"FileTitleMain_out", firstHeader_);
        ReadProfileString(File(), kSection, L"FileTitleOther_out", otherHeader_);
    }
    void Restore() const {
        // The vector was filled in the order of kIntKeys, so one index serves both.
        for (size_t i = 0; i < ints_.size(); ++i) {
            if (ints_[i]) WriteProfileInt(File(), kSection, kIntKeys[i], *ints_[i]);
            else Remove(kIntKeys[i]);
        }
        if (gap_) WriteProfileDouble(File(), kSection, L"LayoutDist", *gap_);
        else Remove(L"LayoutDist");
        WriteProfileString(File(), kSection, L"FileTitleMain_out", firstHeader_);
        WriteProfileString(File(), kSection, L"FileTitleOther_out", otherHeader_);
    }

private:
    static constexpr const wchar_t* kIntKeys[] = {L"Direction", L"Alignment", L"AddEmptyRow", L"FirstRow",
                                                  L"OtherRow", L"TitleMainIndex_out", L"TitleOtherIndex_out"};
    static CString File() { return TableLayoutSettingsFile(); }
    static void Remove(const wchar_t* key) {
        // A null value makes Windows delete the key instead of storing an empty one.
        WritePrivateProfileStringW(kSection, key, nullptr, File().GetString());
    }
    std::vector<std::optional<int>> ints_;
    std::optional<double> gap_;
    CString firstHeader_, otherHeader_;
};

void WriteSummaryLayout(const CDLGHuiZongBiao& dialog) {
    // In the dialog's radio members 0 means selected, so a chosen bottom-up is written as 1 and
    // top-down as 0.
    WriteLayoutInt(L"Direction", dialog.m_bottomUp == 0 ? 1 : 0);
    WriteLayoutInt(L"Alignment", dialog.m_horizontal == 0 ? 1 : 0);
    WriteLayoutInt(L"FirstRow", dialog.m_firstRows);
    WriteLayoutInt(L"OtherRow", dialog.m_otherRows);
    WriteLayoutInt(L"LayoutDist", dialog.m_gap);
    WriteLayoutString(L"FileTitleMain_out", dialog.m_firstHeader);
    WriteLayoutString(L"FileTitleOther_out", dialog.m_otherHeader);
    // The dialog made the empty rows already.
    WriteLayoutInt(L"AddEmptyRow", 0);
}

void Explode(const AcDbObjectIdArray& ids) {
    for (int i = 0; i < ids.length(); ++i) {
        ads_name name;
        if (acdbGetAdsName(name, ids[i]) == Acad::eOk) acedCommandS(RTSTR, L"_.explode", RTENAME, name, RTSTR, L"", RTNONE);
    }
}

}  // namespace

int ZRVVHHZB() {
    if (!PathFileExistsW(SummatorProgramPath().GetString())) return RTNORM;
    StartSummator(SummaryProjectFolder());
    return RTNORM;
}

int ZRVVHSCHZB() {
    // Declared before the dialog, so it outlives it.
    PartlistResourceScope resources;
    CDLGHuiZongBiao dialog(nullptr);
    dialog.m_folder = SummaryProjectFolder();
    // Cancelling leaves before the layout settings are captured or overwritten.
    if (dialog.DoModal() != IDOK) return RTNONE;
    const AcDbObjectIdArray rows = dialog.m_createdRows;
    SetRowsVisible(rows, false);
    // Must stand before WriteSummaryLayout, or the dialog's own values would be captured as the
    // former ones.
    const KeptPageLayout kept;
    WriteSummaryLayout(dialog);
    AcDbObjectIdArray added;
    LayoutRowsOnPagesInteractive(kStandardName, rows, added);
    // The source rows were hidden only while the pages were placed; they are shown again before
    // being exploded along with the added entities.
    SetRowsVisible(rows, true);
    Explode(rows);
    Explode(added);
    // The class has no destructor that restores, so a new early return after WriteSummaryLayout
    // must call this too.
    kept.Restore();
    return RTNORM;
}
