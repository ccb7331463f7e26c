#pragma once
// The table of offer classes that the scene loader creates by itself when it builds its offer
// list: each registered class is made once, in registration order, and added unless it reports
// IsEmpty. Subsystems register their classes in their Register function; the table lives for the
// process (Clear empties it for tests).
#include "core/scenes/ISceneOffer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QEV::SceneManagement {

class InitializeSceneOfferAttribute {
public:
    InitializeSceneOfferAttribute() = delete;

    using Factory = std::function<std::shared_ptr<ISceneOffer>()>;
    struct Entry {
        std::string className;
        Factory create;
    };

    // A class registered again under the same name is ignored.
    static void Register(std::string className, Factory create);
    template <class T>
    static void Register(std::string className)
    {
        Register(std::move(className), [] { return std::make_shared<T>(); });
    }
    static const std::vector<Entry>& Entries();
    static void Clear();
};

} // namespace QEV::SceneManagement
