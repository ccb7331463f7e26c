#pragma once
// A value that crosses the Java bridge: nothing (void or null), a boolean, an integer (any Java
// integral type), a floating-point number, a string, or an object of a fake Java class.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

namespace Android {

class JavaObject;

using JavaValue = std::variant<std::monostate, bool, int64_t, double, std::string, std::shared_ptr<JavaObject>>;

// A Java exception raised through the bridge; what() is "<java class>: <message>"
// ("java.lang.ClassNotFoundException: com/example/Missing").
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Android
