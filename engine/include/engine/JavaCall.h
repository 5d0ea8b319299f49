/// Calls of static Java methods, whether a real virtual machine or a host written in C++ answers them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct JavaMethod {
    const char* classPath;
    const char* name;
    const char* signature;
};

/// An argument or a result: void or null, boolean, int, String (as UTF-8) or byte[].
using JavaValue = std::variant<std::monostate, bool, int, std::string, std::vector<char>>;
using JavaArguments = std::vector<JavaValue>;

/// A method that was found. It runs on the caller's thread, which must be the one that looked it up.
using JavaFunction = std::function<JavaValue(const JavaArguments&)>;

/// The value as a T; null counts as false, 0 or empty.
template <class T>
T javaCast(JavaValue value)
{
    T* held = std::get_if<T>(&value);
    return held ? std::move(*held) : T{};
}

/// Whatever stands on the other side of the calls. It is asked from any thread.
class JavaSide {
public:
    virtual ~JavaSide() = default;

    /// Empty when there is no such method.
    virtual JavaFunction find(const JavaMethod& method) = 0;
};

/// A Java side whose methods are C++ functions.
class JavaMethodTable : public JavaSide {
public:
    /// An empty function removes the method.
    void define(const JavaMethod& method, JavaFunction function);
    JavaFunction find(const JavaMethod& method) override;

private:
    std::mutex mMutex;
    std::map<std::string, JavaFunction> mFunctions;
};

/// Set by the host before the launch. Without a Java side no method is found.
void setJavaSide(std::shared_ptr<JavaSide> side);
JavaFunction findStaticJavaMethod(const JavaMethod& method);

/// Text as a Java string holds it, and back. Whatever is ill-formed becomes U+FFFD.
std::u16string toJavaChars(std::string_view utf8);
std::string fromJavaChars(std::u16string_view utf16);

} // namespace engine
