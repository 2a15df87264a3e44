// Copies along a direction.
#include "draftcmd/tools/copy_along.h"

#include <cmath>
#include <cwchar>
#include <optional>

#include "ads/commands/command_processor.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::optional<double> AskReal(const ACHAR* prompt) {
    double value = 0;
    if (acedGetReal(prompt, &value) != RTNORM) return std::nullopt;
    return value;
}

std::optional<int> AskInt(const ACHAR* prompt) {
    int value = 0;
    if (acedGetInt(prompt, &value) != RTNORM) return std::nullopt;
    return value;
}

std::optional<double> AskLength() {
    double value = 0;
    if (acedGetDist(nullptr, L"\n输入总长:", &value) != RTNORM) return std::nullopt;
    return value;
}

std::optional<CopyAlongMode> AskMode() {
    acedInitGet(0, L"A S D");
    ACHAR word[32] = L"";
    if (acedGetKword(L"\n复制方式[间距+数量(A)/数量+总长(S)/间距+总长(D)]:", word, 32) != RTNORM) return std::nullopt;
    if (!std::wcscmp(word, L"A")) return CopyAlongMode::SpacingAndCount;
    if (!std::wcscmp(word, L"S")) return CopyAlongMode::CountAndLength;
    if (!std::wcscmp(word, L"D")) return CopyAlongMode::SpacingAndLength;
    return std::nullopt;
}

// The copies' distances from the answers of the mode; nothing when one is not given.
std::optional<std::vector<double>> AskDistances(CopyAlongMode mode) {
    std::optional<double> spacing, length;
    std::optional<int> count;
    switch (mode) {
    case CopyAlongMode::SpacingAndCount:
        if (!(spacing = AskReal(L"输入复制间距")) || !(count = AskInt(L"输入增加个数"))) return std::nullopt;
        return CopyAlongDistances(mode, *spacing, *count, 0);
    case CopyAlongMode::CountAndLength:
        if (!(count = AskInt(L"输入等分数量")) || !(length = AskLength())) return std::nullopt;
        return CopyAlongDistances(mode, 0, *count, *length);
    case CopyAlongMode::SpacingAndLength:
        if (!(spacing = AskReal(L"输入间距")) || !(length = AskLength())) return std::nullopt;
        return CopyAlongDistances(mode, *spacing, 0, *length);
    }
    return std::nullopt;
}

}  // namespace

std::vector<double> CopyAlongDistances(CopyAlongMode mode, double spacing, int count, double length) {
    std::vector<double> distances;
    switch (mode) {
    case CopyAlongMode::SpacingAndCount:
        if (spacing <= 0) break;
        for (int k = 1; k <= count; ++k) distances.push_back(k * spacing);
        break;
    case CopyAlongMode::CountAndLength:
        if (count <= 0) break;
        for (int k = 1; k < count; ++k) distances.push_back(k * length / count);
        break;
    case CopyAlongMode::SpacingAndLength:
        if (spacing <= 0) break;
        for (int k = 1, n = static_cast<int>(std::floor(length / spacing + 1e-9)); k <= n; ++k)
            distances.push_back(k * spacing);
        break;
    }
    return distances;
}

int CAV() {
    const std::optional<CopyAlongMode> mode = AskMode();
    if (!mode) return RTNORM;
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return RTNORM;
    const std::optional<double> degrees = AskReal(L"输入复制角度");
    const std::optional<std::vector<double>> distances = degrees ? AskDistances(*mode) : std::nullopt;
    if (distances) {
        const double angle = *degrees * kPi / 180;
        const ads_point origin = {0, 0, 0};
        for (double d : *distances) {
            const ads_point target = {d * std::cos(angle), d * std::sin(angle), 0};
            acedCommandS(RTSTR, L"_COPY", RTPICKS, set, RTSTR, L"", RTSTR, L"non", RT3DPOINT, origin, RTSTR, L"non",
                         RT3DPOINT, target, RTNONE);
        }
    }
    acedSSFree(set);
    return RTNORM;
}
