#include "platform/physics2d/Collider2D.h"

#include "platform/physics2d/Physics2D.h"

namespace Engine {

Collider2D::Collider2D() { Physics2D::Register(this); }

Collider2D::~Collider2D() { Physics2D::Unregister(this); }

int Collider2D::layer() const { return GetSceneObject()->layer(); }

} // namespace Engine
