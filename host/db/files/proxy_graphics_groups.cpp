// Proxy graphics and entity data as DXF groups (see proxy_graphics_groups.h).
#include "db/files/proxy_graphics_groups.h"

#include <algorithm>

namespace {
const char kProxySubclass[] = "100\nAcDbProxyEntity\n";
}

void hostInsertProxyGraphicsGroups(std::vector<DxfGroup>& groups, size_t at, const std::string& bytes) {
    if (bytes.empty()) return;
    std::vector<DxfGroup> added;
    DxfGroup count;
    count.code = 160;
    count.kind = ResbufValueKind::Int64;
    count.integer = static_cast<int64_t>(bytes.size());
    added.push_back(count);
    for (size_t i = 0; i < bytes.size(); i += 127) {
        DxfGroup chunk;
        chunk.code = 310;
        chunk.kind = ResbufValueKind::Binary;
        const size_t n = std::min<size_t>(127, bytes.size() - i);
        chunk.bytes.assign(bytes.begin() + static_cast<long>(i), bytes.begin() + static_cast<long>(i + n));
        added.push_back(std::move(chunk));
    }
    groups.insert(groups.begin() + static_cast<long>(std::min(at, groups.size())), added.begin(), added.end());
}

std::string hostProxyBytesOfGroups(const std::vector<DxfGroup>& groups, size_t from, size_t to, bool entityData) {
    const short oldCode = entityData ? 93 : 92, newCode = entityData ? 161 : 160;
    to = std::min(to, groups.size());
    for (size_t i = from; i < to; ++i) {
        if (groups[i].code != oldCode && groups[i].code != newCode) continue;
        std::string bytes;
        for (size_t k = i + 1; k < to && groups[k].code == 310; ++k) bytes.append(groups[k].bytes.begin(), groups[k].bytes.end());
        if (!bytes.empty()) return bytes;
    }
    return {};
}

std::pair<size_t, size_t> hostSubclassRange(const std::vector<DxfGroup>& groups, const wchar_t* name) {
    for (size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].code != 100 || groups[i].text != name) continue;
        size_t end = i + 1;
        while (end < groups.size() && groups[end].code != 100) ++end;
        return {i + 1, end};
    }
    return {groups.size(), groups.size()};
}

bool hostIsProxyRecordText(const std::string& groupsText) { return groupsText.find(kProxySubclass) != std::string::npos; }

std::string hostWithProxyClassId(const std::string& groupsText, int id) {
    const size_t subclass = groupsText.find(kProxySubclass);
    if (subclass == std::string::npos) return groupsText;
    const size_t code = groupsText.find("\n 91\n", subclass + sizeof kProxySubclass - 2);
    if (code == std::string::npos) return groupsText;
    const size_t value = code + 5;
    const size_t end = groupsText.find('\n', value);
    if (end == std::string::npos) return groupsText;
    return groupsText.substr(0, value) + std::to_string(id) + groupsText.substr(end);
}
