// Event dispatch to member handlers on many objects: the framework's safe event and the plain
// gameplay event, each bound to components, against libsigc++ (sigc::signal, sigc::mem_fun on
// trackable objects). Every handler does the same small amount of work.
#include "core/utility/Delegate.h"
#include "core/utility/PlainEvent.h"
#include "core/utility/SafeEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

#include <benchmark/benchmark.h>
#include <sigc++/sigc++.h>

#include <memory>
#include <vector>

namespace {

// Created through AddComponent, so the engine holds it and the benchmark keeps just a raw pointer.
class Listener final : public Engine::Component {
public:
    void OnValue(int value) { total += value; }
    long total { 0 };
};

// Deriving from sigc::trackable makes libsigc++ drop a connected slot when its listener is
// destroyed; that bookkeeping is part of what the peer is measured with.
class PeerListener final : public sigc::trackable {
public:
    void OnValue(int value) { total += value; }
    long total { 0 };
};

// Starts from a reset engine and puts each listener on an object of its own. The pointers are
// borrowed: callers may use them only until the next Engine::Reset.
std::vector<Listener*> MakeListeners(int count)
{
    Engine::Reset();
    std::vector<Listener*> listeners;
    for (int i = 0; i < count; ++i)
        listeners.push_back(Engine::SceneObject::Create("Listener")->AddComponent<Listener>());
    return listeners;
}

// Works for an event type that is default-constructible, takes a bound handler with += and has
// Invoke(int). Binding happens before the timed loop, so only dispatch is measured.
template <class Event>
void DispatchToComponents(benchmark::State& state)
{
    std::vector<Listener*> listeners = MakeListeners(static_cast<int>(state.range(0)));
    Event event;
    for (Listener* listener : listeners)
        event += QEV::Bind(listener, &Listener::OnValue);
    for (auto _ : state)
        event.Invoke(1);
    // Reading a total keeps the handlers' work observable; front() needs a count of at least one.
    benchmark::DoNotOptimize(listeners.front()->total);
    // One item is one handler call: 100 listeners give 100 items per Invoke.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::Reset();
}

void SafeEventDispatch_Ours(benchmark::State& state)
{
    DispatchToComponents<QEV::SafeEvent<void(int)>>(state);
}

void PlainEventDispatch_Ours(benchmark::State& state)
{
    DispatchToComponents<QEV::PlainEvent<void(int)>>(state);
}

void SignalDispatch(benchmark::State& state)
{
    // Declared before the signal, so the signal is destroyed first. The unique_ptrs keep each
    // listener at a fixed address while the vector grows, which the references bound by mem_fun
    // rely on.
    std::vector<std::unique_ptr<PeerListener>> listeners;
    sigc::signal<void(int)> signal;
    for (int i = 0; i < state.range(0); ++i) {
        listeners.push_back(std::make_unique<PeerListener>());
        signal.connect(sigc::mem_fun(*listeners.back(), &PeerListener::OnValue));
    }
    for (auto _ : state)
        signal.emit(1);
    benchmark::DoNotOptimize(listeners.front()->total);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Both peers run the same loop; the two names give each of our events a counterpart in the
// results.
void SafeEventDispatch_Peer(benchmark::State& state) { SignalDispatch(state); }
void PlainEventDispatch_Peer(benchmark::State& state) { SignalDispatch(state); }

} // namespace

BENCHMARK(SafeEventDispatch_Ours)->Arg(100);
BENCHMARK(SafeEventDispatch_Peer)->Arg(100);
BENCHMARK(PlainEventDispatch_Ours)->Arg(100);
BENCHMARK(PlainEventDispatch_Peer)->Arg(100);
