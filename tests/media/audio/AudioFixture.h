#pragma once
// A fixture for the audio controller: the next-frame agent, media registered, the Audio channel
// on, the localisation storage over the built-in sounds (English), and clips of exact lengths (frames of 1/8 s keep every position exact).
#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizationResources.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/services/NextFrameCall.h"
#include "media/MediaRegistration.h"
#include "media/audio/AudioControllerBase.h"
#include "media/audio/AudioStream.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace AudioTest {

using namespace QEV::Audio;

constexpr float kStep = 0.125f;

class AudioFixture : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        QEV::NextFrameCall::EnsureAgent();
        QEV::RegisterMedia();
        QEV::Utility::QEVDebugExtensions::SetEnabled(QEV::Utility::QEVDebug::Audio, true);
        // Sound names resolve through the localisation storage over game/resources, in English.
        QEV::LocalizationManager::Initialize(std::make_shared<QEV::Localization::LocalizationResources>(), Languages::English);
    }

    static Engine::AudioClipPtr Clip(std::string name, float length)
    {
        return std::make_shared<Engine::AudioClip>(std::move(name), length, 8000);
    }
    static AudioStreamContainer& Group(int index) { return *AudioControllerBase::GetGroup(index); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Tick(kStep);
    }
};

} // namespace AudioTest
