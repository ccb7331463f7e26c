// The tag of a scene object: "Untagged" until set, compared as a whole word, case included.
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::SceneObject;

class SceneObjectTagTest : public EngineTest { };

TEST_F(SceneObjectTagTest, AnObjectIsUntaggedUntilTaggedAndComparesItsWholeTag)
{
    SceneObject* bin = SceneObject::Create("Bin");
    EXPECT_EQ(bin->tag(), "Untagged");
    EXPECT_TRUE(bin->CompareTag("Untagged"));

    bin->SetTag("Trash");
    EXPECT_TRUE(bin->CompareTag("Trash"));
    for (const char* other : { "trash", "Tras", "Trash ", "", "Untagged" })
        EXPECT_FALSE(bin->CompareTag(other)) << other;
    EXPECT_EQ(SceneObject::CreateChild("Lid", bin->GetTransform())->tag(), "Untagged") << "a child has its own tag";
}

} // namespace
