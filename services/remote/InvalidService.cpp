/*
 * Every getter throws the same error for whatever key it is given; RemoteConfig's getters catch it
 * and answer the caller's default, or let it through when throwOnNotFound is set.
 */
#include "services/remote/InvalidService.h"

#include "services/remote/KeyNotFoundError.h"

namespace QEV::Services {

std::string RemoteConfig::InvalidService::GetString(std::string_view key) { throw KeyNotFoundError(key); }

int32_t RemoteConfig::InvalidService::GetInt(std::string_view key) { throw KeyNotFoundError(key); }

bool RemoteConfig::InvalidService::GetBool(std::string_view key) { throw KeyNotFoundError(key); }

std::optional<RemoteConfig::Dictionary> RemoteConfig::InvalidService::GetDictionary(std::string_view key)
{
    throw KeyNotFoundError(key);
}

} // namespace QEV::Services
