#include "platform/physics2d/TriggerContacts.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/ShapeOverlap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
namespace {

    constexpr int kLayerCount = 32;
    constexpr uint32_t kAllLayers = 0xffffffffu;

    // A pair of colliders, the earlier-created one first.
    struct Contact {
        uint64_t low { 0 };
        uint64_t high { 0 };
        ObjectId a {};
        ObjectId b {};
        bool entered { false }; // its enter was raised: its end raises exit

        bool Before(const Contact& other) const { return low != other.low ? low < other.low : high < other.high; }
        bool SamePair(const Contact& other) const { return low == other.low && high == other.high; }
        bool Has(ObjectId id) const { return a == id || b == id; }
    };

    // A collider taking part in this step, with its world box for the sweep.
    struct Entry {
        Collider2D* collider { nullptr };
        uint64_t serial { 0 };
        float minX { 0.0f }, maxX { 0.0f }, minY { 0.0f }, maxY { 0.0f };
        int layer { 0 };
        bool trigger { false };
    };

    struct State {
        std::array<uint32_t, kLayerCount> meets {}; // bit b of meets[a]: layers a and b meet
        std::vector<Contact> contacts; // sorted by pair
        std::vector<Contact> touching; // scratch: the pairs overlapping in this step, sorted
        std::vector<Contact> ended;    // scratch of the step
        std::vector<Contact> begun;    // scratch of the step
        std::vector<Entry> entries;    // scratch of the step
        // One receiver list per nesting depth: a hook may destroy a collider at once, whose end
        // raises hooks inside the hook. Held by pointer, so that a deeper list added later does
        // not move the lists that outer calls are walking.
        std::vector<std::unique_ptr<std::vector<ObjectId>>> receivers;
        size_t depth { 0 };

        State() { meets.fill(kAllLayers); }
    };

    // Never destroyed: colliders that outlive static destruction at exit still forget safely.
    State& S()
    {
        static State* state = new State;
        return *state;
    }

    bool ValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

    Collider2D* ResolveCollider(ObjectId id) { return static_cast<Collider2D*>(ObjectRegistry::Resolve(id)); }

    class DepthScope {
    public:
        DepthScope()
        {
            State& s = S();
            if (s.receivers.size() <= s.depth)
                s.receivers.push_back(std::make_unique<std::vector<ObjectId>>());
            list = s.receivers[s.depth++].get();
            list->clear();
        }
        ~DepthScope() { --S().depth; }
        DepthScope(const DepthScope&) = delete;
        DepthScope& operator=(const DepthScope&) = delete;
        std::vector<ObjectId>* list;
    };

    // The trigger hook on each component of the collider's object that can hear it, with the
    // other collider. Ids first, then each is checked afresh: hooks may destroy or add.
    void Raise(ObjectId colliderId, ObjectId otherId, bool enter)
    {
        Collider2D* collider = ResolveCollider(colliderId);
        if (!collider || !collider->GetSceneObject())
            return;
        const SceneObject& object = *collider->GetSceneObject();
        DepthScope scope;
        std::vector<ObjectId>& ids = *scope.list;
        const size_t count = Detail::ComponentSlotCount(object);
        for (size_t slot = 1; slot < count; ++slot) { // slot 0: the transform, which has no hooks
            if (Component* component = Detail::ComponentSlot(object, slot))
                ids.push_back(component->GetObjectId());
        }
        for (ObjectId id : ids) {
            auto* component = static_cast<Component*>(ObjectRegistry::Resolve(id));
            if (!component || !component->IsActiveAndEnabled() || component->IsDying())
                continue;
            Collider2D* other = ResolveCollider(otherId);
            if (!other)
                return; // destroyed at once by an earlier hook: its end told this side
            if (enter)
                Lifecycle::Call(*component, "OnTriggerEnter", [&] { component->OnTriggerEnter(*other); });
            else
                Lifecycle::Call(*component, "OnTriggerExit", [&] { component->OnTriggerExit(*other); });
        }
    }

    void RaiseBoth(const Contact& contact, bool enter)
    {
        Raise(contact.a, contact.b, enter);
        Raise(contact.b, contact.a, enter);
    }

    Contact* FindContact(const Contact& pair)
    {
        std::vector<Contact>& contacts = S().contacts;
        auto at = std::lower_bound(contacts.begin(), contacts.end(), pair,
            [](const Contact& x, const Contact& y) { return x.Before(y); });
        return at != contacts.end() && at->SamePair(pair) ? &*at : nullptr;
    }

    bool Meet(const Entry& x, const Entry& y)
    {
        return (x.trigger || y.trigger) && TriggerContacts::LayersMeet(x.layer, y.layer)
            && !(x.maxY < y.minY || y.maxY < x.minY) && ShapesOverlap(*x.collider, *y.collider);
    }

