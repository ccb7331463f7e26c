/*
 * Holds one list of layer names and ranks a name by its index in that list. Set tidies the
 * incoming names before replacing the old list, and its first call registers the handler that
 * restores the starting list.
 */
#include "platform/engine/SortingLayers.h"

#include "platform/engine/Engine.h"

#include <algorithm>

namespace Engine {
namespace {

    constexpr std::string_view DefaultLayer = "Default";

    struct State {
        std::vector<std::string> names { std::string(DefaultLayer) };
        bool resetRegistered { false };
    };

    // Never destroyed, so that lookups during static destruction stay safe.
    State& S()
    {
        static State* state = new State;
        return *state;
    }

    void OnEngineReset() { S().names = { std::string(DefaultLayer) }; }

} // namespace

void SortingLayers::Set(std::vector<std::string> namesInDrawingOrder)
{
    State& s = S();
    // The flag survives OnEngineReset, which replaces only the names, so the handler is registered
    // once.
    if (!s.resetRegistered) {
        s.resetRegistered = true;
        RegisterResetHandler(&OnEngineReset);
    }
    // For example, A, B, A becomes Default, A, B.
    std::vector<std::string> names;
    for (std::string& name : namesInDrawingOrder) {
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    }
    if (std::find(names.begin(), names.end(), DefaultLayer) == names.end())
        names.insert(names.begin(), std::string(DefaultLayer));
    s.names = std::move(names);
}

const std::vector<std::string>& SortingLayers::Names() { return S().names; }

int SortingLayers::Rank(std::string_view name)
{
    const std::vector<std::string>& names = S().names;
    // The fallback is picked up in the same pass: with A, Default, B an unknown name ranks 1.
    int defaultRank = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return static_cast<int>(i);
        if (names[i] == DefaultLayer)
            defaultRank = static_cast<int>(i);
    }
    return defaultRank;
}

} // namespace Engine
