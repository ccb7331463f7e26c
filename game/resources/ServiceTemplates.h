#pragma once
// The code templates of the framework's service pictures, registered by resource path:
// "FadeScreen" (the screen fade with its loading elements), "ServiceMessage" (the one-line
// message) and "WarningPanel" (the message box's layout).
namespace Game {
void RegisterServiceTemplates();
} // namespace Game
