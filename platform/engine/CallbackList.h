#pragma once
// A list of engine callbacks (scene events, load completions, UI listeners). Add answers a token
// that Remove takes; adding the same function twice gives two entries.
//
// A callback may have a target, an engine object (component or scene object) given by pointer or
// id: once the target is destroyed the callback is skipped and dropped, so a listener never runs
// for a dead component. The member form `Add(component, &Type::Method)` keeps only the id and
// calls the method on the object the id resolves to. A callback without a target is called
// until it is removed.
//
// Invoke calls the callbacks in the order they were added, over the entries present when it
// starts: one added during a call waits for the next Invoke, one removed during a call is not
// called any more. A callback that throws is logged as an exception with the list's label
// ("<label>: <Type>: <what>"), and the later callbacks still run. The list must outlive its
// calls (the UI's listener list keeps it alive). A call allocates nothing. Main thread only.
#include "platform/engine/EngineObject.h"
#include "platform/engine/ExceptionText.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectId.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class CallbackList {
public:
    using Token = uint64_t; // 0 is never a token
    using Callback = std::function<void(Args...)>;

    explicit CallbackList(const char* label)
        : _label(label)
    {
    }
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    // ---- Adding -----------------------------------------------------------------------------
    // An empty function answers 0.
    Token Add(Callback callback) { return Append({}, std::move(callback)); }
    // With a target: a null target is refused (error log, 0).
    Token Add(const EngineObject* target, Callback callback)
    {
        if (!target)
            return Refuse();
        return Append(target->GetObjectId(), std::move(callback));
    }
    Token Add(ObjectId target, Callback callback)
    {
        if (target.IsNull())
            return Refuse();
        return Append(target, std::move(callback));
    }
    // A member function of an engine object, called on the object while it lives.
    template <class T, class C>
        requires(std::is_base_of_v<C, T> && std::is_base_of_v<EngineObject, T>)
    Token Add(T* target, void (C::*method)(Args...))
    {
        if (!target || !method)
            return Refuse();
        ObjectId id = static_cast<const EngineObject*>(target)->GetObjectId();
        return Append(id, [id, method](Args... args) {
            if (EngineObject* object = ObjectRegistry::Resolve(id))
                (static_cast<T*>(object)->*method)(std::forward<Args>(args)...);
        });
    }

    // ---- Removing ---------------------------------------------------------------------------
    // False when the token is unknown (already removed, or 0).
    bool Remove(Token token)
    {
        for (Entry& entry : _entries) {
            if (entry.token == token && !entry.removed) {
                MarkRemoved(entry);
                SweepUnlessWalked();
                return true;
            }
        }
        return false;
    }
    // Every callback of the target; answers how many there were.
    size_t RemoveTarget(ObjectId target)
    {
        size_t removed = 0;
        for (Entry& entry : _entries) {
            if (!target.IsNull() && entry.target == target && !entry.removed) {
                MarkRemoved(entry);
                ++removed;
            }
        }
        SweepUnlessWalked();
        return removed;
    }
    void Clear()
    {
        for (Entry& entry : _entries)
            MarkRemoved(entry);
        SweepUnlessWalked();
    }

    // Callbacks that would run now (those of dead targets not counted).
    size_t Count() const
    {
        return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& entry) { return IsCallable(entry); }));
    }

    // ---- Calling ----------------------------------------------------------------------------
    void Invoke(Args... args)
    {
        if (_entries.empty())
            return;
        ++_walkers;
        Token last = _lastToken; // entries are in token order; later ones wait for the next call
        for (size_t i = 0; i < _entries.size() && _entries[i].token <= last; ++i) {
            Entry& entry = _entries[i];
            if (entry.removed)
                continue;
            if (!IsCallable(entry)) {
                MarkRemoved(entry);
                continue;
            }
            // The function stays where it is while the array grows, and no entry is erased
            // during a walk.
            Callback& callback = *entry.callback;
            try {
                callback(args...);
            } catch (...) {
                LogCurrentException(_label);
            }
        }
        --_walkers;
        SweepUnlessWalked();
    }

private:
    struct Entry {
        Token token { 0 };
        ObjectId target {}; // null: no target
        std::unique_ptr<Callback> callback;
        bool removed { false };
    };

    static bool IsCallable(const Entry& entry)
    {
        return !entry.removed && (entry.target.IsNull() || ObjectRegistry::IsAlive(entry.target));
    }

    Token Append(ObjectId target, Callback callback)
    {
        if (!callback)
            return 0;
        if (_walkers == 0) { // also drops the callbacks of targets that died meanwhile
            std::erase_if(_entries, [](const Entry& entry) { return !IsCallable(entry); });
            _dirty = false;
        }
        Token token = ++_lastToken;
        _entries.push_back({ token, target, std::make_unique<Callback>(std::move(callback)), false });
        return token;
    }

    Token Refuse()
    {
        Log::Error(std::string(_label) + ": a callback with a null target was refused.");
        return 0;
    }

    void MarkRemoved(Entry& entry)
    {
        entry.removed = true;
        _dirty = true;
    }

    // Erases removed entries, unless a call is walking the list.
    void SweepUnlessWalked()
    {
        if (_walkers > 0)
            return;
        if (_dirty)
            std::erase_if(_entries, [](const Entry& entry) { return entry.removed; });
        _dirty = false;
    }

    const char* _label { "" };
    Token _lastToken { 0 };
    std::vector<Entry> _entries;
    int _walkers { 0 };
    bool _dirty { false };
};

} // namespace Engine
