/*
 * Counts the colliders inside, so with two inside the first exit leaves the point taken.
 */
#include "gameplay/ride/SpawnPoint.h"

namespace DorloBus::Runner {

void SpawnPoint::OnEnable()
{
    _inside = 0;
    _isPointFree = true;
}

void SpawnPoint::OnTriggerEnter(Engine::Collider2D& other)
{
    (void)other;
    ++_inside;
    _isPointFree = false;
}

void SpawnPoint::OnTriggerExit(Engine::Collider2D& other)
{
    (void)other;
    // An exit whose enter was counted before a re-enable must not push the count below 0.
    if (_inside > 0)
        --_inside;
    _isPointFree = _inside == 0;
}

} // namespace DorloBus::Runner
