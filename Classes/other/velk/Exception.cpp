/*
 * Fills in the exception and logs its message, file and line before the throw itself takes place.
 */
#include "velk/Exception.h"

#include "velk/Log.h"

namespace velk {

Exception::Exception(std::string message, int code, std::source_location where)
    : mFile(where.file_name()), mLine(static_cast<int>(where.line())), mMessage(std::move(message)), mCode(code)
{
    // The message parameter has been moved from by now, so the text comes from the member.
    Log::Error(kErrorTag, "throw %s %d %s", mFile, mLine, mMessage.c_str());
}

} // namespace velk
