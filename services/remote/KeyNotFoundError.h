#pragma once
// Raised by a remote-configuration getter for a key that has no value.
#include <stdexcept>
#include <string>
#include <string_view>

namespace QEV::Services {

class KeyNotFoundError : public std::runtime_error {
public:
    explicit KeyNotFoundError(std::string_view key)
        : std::runtime_error("The given key '" + std::string(key) + "' was not present in the remote config.")
    {
    }
};

} // namespace QEV::Services
