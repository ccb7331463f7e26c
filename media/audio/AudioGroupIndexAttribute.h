#pragma once
// AudioGroupIndexAttribute: marks an int field that holds an audio group index, so that an editor
// can offer the group names for it. It has no behaviour at run time.
namespace QEV::Audio {

struct AudioGroupIndexAttribute { };

} // namespace QEV::Audio
