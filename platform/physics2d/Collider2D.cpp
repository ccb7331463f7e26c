/*
 * Ties a collider's lifetime to the physics world: the constructor lists it, OnDestroy ends its
 * contacts, and the destructor makes the contacts forget its id and unlists it.
 */
#include "platform/physics2d/Collider2D.h"

#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/TriggerContacts.h"

namespace Engine {

namespace {
    uint64_t nextCreationSerial = 1;
}

Collider2D::Collider2D()
    : _creationSerial(nextCreationSerial++)
{
    Physics2D::Register(this);
}

Collider2D::~Collider2D()
{
    TriggerContacts::Forget(GetObjectId());
    Physics2D::Unregister(this);
}

int Collider2D::layer() const { return GetSceneObject()->layer(); }

void Collider2D::OnDestroy() { TriggerContacts::EndContactsOf(*this); }

} // namespace Engine
