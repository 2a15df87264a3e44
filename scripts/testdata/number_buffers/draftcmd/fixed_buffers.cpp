// Two reals printed into fixed buffers and one format that is not a literal: the number
// buffer check names all three; the bounded conversions do not count.
#include <cwchar>

void Texts(double value, const wchar_t* format, int count) {
    wchar_t text[64];
    std::swprintf(text, 64, L"%f", value);
    std::swprintf(text, 64, L"(%d %.2f)", count, value);
    std::swprintf(text, 64, format, value);
    std::swprintf(text, 64, L"%d %g %.12g %ls", count, value, value, L"%f");
}
