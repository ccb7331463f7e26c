#pragma once
// JavaBridge: the registry of fake Java classes by name, in place of the device's Java runtime.
// The built-in classes (java/util/Locale and the vibration plug-in) are always registered; plug-ins add their own fake
// classes with RegisterClass (a later registration of the same name replaces the earlier one).
// Callers reach the classes through JavaRef, which the bridge counts until it is released, so
// that tests can check that every bridge object was released after use.
//
// Engine::Reset drops the added classes, registers the built-ins afresh (their settings back to
// the defaults) and zeroes the counts. The registry may be read from any thread; registering and
// resetting are for the main thread while no call runs.
#include "platform/android/JavaClass.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Android {

class JavaBridge {
public:
    JavaBridge() = delete;

    static void RegisterClass(std::shared_ptr<JavaClass> javaClass);
    static void UnregisterClass(std::string_view name);
    // The registered class, or null.
    static std::shared_ptr<JavaClass> FindClass(std::string_view name);
    static std::vector<std::string> ClassNames();

    // JavaRefs made and not yet released, and released in all, since the last reset.
    static size_t OpenReferences();
    static size_t ReleasedReferences();

    static void Reset();

    // Called by JavaRef.
    static void NoteReferenceMade();
    static void NoteReferenceReleased();
};

} // namespace Android
