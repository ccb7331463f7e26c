#pragma once
// JavaClass: a fake Java class, written in C++ from what the system calls on it, and registered
// by name with the JavaBridge. Its static methods and fields and its constructor are virtual; a
// fake answers what it knows and raises the Java error of a real bridge for anything else.
#include "platform/android/JavaObject.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Android {

class JavaClass {
public:
    explicit JavaClass(std::string name)
        : _name(std::move(name))
    {
    }
    virtual ~JavaClass() = default;

    // Slash form ("java/util/Locale").
    const std::string& name() const { return _name; }

    virtual JavaValue CallStatic(std::string_view method, std::span<const JavaValue> arguments);
    virtual JavaValue GetStatic(std::string_view field);
    // Raises java.lang.NoSuchMethodError ("<init>") unless the class can be constructed.
    virtual std::shared_ptr<JavaObject> New(std::span<const JavaValue> arguments);

private:
    std::string _name;
};

} // namespace Android
