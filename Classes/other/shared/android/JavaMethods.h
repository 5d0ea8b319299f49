/// Every static method that the native core expects of the Java side.
#pragma once

#include "engine/JavaCall.h"

#include <array>
#include <source_location>

#define JAVA_STRING "Ljava/lang/String;"

namespace velk {

/// The signatures of ShowAlert, by the number of buttons.
inline constexpr std::array methodCode{
    "(" JAVA_STRING JAVA_STRING ")V",
    "(" JAVA_STRING JAVA_STRING JAVA_STRING ")V",
    "(" JAVA_STRING JAVA_STRING JAVA_STRING JAVA_STRING ")V",
    "(" JAVA_STRING JAVA_STRING JAVA_STRING JAVA_STRING JAVA_STRING ")V",
    "(" JAVA_STRING JAVA_STRING JAVA_STRING JAVA_STRING JAVA_STRING JAVA_STRING ")V",
};

} // namespace velk

namespace Zorv::Java {

using engine::JavaMethod;

inline constexpr JavaMethod kGetDeviceID{"com/zorvlib/ZorvBundle", "GetDeviceID", "()" JAVA_STRING};
inline constexpr JavaMethod kGetIMEI{"com/zorvlib/ZorvBundle", "GetIMEI", "()" JAVA_STRING};
inline constexpr JavaMethod kCopyPasteBoard{"com/zorvlib/ZorvBundle", "CopyPasteBoard", "(" JAVA_STRING ")V"};
inline constexpr JavaMethod kTakePhoto{"com/zorvlib/ZorvImage", "TakePhoto", "(II)V"};
inline constexpr JavaMethod kSelectImage{"com/zorvlib/ZorvImage", "SelectImage", "(II)V"};
inline constexpr JavaMethod kLocate{"com/zorvlib/ZorvLocation", "Locate", "()Z"};
inline constexpr JavaMethod kExitGame{"com/zorvlib/MainStatic", "ExitGame", "()V"};
inline constexpr JavaMethod kSendMailOutAppTo{"com/zorvlib/Net", "SendMailOutAppTo",
                                              "(" JAVA_STRING JAVA_STRING JAVA_STRING ")Z"};
inline constexpr JavaMethod kOpenLinkInBrowser{"com/zorvlib/Net", "OpenLinkInBrowser", "(" JAVA_STRING ")V"};
inline constexpr JavaMethod kOpenLinkInApp{"com/zorvlib/Net", "OpenLinkInApp", "(" JAVA_STRING JAVA_STRING ")V"};
inline constexpr JavaMethod kPostData{"com/zorvlib/Net", "PostData", "(" JAVA_STRING JAVA_STRING ")" JAVA_STRING};
inline constexpr JavaMethod kGetDataOfURL{"com/zorvlib/Net", "GetDataOfURL", "(" JAVA_STRING ")[B"};
inline constexpr JavaMethod kInputString{"com/zorvlib/TextInput", "InputString",
                                         "(" JAVA_STRING JAVA_STRING JAVA_STRING JAVA_STRING "I)V"};
inline constexpr JavaMethod kSdkCall{"com/zorv/data/NxInterface", "Call", "(" JAVA_STRING JAVA_STRING ")V"};

constexpr JavaMethod showAlert(size_t buttonCount)
{
    return {"com/zorvlib/VelkAlert", "ShowAlert", velk::methodCode.at(buttonCount)};
}

/// The last argument of InputString.
enum InputMode { kPlainInput = 0, kSecretInput = 1 };

/// The method, or a velk::Exception with that message when the Java side lacks it.
engine::JavaFunction require(const JavaMethod& method, const char* message = "Nil",
                             std::source_location where = std::source_location::current());

} // namespace Zorv::Java

#undef JAVA_STRING
