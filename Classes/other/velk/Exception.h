#pragma once

#include <exception>
#include <source_location>
#include <string>

namespace velk {

/// The one exception type. It logs itself when it is made, so every raise leaves a line whether or not it is caught.
class Exception : public std::exception {
public:
    explicit Exception(std::string message, int code = 0, std::source_location where = std::source_location::current());

    const char* what() const noexcept override { return mMessage.c_str(); }
    const char* file() const { return mFile; }
    int line() const { return mLine; }
    int code() const { return mCode; }

private:
    const char* mFile;
    int mLine;
    std::string mMessage;
    int mCode;
};

} // namespace velk
