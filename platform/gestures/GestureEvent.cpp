/*
 * Keeps the member-handler keys in step with the handler list, so that a component and method lead
 * back to their token. Each removal has to update both, or a stale key would make Subscribe answer
 * a dead token.
 */
#include "platform/gestures/GestureEvent.h"

#include <algorithm>

namespace Gestures {

void GestureEvent::PruneKeys()
{
    std::erase_if(_memberKeys, [](const MemberKey& key) { return !Engine::ObjectRegistry::IsAlive(key.target); });
}

GestureEvent::Token GestureEvent::FindKey(const MemberKey& key) const
{
    for (const MemberKey& known : _memberKeys) {
        if (known.SameHandler(key))
            return known.token;
    }
    // 0 is never a token, so it can mean "not subscribed".
    return 0;
}

bool GestureEvent::RemoveKey(const MemberKey& key)
{
    for (auto it = _memberKeys.begin(); it != _memberKeys.end(); ++it) {
        if (it->SameHandler(key)) {
            const Token token = it->token;
            _memberKeys.erase(it);
            return _handlers.Remove(token);
        }
    }
    return false;
}

bool GestureEvent::Unsubscribe(Token token)
{
    // Free handlers have no key, so for them this erases nothing.
    std::erase_if(_memberKeys, [token](const MemberKey& key) { return key.token == token; });
    return _handlers.Remove(token);
}

bool GestureEvent::UnsubscribeAll(const Engine::EngineObject* target)
{
    if (!target)
        return false;
    const Engine::ObjectId id = target->GetObjectId();
    std::erase_if(_memberKeys, [id](const MemberKey& key) { return key.target == id; });
    return _handlers.RemoveTarget(id) > 0;
}

void GestureEvent::Clear()
{
    _memberKeys.clear();
    _handlers.Clear();
}

} // namespace Gestures
