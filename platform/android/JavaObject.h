#pragma once
// JavaObject: an instance of a fake Java class. A fake class answers the methods and fields that
// the system calls on it; anything else raises the Java error that a real bridge would.
#include "platform/android/JavaValue.h"

#include <span>
#include <string>
#include <string_view>

namespace Android {

class JavaObject {
public:
    explicit JavaObject(std::string className)
        : _className(std::move(className))
    {
    }
    virtual ~JavaObject() = default;

    // The class's name in slash form ("java/util/Locale").
    const std::string& className() const { return _className; }

    // Raises java.lang.NoSuchMethodError unless the class answers the method.
    virtual JavaValue Call(std::string_view method, std::span<const JavaValue> arguments);
    // Raises java.lang.NoSuchFieldError unless the class has the field.
    virtual JavaValue Get(std::string_view field);

private:
    std::string _className;
};

} // namespace Android
