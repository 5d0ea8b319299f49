#include "shared/android/JavaMethods.h"

#include "velk/Exception.h"

namespace Zorv::Java {

engine::JavaFunction require(const JavaMethod& method, const char* message, std::source_location where)
{
    engine::JavaFunction function = engine::findStaticJavaMethod(method);
    if (!function)
        throw velk::Exception(message, 0, where);
    return function;
}

} // namespace Zorv::Java
