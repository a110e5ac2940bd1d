// Errors raised by the score manager, the hi-score list and the game files.
#pragma once

#include <stdexcept>
#include <string>

namespace zx::scores {

// The program's general error: its message is what the user sees.
class EScoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file could not be created, opened, read or written; the message carries
// the file's name and the system's reason.
class EFileError : public EScoreError {
public:
    EFileError(const std::string& message, int errorCode)
        : EScoreError(message)
        , FErrorCode(errorCode)
    {
    }
    int ErrorCode() const { return FErrorCode; }

private:
    int FErrorCode;
};

} // namespace zx::scores
