/*
 * Supplies the fallbacks of the fake Java classes and objects: each throws a JavaException that
 * names the class and the member, so a fake can handle what it knows and pass the rest here, as
 * foo on java/util/Locale gives java.lang.NoSuchMethodError: java/util/Locale.foo.
 */
#include "platform/android/JavaClass.h"

namespace Android {

JavaValue JavaObject::Call(std::string_view method, std::span<const JavaValue>)
{
    throw JavaException("java.lang.NoSuchMethodError: " + _className + "." + std::string(method));
}

JavaValue JavaObject::Get(std::string_view field)
{
    throw JavaException("java.lang.NoSuchFieldError: " + _className + "." + std::string(field));
}

JavaValue JavaClass::CallStatic(std::string_view method, std::span<const JavaValue>)
{
    throw JavaException("java.lang.NoSuchMethodError: " + _name + "." + std::string(method));
}

JavaValue JavaClass::GetStatic(std::string_view field)
{
    throw JavaException("java.lang.NoSuchFieldError: " + _name + "." + std::string(field));
}

std::shared_ptr<JavaObject> JavaClass::New(std::span<const JavaValue>)
{
    throw JavaException("java.lang.NoSuchMethodError: " + _name + ".<init>");
}

} // namespace Android
