/*
 * Dresses the bus's skeleton from two stored names, one for stickers and one for wheels. The
 * setters write the preference first and then call UpdateAttachment, which reads both names back,
 * so the look follows what is stored. A name that is not empty reaches the skeleton only after its
 * slot and attachment have been found.
 */
#include "gameplay/ride/Bus.h"

#include "core/logging/QEVDebugExtensions.h"
#include "gameplay/GameplayReset.h"
#include "platform/engine/Preferences.h"

#include <algorithm>

void Bus::OnCreate()
{
    QEV::RegisterGameplayResetHandler();
    ClaimInstance();
}

void Bus::OnEnable() { ClaimInstance(); }

void Bus::ClaimInstance()
{
    // The first bus to claim keeps the place; claiming again on enable lets another bus take it
    // once it is empty.
    if (!_instance)
        _instance = this;
}

void Bus::OnStart()
{
    // The default must be stored before UpdateAttachment reads the key.
    if (Engine::Preferences::GetString(wheelsKey).empty())
        Engine::Preferences::SetString(wheelsKey, defaultWheels);
    UpdateAttachment();
}

void Bus::SetStickers(const std::string& stickers)
{
    Engine::Preferences::SetString(stickersKey, stickers);
    UpdateAttachment();
}

void Bus::SetWheels(const std::string& wheels)
{
    Engine::Preferences::SetString(wheelsKey, wheels);
    UpdateAttachment();
}

void Bus::UpdateAttachment()
{
    const std::string stickers = Engine::Preferences::GetString(stickersKey);
    const std::string wheels = Engine::Preferences::GetString(wheelsKey);
    ShowStored(stickersKey, stickers, stickersSlot);
    // One wheel name serves both slots, but each slot is checked on its own, so a name known only
    // to the front changes only the front.
    ShowStored(wheelsKey, wheels, frontWheelsSlot);
    ShowStored(wheelsKey, wheels, backWheelsSlot);
}

void Bus::ShowStored(const char* key, const std::string& stored, const char* slot)
{
    Skeleton::SkeletonAnimation* anim = _anim.Get();
    if (anim == nullptr || !anim->skeletonData())
        return;
    const Skeleton::SkeletonData& data = *anim->skeletonData();
    const int index = data.FindSlot(slot);
    if (index < 0) {
        QEV::Utility::QEVDebugExtensions::Warning(QEV::Utility::QEVDebug::Game,
            std::string("Bus: the skeleton ") + data.name() + " has no slot \"" + slot + "\" for the stored " + key
                + " \"" + stored + "\"");
        return;
    }
    const std::vector<std::string>& attachments = data.slots()[size_t(index)].attachments;
    // An empty name is not looked up but passed on as it is.
    if (!stored.empty() && std::find(attachments.begin(), attachments.end(), stored) == attachments.end()) {
        QEV::Utility::QEVDebugExtensions::Warning(QEV::Utility::QEVDebug::Game,
            std::string("Bus: the stored ") + key + " \"" + stored + "\" is not an attachment of the slot \"" + slot
                + "\" of the skeleton " + data.name() + "; the slot keeps \"" + anim->attachment(slot) + "\"");
        return;
    }
    anim->SetAttachment(slot, stored);
}
