#pragma once
// Reads the text of a skeleton file (JSON):
//   {
//     "width": 1.6, "height": 2.4,
//     "skins": [ "default", "Blue" ],
//     "slots": [ { "name": "Hand", "attachments": [ "Open", "Closed" ], "attachment": "Open" } ],
//     "clips": [ { "name": "Tap", "duration": 0.8 } ]
//   }
// Every key may be left out (no skins, slots or clips; bounds 0). Text that is not a JSON object,
// or a key of the wrong kind (a list that is not an array, bounds that are not numbers of 0 or
// more), is damaged: an error naming the file, and no data. An entry that does not fit (a clip
// without a name or with a duration that is negative or not finite, a repeated name, a slot's
// first attachment that it does not list) is left out with a warning naming the file.
#include "platform/skeleton/SkeletonData.h"

#include <string>
#include <string_view>

namespace Skeleton {

// `name` is the data's name (its resource path); null when the text is damaged.
SkeletonDataPtr ReadSkeletonData(const std::string& name, std::string_view text);

} // namespace Skeleton
