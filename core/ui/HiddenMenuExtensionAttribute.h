#pragma once
// What marks a developer-menu extension: its kind and its priority (higher runs first). Carried
// by each entry of HiddenMenuExtensions. Plain value.
#include "core/ui/HiddenMenuExtension.h"

#include <cstdint>

namespace QEV::Utility {

struct HiddenMenuExtensionAttribute {
    explicit HiddenMenuExtensionAttribute(HiddenMenuExtension kind, int32_t order = 0)
        : type(kind)
        , priority(order)
    {
    }

    HiddenMenuExtension type;
    int32_t priority { 0 };
};

} // namespace QEV::Utility
