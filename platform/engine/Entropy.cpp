/*
 * Draws raw bytes from getrandom and shapes them into integers and identifiers; both of the other
 * functions get their bytes through Fill.
 */
#include "platform/engine/Entropy.h"

#include <cerrno>
#include <sys/random.h>
#include <system_error>

namespace Engine {

void Entropy::Fill(std::span<uint8_t> bytes)
{
    size_t filled = 0;
    while (filled < bytes.size()) {
        // The call may deliver fewer bytes than asked or be interrupted by a signal, so the loop
        // asks again for the remainder.
        ssize_t result = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (result < 0) {
            if (errno == EINTR)
                continue;
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        filled += static_cast<size_t>(result);
    }
}

uint64_t Entropy::NextBits()
{
    std::array<uint8_t, 8> bytes {};
    Fill(bytes);
    uint64_t bits = 0;
    for (uint8_t byte : bytes)
        bits = (bits << 8) | byte;
    return bits;
}

std::array<uint8_t, 16> Entropy::NewGuidBytes()
{
    std::array<uint8_t, 16> bytes {};
    Fill(bytes);
    // Only the marked bits change: 0xAB becomes 0x4B here, and 0xFF becomes 0xBF below.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    return bytes;
}

} // namespace Engine
