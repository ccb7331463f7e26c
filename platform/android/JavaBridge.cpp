/*
 * Keeps one process-wide registry: a map of classes behind a shared mutex, and two atomic counts
 * that change without it. Lookups share the lock and changes take it alone. FindClass hands out a
 * shared_ptr, so a class that is replaced, unregistered or reset lives on while a caller holds it.
 * The first call to reach TheRegistry adds the built-ins and hooks Reset to the engine.
 */
#include "platform/android/JavaBridge.h"

#include "platform/android/JavaLocale.h"
#include "platform/android/JavaVibration.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <shared_mutex>

namespace Android {

namespace {

struct Registry {
    std::shared_mutex lock;
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::shared_ptr<JavaClass>, std::less<>> classes;
    std::atomic<size_t> open { 0 };
    std::atomic<size_t> released { 0 };
};

// Takes no lock: at first use the registry is not yet visible to others, and Reset already holds
// the lock, which cannot be taken twice by one thread.
void RegisterBuiltIns(Registry& registry)
{
    // The default locale lives outside the class object, so a new JavaLocale alone would not
    // restore it.
    JavaLocale::ResetDefault();
    auto locale = std::make_shared<JavaLocale>();
    registry.classes[locale->name()] = locale;
    auto vibration = std::make_shared<JavaVibration>();
    registry.classes[vibration->name()] = vibration;
}

Registry& TheRegistry()
{
    // Made on first use (on the main thread: the engine's start or a test) and never freed, so
    // that a reference released at exit still finds it.
    static Registry* registry = [] {
        auto* made = new Registry;
        RegisterBuiltIns(*made);
        Engine::RegisterResetHandler(&JavaBridge::Reset);
        return made;
    }();
    return *registry;
}

} // namespace

void JavaBridge::RegisterClass(std::shared_ptr<JavaClass> javaClass)
{
    if (!javaClass)
        return;
    Registry& registry = TheRegistry();
    std::unique_lock guard(registry.lock);
    // The move is only a cast until the assignment runs, so name() still reads a valid pointer.
    registry.classes[javaClass->name()] = std::move(javaClass);
}

void JavaBridge::UnregisterClass(std::string_view name)
{
    Registry& registry = TheRegistry();
    std::unique_lock guard(registry.lock);
    if (auto found = registry.classes.find(name); found != registry.classes.end())
        registry.classes.erase(found);
}

std::shared_ptr<JavaClass> JavaBridge::FindClass(std::string_view name)
{
    Registry& registry = TheRegistry();
    std::shared_lock guard(registry.lock);
    auto found = registry.classes.find(name);
    return found == registry.classes.end() ? nullptr : found->second;
}

std::vector<std::string> JavaBridge::ClassNames()
{
    Registry& registry = TheRegistry();
    std::shared_lock guard(registry.lock);
    std::vector<std::string> names;
    for (const auto& [name, javaClass] : registry.classes)
        names.push_back(name);
    return names;
}

size_t JavaBridge::OpenReferences() { return TheRegistry().open.load(); }

size_t JavaBridge::ReleasedReferences() { return TheRegistry().released.load(); }

void JavaBridge::Reset()
{
    Registry& registry = TheRegistry();
    std::unique_lock guard(registry.lock);
    registry.classes.clear();
    RegisterBuiltIns(registry);
    registry.open = 0;
    registry.released = 0;
}

void JavaBridge::NoteReferenceMade() { ++TheRegistry().open; }

void JavaBridge::NoteReferenceReleased()
{
    Registry& registry = TheRegistry();
    // A reference made before a reset and released after it must not wrap the count around.
    size_t open = registry.open.load();
    // A failed exchange reloads open, so each retry starts from the current count. From 1 it goes
    // to 0; at 0 the loop ends and only the released count rises.
    while (open > 0 && !registry.open.compare_exchange_weak(open, open - 1)) { }
    ++registry.released;
}

} // namespace Android