    // The pairs that overlap now, sorted by pair: a sweep over the world boxes along x.
    void FindTouching(State& s)
    {
        s.entries.clear();
        for (Collider2D* collider : Physics2D::Colliders()) {
            if (!collider->TakesPart())
                continue;
            const Bounds box = collider->bounds();
            const Vector3 low = box.min();
            const Vector3 high = box.max();
            if (!std::isfinite(low.x) || !std::isfinite(high.x) || !std::isfinite(low.y) || !std::isfinite(high.y))
                continue; // a transform gone wrong (not a number) meets nothing, and would break the sort
            s.entries.push_back({ collider, collider->creationSerial(), low.x, high.x, low.y, high.y,
                collider->layer(), collider->isTrigger() });
        }
        std::sort(s.entries.begin(), s.entries.end(),
            [](const Entry& x, const Entry& y) { return x.minX != y.minX ? x.minX < y.minX : x.serial < y.serial; });
        s.touching.clear();
        for (size_t i = 0; i < s.entries.size(); ++i) {
            const Entry& x = s.entries[i];
            for (size_t j = i + 1; j < s.entries.size() && s.entries[j].minX <= x.maxX; ++j) {
                const Entry& y = s.entries[j];
                if (!Meet(x, y))
                    continue;
                const Entry& first = x.serial < y.serial ? x : y;
                const Entry& second = x.serial < y.serial ? y : x;
                s.touching.push_back({ first.serial, second.serial, first.collider->GetObjectId(),
                    second.collider->GetObjectId(), false });
            }
        }
        std::sort(s.touching.begin(), s.touching.end(), [](const Contact& x, const Contact& y) { return x.Before(y); });
    }

    void OnEngineReset()
    {
        State& s = S();
        s.meets.fill(kAllLayers);
        s.contacts.clear();
    }

} // namespace

void TriggerContacts::Install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    SetTriggerContactStep(&TriggerContacts::Step);
    RegisterResetHandler(&OnEngineReset);
}

void TriggerContacts::Step()
{
    State& s = S();
    FindTouching(s);
    // Both lists are sorted by pair: one merge finds what ended and what began.
    s.ended.clear();
    s.begun.clear();
    size_t i = 0;
    size_t j = 0;
    while (i < s.contacts.size() || j < s.touching.size()) {
        if (j == s.touching.size() || (i < s.contacts.size() && s.contacts[i].Before(s.touching[j]))) {
            if (s.contacts[i].entered)
                s.ended.push_back(s.contacts[i]);
            ++i;
        } else if (i == s.contacts.size() || s.touching[j].Before(s.contacts[i])) {
            s.begun.push_back(s.touching[j]);
            ++j;
        } else {
            s.touching[j].entered = s.contacts[i].entered;
            if (!s.touching[j].entered)
                s.begun.push_back(s.touching[j]); // its enter was held back: try again
            ++i;
            ++j;
        }
    }
    s.contacts.swap(s.touching);

    for (const Contact& contact : s.ended)
        RaiseBoth(contact, false);
    for (const Contact& pair : s.begun) {
        Collider2D* a = ResolveCollider(pair.a);
        Collider2D* b = ResolveCollider(pair.b);
        if (!a || !b || !a->TakesPart() || !b->TakesPart())
            continue; // an earlier hook took one out
        Contact* contact = FindContact(pair);
        if (!contact)
            continue;
        contact->entered = true; // before the hooks: a collider destroyed in them ends it
        RaiseBoth(pair, true);
    }
}

void TriggerContacts::EndContactsOf(Collider2D& collider)
{
    const ObjectId id = collider.GetObjectId();
    // One contact at a time, found afresh: the exit hooks may end others.
    for (;;) {
        std::vector<Contact>& contacts = S().contacts;
        auto at = std::find_if(contacts.begin(), contacts.end(), [id](const Contact& c) { return c.Has(id); });
        if (at == contacts.end())
            return;
        const Contact contact = *at;
        contacts.erase(at);
        if (contact.entered)
            RaiseBoth(contact, false);
    }
}

void TriggerContacts::Forget(ObjectId collider)
{
    std::erase_if(S().contacts, [collider](const Contact& c) { return c.Has(collider); });
}

bool TriggerContacts::AreTouching(const Collider2D& a, const Collider2D& b)
{
    const bool aFirst = a.creationSerial() < b.creationSerial();
    Contact pair;
    pair.low = aFirst ? a.creationSerial() : b.creationSerial();
    pair.high = aFirst ? b.creationSerial() : a.creationSerial();
    const Contact* contact = FindContact(pair);
    return contact && contact->entered;
}

void TriggerContacts::IgnoreLayerCollision(int layerA, int layerB, bool ignore)
{
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Error("Physics2D.IgnoreLayerCollision: layers are 0 to 31; got " + std::to_string(layerA) + " and "
            + std::to_string(layerB) + ".");
        return;
    }
    State& s = S();
    if (ignore) {
        s.meets[layerA] &= ~(1u << layerB);
        s.meets[layerB] &= ~(1u << layerA);
    } else {
        s.meets[layerA] |= 1u << layerB;
        s.meets[layerB] |= 1u << layerA;
    }
}

bool TriggerContacts::GetIgnoreLayerCollision(int layerA, int layerB)
{
    return ValidLayer(layerA) && ValidLayer(layerB) && !LayersMeet(layerA, layerB);
}

bool TriggerContacts::LayersMeet(int layerA, int layerB)
{
    return ValidLayer(layerA) && ValidLayer(layerB) && (S().meets[layerA] & (1u << layerB)) != 0;
}

} // namespace Engine
