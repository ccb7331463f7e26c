// Typing into input fields: focus, filters by content type and validation, masking, removal.
#include "platform/engine/Objects.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestScene.h"

#include <gtest/gtest.h>

namespace {

using ContentType = UI::InputField::ContentType;

// Drives an input field by code, typing, deleting and moving the focus, and checks both its stored
// text and the text it displays. The fixture puts one field with a text component on a canvas;
// typed text is filtered on its way into the field, and the display may mask what is stored.
// Typing needs the focus, so the tests call Focus or click first.
class InputFieldTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Engine::RectTransform* rect = MakeRect("Field", MakeCanvas("Canvas"), { 0, 0, 200, 40 });
        field = rect->GetSceneObject()->AddComponent<UI::InputField>();
        shown = MakeRect("Text", rect)->GetSceneObject()->AddComponent<UI::Text>();
        field->SetTextComponent(shown);
    }

    UI::InputField* field { nullptr };
    UI::Text* shown { nullptr };
};

TEST_F(InputFieldTest, EachContentTypeLetsOnlyItsCharactersThrough)
{
    struct Case {
        ContentType type;
        const char* typed;
        const char* text;
        const char* displayed;
    };
    // Characters are judged one at a time against the text so far. In "-12-a3" the leading minus
    // is kept, the second minus and the letter are dropped, and "-123" is left. In "1.2.3x" only
    // the first point passes. Pin and Password store the real characters and show one star for
    // each.
    const Case cases[] = {
        { ContentType::Pin, "-12ab3 4", "1234", "****" },
        { ContentType::IntegerNumber, "-12-a3", "-123", "-123" },
        { ContentType::DecimalNumber, "1.2.3x", "1.23", "1.23" },
        { ContentType::Alphanumeric, "ab_1 c", "ab1c", "ab1c" },
        { ContentType::Standard, "a_1 -", "a_1 -", "a_1 -" },
        { ContentType::Password, "pw d", "pw d", "****" },
    };
    for (const Case& c : cases) {
        field->SetContentType(c.type);
        // Typing adds to the text already there, so the previous case's text has to go first.
        field->SetText("");
        field->Focus();
        field->TypeText(c.typed);
        EXPECT_EQ(field->text(), c.text) << c.typed;
        EXPECT_EQ(shown->text(), c.displayed) << c.typed;
    }
}

TEST_F(InputFieldTest, APinFieldWithIntegerValidationStaysAPinField)
{
    field->SetContentType(ContentType::Pin);
    field->SetCharacterValidation(UI::InputField::CharacterValidation::Integer);
    EXPECT_EQ(field->contentType(), ContentType::Pin);
    // Integer validation alone would keep a leading minus, as in "-123" above. Its loss here shows
    // that the pin's digits-only rule still applies.
    field->SetText("-7a3");
    EXPECT_EQ(field->text(), "73") << "set text is filtered as typed text is";
}

TEST_F(InputFieldTest, TypingNeedsTheFocusWhichAClickGives)
{
    // Without the focus the text is dropped, not held back for later, and a warning is logged.
    field->TypeText("abc");
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(log.Count("not focused", Engine::LogLevel::Warning), 1u);

    UI::ExecuteEvents::Click(*field);
    EXPECT_TRUE(field->isFocused());
    field->TypeText("abc");
    EXPECT_EQ(field->text(), "abc");

    // Made under the field's own parent, so the two are siblings on the same canvas.
    auto* other = MakeRect("Other", field->GetTransform()->parent())->GetSceneObject()->AddComponent<UI::InputField>();
    auto ended = std::make_shared<std::string>();
    field->onEndEdit.AddListener([ended](std::string text) { *ended = text; });
    // Taking the focus ends the edit of the field that had it, which fires onEndEdit with its
    // final text before Focus returns.
    other->Focus();
    EXPECT_FALSE(field->isFocused()) << "one field has the focus";
    EXPECT_EQ(*ended, "abc");
}

TEST_F(InputFieldTest, AnEndOfEditListenerMayDestroyTheFieldTakingTheFocus)
{
    field->Focus();
    Engine::SceneObject* otherObject = MakeRect("Other", field->GetTransform()->parent())->GetSceneObject();
    auto* other = otherObject->AddComponent<UI::InputField>();
    // The listener runs inside other->Focus(), so the field being focused is destroyed in the
    // middle of its own method and must not take the focus afterwards.
    field->onEndEdit.AddListener([otherObject](std::string) { Engine::DestroyImmediate(otherObject); });
    other->Focus();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(Engine::FindObjectOfType<UI::InputField>(), field) << "the other field is gone and nothing has the focus";
}

TEST_F(InputFieldTest, BackspaceRemovesWholeCharactersAndTheLimitCountsCharacters)
{
    field->Focus();
    // Six bytes but four characters, as each accented letter takes two bytes in UTF-8. Removing a
    // single byte would leave a broken sequence behind.
    field->TypeText("d\xC3\xA9j\xC3\xA0"); // "déjà"
    field->Backspace();
    EXPECT_EQ(field->text(), "d\xC3\xA9j");
    field->Backspace();
    field->Backspace();
    EXPECT_EQ(field->text(), "d");
    // Five backspaces in all for four characters: the last one meets an empty text and does
    // nothing.
    field->Backspace();
    field->Backspace();
    EXPECT_EQ(field->text(), "");

    field->SetCharacterLimit(3);
    // Four characters in eight bytes. With the limit at 3, three characters (six bytes) stay; a
    // limit in bytes would have cut the second one in half.
    field->TypeText("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
    EXPECT_EQ(field->text(), "\xC3\xA9\xC3\xA9\xC3\xA9");
}

} // namespace
