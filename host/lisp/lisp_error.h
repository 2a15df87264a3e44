// The error that aborts the current top-level LISP form. Its message is what the
// transcript shows after "; error: ".
#pragma once

#include <stdexcept>
#include <string>

class LispError : public std::runtime_error {
public:
    // status is what the C interface reports for it (RTERROR, or RTCAN for a cancel).
    explicit LispError(std::wstring message, int status = -5001)
        : std::runtime_error("LISP error"), m_message(std::move(message)), m_status(status) {}
    const std::wstring& message() const { return m_message; }
    int status() const { return m_status; }

private:
    std::wstring m_message;
    int m_status;
};
