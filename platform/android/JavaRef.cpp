/*
 * Forwards calls to a shared class or object and pairs each note of a reference made with one of
 * its release. A filled reference holds a class or an object, not both, and the Require methods
 * turn a call of the wrong kind, or one after release, into a JavaException. The private
 * constructor notes the reference as made; Release notes it as released once, whether the caller,
 * an assignment or the destructor gets there first.
 */
#include "platform/android/JavaRef.h"

#include "platform/android/JavaBridge.h"

#include <span>
#include <string>

namespace Android {

JavaRef::JavaRef(std::shared_ptr<JavaClass> javaClass, std::shared_ptr<JavaObject> object)
    : _class(std::move(javaClass))
    , _object(std::move(object))
{
    JavaBridge::NoteReferenceMade();
}

JavaRef JavaRef::ForClass(std::string_view name)
{
    std::shared_ptr<JavaClass> found = JavaBridge::FindClass(name);
    if (!found)
        throw JavaException("java.lang.ClassNotFoundException: " + std::string(name));
    return JavaRef(std::move(found), nullptr);
}

JavaRef JavaRef::ForObject(const JavaValue& value)
{
    const auto* object = std::get_if<std::shared_ptr<JavaObject>>(&value);
    if (!object || !*object)
        throw JavaException("java.lang.NullPointerException: the value is not an object");
    return JavaRef(nullptr, *object);
}

// Notes nothing with the bridge: the move leaves the other's pointers null, so its destructor
// releases nothing and the one reference made still gets one release.
JavaRef::JavaRef(JavaRef&& other) noexcept
    : _class(std::move(other._class))
    , _object(std::move(other._object))
{
}

JavaRef& JavaRef::operator=(JavaRef&& other) noexcept
{
    if (this != &other) {
        // The old reference goes first, while its pointers still show that it is held; overwriting
        // them would lose its release note.
        Release();
        _class = std::move(other._class);
        _object = std::move(other._object);
    }
    return *this;
}

const JavaClass& JavaRef::RequireClass() const
{
    if (!_class)
        throw JavaException("java.lang.IllegalStateException: not a class reference, or released");
    return *_class;
}

JavaObject& JavaRef::RequireObject() const
{
    if (!_object)
        throw JavaException("java.lang.IllegalStateException: not an object reference, or released");
    return *_object;
}

JavaValue JavaRef::CallStatic(std::string_view method, std::initializer_list<JavaValue> arguments) const
{
    RequireClass();
    return _class->CallStatic(method, std::span<const JavaValue>(arguments.begin(), arguments.size()));
}

JavaValue JavaRef::GetStatic(std::string_view field) const
{
    RequireClass();
    return _class->GetStatic(field);
}

JavaRef JavaRef::New(std::initializer_list<JavaValue> arguments) const
{
    RequireClass();
    // A null answer from the class's New raises in ForObject, so no empty reference comes back.
    return ForObject(_class->New(std::span<const JavaValue>(arguments.begin(), arguments.size())));
}

JavaValue JavaRef::Call(std::string_view method, std::initializer_list<JavaValue> arguments) const
{
    return RequireObject().Call(method, std::span<const JavaValue>(arguments.begin(), arguments.size()));
}

JavaValue JavaRef::Get(std::string_view field) const { return RequireObject().Get(field); }

JavaValue JavaRef::value() const
{
    if (!_object)
        return {};
    return _object;
}

void JavaRef::Release()
{
    if (IsReleased())
        return;
    _class.reset();
    _object.reset();
    JavaBridge::NoteReferenceReleased();
}

std::string JavaString(const JavaValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    throw JavaException("java.lang.ClassCastException: the value is not a java.lang.String");
}

} // namespace Android
