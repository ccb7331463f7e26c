#pragma once
// HiddenMenuExtensions: the table in which other parts of the system register their developer-
// menu extensions, in place of marked methods found by reflection. Each entry has a kind and a
// priority (HiddenMenuExtensionAttribute), a name, and a function of the kind's shape (see
// HiddenMenuExtension.h); a function whose shape does not fit the kind is refused with an error.
// One entry per kind and name: registering a name again replaces the entry. Listings are ordered
// by priority, highest first, then by registration. An extension that throws is logged
// ("QEV Game ► Hidden menu attach <kind> extension failed. Target: <name>: <type>: <message>")
// and the next one runs. The registration functions fill the table at start-up; Engine::Reset
// clears it. Main thread only.
#include "core/ui/HiddenMenuExtension.h"
#include "core/ui/HiddenMenuExtensionAttribute.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class RectTransform;
}

namespace QEV::Utility {

class HiddenMenuExtensions {
public:
    using BuildInfoMethod = std::function<void(std::string& text)>;
    // Utility (the current button row) and GUILine (the vertical block of lines).
    using RectMethod = std::function<void(Engine::RectTransform* rect)>;
    using GUIBlockMethod = std::function<float(Engine::RectTransform* content, float height)>;
    using OnClosedMethod = std::function<void()>;

    struct Entry {
        HiddenMenuExtensionAttribute attribute;
        std::string name;
        // The one that fits attribute.type is set.
        BuildInfoMethod buildInfo;
        RectMethod rect;
        GUIBlockMethod guiBlock;
        OnClosedMethod onClosed;
    };

    // ---- Registration -----------------------------------------------------------------------
    // False (with an error log) when the function is empty or its shape does not fit the kind.
    static bool Register(HiddenMenuExtension kind, int priority, std::string name, BuildInfoMethod method);
    static bool Register(HiddenMenuExtension kind, int priority, std::string name, RectMethod method);
    static bool Register(HiddenMenuExtension kind, int priority, std::string name, GUIBlockMethod method);
    static bool Register(HiddenMenuExtension kind, int priority, std::string name, OnClosedMethod method);
    static bool Unregister(HiddenMenuExtension kind, std::string_view name);
    static void Clear();

    // ---- Listing ----------------------------------------------------------------------------
    static std::vector<Entry> Get(HiddenMenuExtension kind);

    // ---- Calls for the menu -----------------------------------------------------------------
    // Each runs the extensions of its kind in listing order; one that throws is logged and the
    // next still runs.
    static void InvokeBuildInfo(std::string& text);
    static void InvokeRect(HiddenMenuExtension kind, Engine::RectTransform* rect);
    // Each block gets the height the one before returned (a throwing one leaves it as it was);
    // answers the last height.
    static float InvokeGUIBlocks(Engine::RectTransform* content, float height);
    static void InvokeOnClosed();

private:
    static bool Add(Entry entry, bool shapeFits);
    static std::vector<Entry>& Table();
};

} // namespace QEV::Utility
