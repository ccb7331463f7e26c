#pragma once
// A list of engine callbacks (scene events and the like). Add answers a token that Remove takes.
// Invoke calls the callbacks in the order they were added, over the tokens present when it
// starts: one added during a call waits for the next Invoke, one removed during a call is not
// called any more. A callback that throws is logged as an exception with the list's label, and
// the later callbacks still run. Adding the same function twice gives two entries. Main thread only.
#include "platform/engine/Log.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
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

    Token Add(Callback callback)
    {
        if (!callback)
            return 0;
        Token token = ++_lastToken;
        _entries.push_back({ token, std::move(callback) });
        return token;
    }
    // False when the token is unknown (already removed, or 0).
    bool Remove(Token token)
    {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (it->token == token) {
                _entries.erase(it);
                return true;
            }
        }
        return false;
    }
    void Clear() { _entries.clear(); }
    size_t Count() const { return _entries.size(); }

    void Invoke(Args... args)
    {
        if (_entries.empty())
            return;
        std::vector<Token> tokens;
        tokens.reserve(_entries.size());
        for (const Entry& entry : _entries)
            tokens.push_back(entry.token);
        for (Token token : tokens) {
            Callback callback;
            for (const Entry& entry : _entries) {
                if (entry.token == token) {
                    callback = entry.callback; // a copy: the callback may remove itself
                    break;
                }
            }
            if (!callback)
                continue;
            try {
                callback(args...);
            } catch (const std::exception& error) {
                Log::Exception(std::string(_label) + ": " + error.what());
            } catch (...) {
                Log::Exception(std::string(_label) + ": unknown exception");
            }
        }
    }

private:
    struct Entry {
        Token token { 0 };
        Callback callback;
    };
    const char* _label { "" };
    Token _lastToken { 0 };
    std::vector<Entry> _entries;
};

} // namespace Engine
