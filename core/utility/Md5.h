#pragma once
// MD5 message digest (RFC 1321) over a byte string. Used for checksums only: MD5 offers no
// protection against deliberate collisions. Stateless.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace QEV {

class Md5 {
public:
    using Digest = std::array<uint8_t, 16>;

    static Digest Compute(std::string_view bytes);
    // The digest as 32 lower-case hexadecimal digits.
    static std::string HexDigest(std::string_view bytes);
};

} // namespace QEV
