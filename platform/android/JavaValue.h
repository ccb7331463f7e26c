#pragma once
// A value that crosses the Java bridge: nothing (void or null), a boolean, an integer (any Java
// integral type), a floating-point number, a string, an object of a fake Java class, or an array
// of integers (a Java long[]).
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Android {

class JavaObject;

using JavaLongArray = std::vector<int64_t>;
using JavaValue = std::variant<std::monostate, bool, int64_t, double, std::string, std::shared_ptr<JavaObject>, JavaLongArray>;

// A Java exception raised through the bridge; what() is "<java class>: <message>"
// ("java.lang.ClassNotFoundException: com/example/Missing").
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Android
