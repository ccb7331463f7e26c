#pragma once
// InputField: a Selectable that holds a line of text typed into it. Typing goes only to the
// focused field (a click or Focus() focuses it; one field has the focus at a time) and each
// character passes the field's filter first: the content type's (Pin: digits only), then the
// character validation's, then the character limit. Setting the text filters it the same way.
// The text component shows the text, masked with '*' per character for password and PIN
// fields. Text is UTF-8; a character is a code point. Lives with its object; its listeners and
// the focus (a handle) go with it.
#include "platform/engine/Handle.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/ListenerList.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace UI {

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin, // digits only, shown masked
        Custom, // the validation and input type set by hand
    };
    enum class CharacterValidation { None, Integer, Decimal, Alphanumeric, Name, EmailAddress };
    enum class InputType { Standard, AutoCorrect, Password };

    // Raised with the new text after every change.
    ListenerList<std::string> onValueChanged { "InputField.onValueChanged" };
    // Raised with the text when the field loses the focus.
    ListenerList<std::string> onEndEdit { "InputField.onEndEdit" };

    // ---- Text -------------------------------------------------------------------------------
    const std::string& text() const { return _text; }
    // Keeps what the filter lets through, in order.
    void SetText(std::string_view text);
    Text* textComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    // What the text component shows.
    std::string DisplayedText() const;

    // ---- Settings ---------------------------------------------------------------------------
    ContentType contentType() const { return _contentType; }
    // Sets the validation and input type that go with it (Custom leaves them).
    void SetContentType(ContentType type);
    CharacterValidation characterValidation() const { return _characterValidation; }
    // A change makes the content type Custom.
    void SetCharacterValidation(CharacterValidation validation);
    InputType inputType() const { return _inputType; }
    // A change makes the content type Custom.
    void SetInputType(InputType type);
    // Maximum number of characters; 0 means no limit; below 0 counts as 0.
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit < 0 ? 0 : limit; }

    // ---- Typing -----------------------------------------------------------------------------
    bool isFocused() const;
    // Takes the focus when interactable (from the field that had it).
    void Focus();
    void DeactivateInputField();
    // Appends what the filter lets through; ignored (with a warning) when not focused.
    void TypeText(std::string_view typed);
    // Removes the last character; ignored (with a warning) when not focused.
    void Backspace();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;

private:
    // The character (one code point, UTF-8) as it may be appended to `text`, or empty.
    std::string Filter(std::string_view character, const std::string& text) const;
    // Appends the filtered characters to `text`; answers whether any got in.
    bool Append(std::string& text, std::string_view typed) const;
    void Changed();

    std::string _text;
    Engine::Handle<Text> _textComponent;
    ContentType _contentType { ContentType::Standard };
    CharacterValidation _characterValidation { CharacterValidation::None };
    InputType _inputType { InputType::Standard };
    int _characterLimit { 0 };

    static inline Engine::Handle<InputField> _focused {};
};

} // namespace UI
