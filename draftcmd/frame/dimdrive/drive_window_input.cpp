#include "draftcmd/frame/dimdrive/drive_window_input.h"

#include "ads/prompts.h"
#include "draftlib/sysvar_access.h"
#include "win/case_fold.h"

DrivePointAnswer AskDrivePoint(DriveSnapState& snap, const wchar_t* prompt, const wchar_t* extraKeywords,
                               const ads_point base, bool corner, ads_point result, std::wstring& keyword) {
    const std::wstring keywords = std::wstring(L"K k G g") + (extraKeywords && *extraKeywords ? L" " : L"") +
                                  (extraKeywords ? extraKeywords : L"");
    for (;;) {
        acedInitGet(0, keywords.c_str());
        const int rc = corner ? acedGetCorner(base, prompt, result) : acedGetPoint(base, prompt, result);
        if (rc == RTNORM) return DrivePointAnswer::Point;
        if (rc == RTNONE) return DrivePointAnswer::Enter;
        if (rc != RTKWORD) return DrivePointAnswer::Other;
        wchar_t text[64] = {};
        acedGetInput(text, 64);
        GetSysVarInt(L"OSMODE", snap.working);
        if (winEqualNoCase(text, L"K")) {
            SetSysVarInt(L"OSMODE", snap.osmodeAtStart);
        } else if (winEqualNoCase(text, L"G")) {
            SetSysVarInt(L"OSMODE", 0);
        } else {
            keyword = text;
            return DrivePointAnswer::Keyword;
        }
    }
}
