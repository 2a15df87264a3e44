// The refusal messages of the prompts, English and Chinese, as a table.
#include "ads/prompt_messages.h"

namespace {

struct MessageTexts {
    PromptMessage message;
    const wchar_t* english;
    const wchar_t* chinese;
};

const MessageTexts kMessages[] = {
    {PromptMessage::InvalidPoint, L"Invalid point.", L"点无效。"},
    {PromptMessage::PointOrKeyword, L"Point or option keyword required.", L"需要点或选项关键字。"},
    {PromptMessage::Distance, L"Requires numeric distance or two points.", L"需要数值距离或两个点。"},
    {PromptMessage::DistanceOrKeyword, L"Requires numeric distance, two points, or option keyword.",
     L"需要数值距离、两个点或选项关键字。"},
    {PromptMessage::Angle, L"Requires valid numeric angle or second point.", L"需要有效的数值角度或第二点。"},
    {PromptMessage::AngleOrKeyword, L"Requires valid numeric angle, second point, or option keyword.",
     L"需要有效的数值角度、第二点或选项关键字。"},
    {PromptMessage::Number, L"Requires numeric value.", L"需要数值。"},
    {PromptMessage::NumberOrKeyword, L"Requires numeric value or option keyword.", L"需要数值或选项关键字。"},
    {PromptMessage::Integer, L"Requires an integer value.", L"需要整数值。"},
    {PromptMessage::IntegerOrKeyword, L"Requires an integer value or option keyword.", L"需要整数值或选项关键字。"},
    {PromptMessage::IntegerRange, L"Requires an integer between -32768 and 32767.",
     L"需要介于 -32768 和 32767 之间的整数。"},
    {PromptMessage::InvalidKeyword, L"Invalid option keyword.", L"选项关键字无效。"},
    {PromptMessage::Nonzero, L"Value must be nonzero.", L"值必须非零。"},
    {PromptMessage::Positive, L"Value must be positive.", L"值必须为正。"},
    {PromptMessage::OutsideLimits, L"**Outside limits", L"**超出图形界限"},
};

bool isChineseCharacter(wchar_t ch) {
    return (ch >= 0x2E80 && ch <= 0x9FFF) || (ch >= 0xF900 && ch <= 0xFAFF) || (ch >= 0xFF00 && ch <= 0xFFEF);
}

}  // namespace

bool isChinesePrompt(const std::wstring& prompt) {
    for (wchar_t ch : prompt) {
        if (isChineseCharacter(ch)) return true;
    }
    return false;
}

std::wstring promptMessage(PromptMessage message, const std::wstring& prompt) {
    for (const MessageTexts& texts : kMessages) {
        if (texts.message == message) return isChinesePrompt(prompt) ? texts.chinese : texts.english;
    }
    return L"";
}
