// Reading layer definitions from player.dat and making the layer.
#include "partlist/frame/player_layers.h"

#include "ads/commands/command_processor.h"
#include "draftlib/number_text.h"
#include "draftlib/string_split.h"
#include "draftlib/text_file_lines.h"
#include "partlist/frame/partlist_folders.h"
#include "win/file_system.h"

namespace {

constexpr int kHighestLayerColour = 254;

}  // namespace

bool FindPlayerLayer(const CStringArray& lines, const CString& key, PlayerLayer& layer) {
    for (int i = 0; i < lines.GetSize(); ++i) {
        CStringArray fields;
        SplitAtSpaces(lines[i], fields);
        if (fields.GetSize() < 2 || fields[0].CompareNoCase(key) != 0) continue;
        layer = PlayerLayer();
        layer.name = fields[1];
        double colour = 0;
        if (fields.GetSize() > 2 && TextToDouble(fields[2], colour)) {
            layer.colour = static_cast<int>(colour);
            if (layer.colour > kHighestLayerColour) layer.colour = 0;
        }
        if (fields.GetSize() > 3) layer.linetype = fields[3];
        return true;
    }
    return false;
}

void CreateLayerFromPlayerDat(CString key) { CreateLayerFromFile(GetSupportFolderPart() + L"\\player.dat", key); }

void CreateLayerFromFile(const CString& file, const CString& key) {
    if (!winIsFile(file.GetString())) return;
    CStringArray lines;
    ReadTextFileLines(file, lines);
    PlayerLayer layer;
    if (!FindPlayerLayer(lines, key, layer)) return;
    acedCommandS(RTSTR, L"_layer", RTSTR, L"M", RTSTR, layer.name.GetString(), RTSTR, L"C", RTSHORT,
                 static_cast<short>(layer.colour), RTSTR, L"", RTSTR, L"L", RTSTR, layer.linetype.GetString(),
                 RTSTR, L"", RTSTR, L"", RTNONE);
}
