#include "platform/render/CanvasDrawer.h"

namespace Render {

void CanvasDrawer::Draw(Painter&, const Engine::Camera*)
{
}

} // namespace Render
