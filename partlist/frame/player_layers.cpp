// Reading layer definitions from player.dat and making the layer.
#include "partlist/frame/player_layers.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "ads/commands/command_processor.h"
#include "draftlib/number_text.h"
#include "draftlib/string_split.h"
#include "draftlib/sysvar_access.h"
#include "draftlib/text_file_lines.h"
#include "partlist/frame/partlist_folders.h"
#include "win/case_fold.h"
#include "win/file_system.h"

namespace {

// The limit itself is allowed: 254 stays 254, while 256 becomes 0.
constexpr int kHighestLayerColour = 254;

// What the scopes alive keep: the lines of each definition file read, and the layers
// made (by file and key).
struct KeptLayers {
    // Number of PlayerLayerScope objects alive. The members below are filled and read only while
    // it is above 0.
    int scopes = 0;
    // Keyed by the path as given. A missing file leaves no entry, so the next call looks for it
    // again.
    std::map<std::wstring, CStringArray> lines;
    std::map<std::pair<std::wstring, std::wstring>, CString> made;
    CString playerFile;  // the support folder's definition file, once asked for
};

KeptLayers& Kept() {
    // One instance serves the whole process, so nested scopes and both Create functions share the
    // same entries.
    static KeptLayers kept;
    return kept;
}

// The line's first field as SplitAtSpaces gives it: after any leading spaces, up to the
// next space.
std::wstring_view FirstField(const CString& line) {
    // The result points into the line's own buffer and holds only while that line lives unchanged.
    const std::wstring_view text(line.GetString(), static_cast<size_t>(line.GetLength()));
    const size_t start = text.find_first_not_of(L' ');
    if (start == std::wstring_view::npos) return {};
    const size_t end = text.find(L' ', start);
    return text.substr(start, end == std::wstring_view::npos ? std::wstring_view::npos : end - start);
}

}  // namespace

PlayerLayerScope::PlayerLayerScope() { ++Kept().scopes; }

PlayerLayerScope::~PlayerLayerScope() {
    // With nested scopes only the last one to end clears; an inner scope leaves the outer one's
    // entries in place.
    if (--Kept().scopes == 0) {
        Kept().lines.clear();
        Kept().made.clear();
        Kept().playerFile.Empty();
    }
}

bool FindPlayerLayer(const CStringArray& lines, const CString& key, PlayerLayer& layer) {
    const std::wstring_view wanted(key.GetString(), static_cast<size_t>(key.GetLength()));
    for (int i = 0; i < lines.GetSize(); ++i) {
        // Only a line whose first field is the key is split into its fields.
        if (!winEqualNoCase(FirstField(lines[i]), wanted)) continue;
        CStringArray fields;
        SplitAtSpaces(lines[i], fields);
        // A line with the key alone does not end the search, since a later line of the same key
        // may have a name.
        if (fields.GetSize() < 2) continue;
        // Resets what the caller passed in, so that fields missing from this line get the defaults
        // and not values of an earlier search.
        layer = PlayerLayer();
        layer.name = fields[1];
        double colour = 0;
        if (fields.GetSize() > 2 && TextToDouble(fields[2], colour)) {
            // The fraction is cut off before the limit is tested: 4.9 gives 4, and 254.9 gives 254
            // and passes.
            layer.colour = static_cast<int>(colour);
            if (layer.colour > kHighestLayerColour) layer.colour = 0;
        }
        if (fields.GetSize() > 3) layer.linetype = fields[3];
        return true;
    }
    return false;
}

CString PlayerLayerName(const CString& key) {
    const CString file = GetSupportFolderPart() + L"\\player.dat";
    CStringArray lines;
    if (!winIsFile(file.GetString())) return CString();
    ReadTextFileLines(file, lines);
    PlayerLayer layer;
    return FindPlayerLayer(lines, key, layer) ? layer.name : CString();
}

void CreateLayerFromPlayerDat(CString key) {
    KeptLayers& kept = Kept();
    if (kept.scopes == 0) return CreateLayerFromFile(GetSupportFolderPart() + L"\\player.dat", key);
    // The support folder is asked for once per outermost scope, and its path is then also the key
    // into the kept lines.
    if (kept.playerFile.IsEmpty()) kept.playerFile = GetSupportFolderPart() + L"\\player.dat";
    CreateLayerFromFile(kept.playerFile, key);
}

void CreateLayerFromFile(const CString& file, const CString& key) {
    KeptLayers& kept = Kept();
    // Unlike the search in the file, this pair is compared with regard to case: "red" and "RED"
    // are kept as two entries, and each runs the layer command once.
    const std::pair<std::wstring, std::wstring> which(file.GetString(), key.GetString());
    if (kept.scopes > 0) {
        const auto made = kept.made.find(which);
        if (made != kept.made.end()) {
            SetSysVarString(L"CLAYER", made->second);
            return;
        }
    }
    CStringArray read;
    // The end iterator means that no scope is alive or the file has not been read yet. Inserting
    // into a std::map leaves that iterator valid, so the test after the reading still chooses the
    // local lines.
    const auto known = kept.scopes > 0 ? kept.lines.find(which.first) : kept.lines.end();
    if (known == kept.lines.end()) {
        if (!winIsFile(file.GetString())) return;
        ReadTextFileLines(file, read);
        if (kept.scopes > 0) kept.lines[which.first].Copy(read);
    }
    PlayerLayer layer;
    if (!FindPlayerLayer(known == kept.lines.end() ? read : known->second, key, layer)) return;
    // The M option makes the layer, or takes the existing one of that name, and makes it current;
    // colour and linetype follow.
    acedCommandS(RTSTR, L"_layer", RTSTR, L"M", RTSTR, layer.name.GetString(), RTSTR, L"C", RTSHORT,
                 static_cast<short>(layer.colour), RTSTR, L"", RTSTR, L"L", RTSTR, layer.linetype.GetString(),
                 RTSTR, L"", RTSTR, L"", RTNONE);
    if (kept.scopes > 0) kept.made[which] = layer.name;
}
