// The answers of a command's "Select objects:" prompt: the tokens of its run while they
// last (entity names, selection sets, points, texts), then the user, whose answer also
// serves a pause token. The prompt itself, with its options, is the platform's one.
#pragma once

#include <string>

#include "ads/selection/interactive_selection.h"

class CommandContext;

class CommandSelectionAnswers : public selection::SelectionAnswers {
public:
    explicit CommandSelectionAnswers(CommandContext& ctx) : m_ctx(ctx) {}

    selection::SelectionAnswer next(const std::wstring& prompt) override;
    int point(const double* base, bool corner, const std::wstring& prompt, bool offerUndo, double out[3]) override;
    bool giveBack() override;
    void note(const std::wstring& text) override;
    void complain(const std::wstring& text) override;

private:
    CommandContext& m_ctx;
    selection::UserSelectionAnswers m_user;
    bool m_fromUser = false;  // the last answer came from the user
};
