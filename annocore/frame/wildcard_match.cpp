// MatchWildcard over a table of flags: one row per name prefix, one column per pattern
// prefix.
#include "annocore/frame/wildcard_match.h"

#include <vector>

bool MatchWildcard(const CString& name, const CString& pattern) {
    const int n = name.GetLength(), m = pattern.GetLength();
    std::vector<std::vector<char>> match(static_cast<size_t>(n) + 1, std::vector<char>(static_cast<size_t>(m) + 1, 0));
    match[0][0] = 1;
    for (int k = 1; k <= m && pattern[k - 1] == L'*'; ++k) match[0][static_cast<size_t>(k)] = 1;
    for (int j = 1; j <= n; ++j) {
        for (int k = 1; k <= m; ++k) {
            const wchar_t p = pattern[k - 1];
            char& cell = match[static_cast<size_t>(j)][static_cast<size_t>(k)];
            if (p == L'*') cell = match[static_cast<size_t>(j) - 1][static_cast<size_t>(k)] || match[static_cast<size_t>(j)][static_cast<size_t>(k) - 1];
            else if (p == L'?' || p == name[j - 1]) cell = match[static_cast<size_t>(j) - 1][static_cast<size_t>(k) - 1];
        }
    }
    return match[static_cast<size_t>(n)][static_cast<size_t>(m)] != 0;
}
