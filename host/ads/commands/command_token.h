// One token of a command run, as acedCommandS, acedCmdS, the LISP (command ...) function
// or a command string sends it: text, a number, a point, an entity name, a selection set,
// or an entity pick (an entity name with the point it was picked at, sent between list
// markers). The pause token "\\" asks the user (the input queue); "" is Enter.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <vector>

#include "ads/resbuf.h"

struct CommandToken {
    enum class Kind { Text, Real, Integer, Angle, Point, Ename, Pickset, EntityPick };
    Kind kind = Kind::Text;
    int rtype = RTSTR;  // the type as sent (RTSTR, RTREAL, RTSHORT, RTLONG, RTANG, RTPOINT, ...)
    std::wstring text;
    double number = 0.0;
    double point[3] = {0, 0, 0};
    int64_t name[2] = {0, 0};

    static CommandToken makeText(const std::wstring& text);
    static CommandToken makeReal(double value);
    static CommandToken makeInteger(long value);
    static CommandToken makePoint(double x, double y, double z, bool is3d = true);

    bool isText() const { return kind == Kind::Text; }
    bool isEnter() const { return kind == Kind::Text && text.empty(); }
    bool isPause() const { return kind == Kind::Text && text == L"\\"; }
    // How the token reads in a recorded run: "LINE" quoted, 2.5, (1 2 0), <Entity 2A>,
    // <Selection set 1>, (<Entity 2A> (1 2 0)).
    std::wstring recordText() const;
    // How the command line echoes it as an answer: LINE, 2.5, 1,2,0.
    std::wstring echoText() const;
};

// The tokens of (type, value) pairs ended by RTNONE or 0. Returns false for a type the
// run cannot carry (the tokens read so far are kept).
bool commandTokensFromArgs(int firstType, va_list args, std::vector<CommandToken>& tokens);
bool commandTokensFromResbufs(const resbuf* chain, std::vector<CommandToken>& tokens);

// A run of tokens as one line: the record texts separated by blanks.
std::wstring commandTokensText(const std::vector<CommandToken>& tokens);
