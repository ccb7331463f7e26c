#pragma once
// ShapeOverlap: whether two collider shapes overlap in the world, touching edges included, read
// from their transforms as the point query reads them (a box is the parallelogram of its world
// corners, a circle its world centre and radius). A shape of no area overlaps nothing. Geometry
// only: whether the colliders take part in physics is not asked. Main thread only.
namespace Engine {

class Collider2D;

bool ShapesOverlap(const Collider2D& a, const Collider2D& b);

} // namespace Engine
