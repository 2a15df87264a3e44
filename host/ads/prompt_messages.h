// The messages the prompt functions print when they refuse an answer and ask again, in
// the language of the prompt they answer: a prompt that holds Chinese characters (the
// modules' prompts) gets the messages of the host's Chinese edition, any other prompt
// (the built-in commands') the English ones.
#pragma once

#include <string>

#include "base/platform_types.h"

enum class PromptMessage {
    InvalidPoint,        // a point prompt without keywords
    PointOrKeyword,      // a point prompt with keywords
    Distance,
    DistanceOrKeyword,
    Angle,
    AngleOrKeyword,
    Number,
    NumberOrKeyword,
    Integer,
    IntegerOrKeyword,
    IntegerRange,        // an integer outside -32768..32767
    InvalidKeyword,
    Nonzero,             // acedInitGet 2
    Positive,            // acedInitGet 4
    OutsideLimits,       // LIMCHECK
};

// True when the prompt holds a Chinese character (CJK ideographs, CJK punctuation or
// full-width forms).
HOST_API bool isChinesePrompt(const std::wstring& prompt);
HOST_API std::wstring promptMessage(PromptMessage message, const std::wstring& prompt);
