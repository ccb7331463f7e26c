#pragma once
// InitLocalization: the start-up hook (after-scene wave, gated) that installs the built-in
// resource storage of the localisation, unless the settings feed it from asset bundles. The
// storage then makes the stored or device language ready, which starts its text table load; in
// "InitScene" that load waits for the first scene switch and runs behind its fade.
namespace QEV::Localization {

class InitLocalization {
public:
    InitLocalization() = delete;

    static void Init();
};

} // namespace QEV::Localization
