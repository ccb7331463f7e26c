#pragma once
// What a fade receiver hears: the screen begins to get dark, and the screen is fully visible
// again. Registered with ServiceFade::AddReceiver.
namespace QEV {

class IFadeCallbackReceiver {
public:
    virtual ~IFadeCallbackReceiver() = default;
    virtual void OnScreenBeganToGetDark() = 0;
    virtual void OnScreenBecameFullyVisible() = 0;
};

} // namespace QEV
