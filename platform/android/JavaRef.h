#pragma once
// JavaRef: a caller's reference to a fake Java class or object, released explicitly (Release) or
// when it goes away. Calls through a released or empty reference raise a JavaException, as do
// unknown classes, methods and fields. Move-only.
#include "platform/android/JavaClass.h"
#include "platform/android/JavaValue.h"

#include <initializer_list>
#include <memory>
#include <string_view>

namespace Android {

class JavaRef {
public:
    JavaRef() = default;
    // Raises java.lang.ClassNotFoundException when no class of that name is registered.
    static JavaRef ForClass(std::string_view name);
    // A reference to an object value (a call's answer); raises a JavaException when the value is
    // not an object (null included).
    static JavaRef ForObject(const JavaValue& value);

    ~JavaRef() { Release(); }
    JavaRef(JavaRef&& other) noexcept;
    JavaRef& operator=(JavaRef&& other) noexcept;
    JavaRef(const JavaRef&) = delete;
    JavaRef& operator=(const JavaRef&) = delete;

    // ---- Class references ---------------------------------------------------------------------
    JavaValue CallStatic(std::string_view method, std::initializer_list<JavaValue> arguments = {}) const;
    JavaValue GetStatic(std::string_view field) const;
    // A new instance of the class, as an object reference.
    JavaRef New(std::initializer_list<JavaValue> arguments = {}) const;

    // ---- Object references --------------------------------------------------------------------
    JavaValue Call(std::string_view method, std::initializer_list<JavaValue> arguments = {}) const;
    JavaValue Get(std::string_view field) const;
    // The object as a value to pass as an argument (none for a class reference).
    JavaValue value() const;

    void Release();
    bool IsReleased() const { return !_class && !_object; }

private:
    JavaRef(std::shared_ptr<JavaClass> javaClass, std::shared_ptr<JavaObject> object);
    const JavaClass& RequireClass() const;
    JavaObject& RequireObject() const;

    std::shared_ptr<JavaClass> _class;
    std::shared_ptr<JavaObject> _object;
};

// The string a call answered; raises a JavaException when it answered something else.
std::string JavaString(const JavaValue& value);

} // namespace Android
