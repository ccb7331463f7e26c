/*
 * Filters, stores and shows the text of an input field and moves the focus between fields. SetText
 * and TypeText both go through Append, which cuts the input into UTF-8 characters and asks Filter
 * about each one against the text accepted so far. Changed then refreshes the text component and
 * tells the listeners. The focus is one static handle shared by all fields; typing and backspace
 * need it, while SetText does not.
 */
#include "platform/ui/InputField.h"

#include "platform/engine/Log.h"
#include "platform/ui/Text.h"

namespace UI {

namespace {

    // Bytes of the UTF-8 sequence that starts with this byte (1 for a stray byte).
    size_t SequenceLength(unsigned char lead)
    {
        // The lead byte gives the length: 0xC3 answers 2, 0xE2 answers 3 and 0xF0 answers 4.
        // Continuation bytes (0x80 to 0xBF) and bytes from 0xF8 up answer 1, so Append always
        // moves forward.
        if (lead >= 0xF0 && lead < 0xF8)
            return 4;
        if (lead >= 0xE0)
            return lead < 0xF0 ? 3 : 1;
        if (lead >= 0xC0)
            return 2;
        return 1;
    }

    size_t CharacterCount(std::string_view text)
    {
        size_t count = 0;
        // Continuation bytes have the form 10xxxxxx and are not counted: the two bytes C3 A9 make
        // one character.
        for (unsigned char byte : text)
            count += (byte & 0xC0) != 0x80 ? 1 : 0;
        return count;
    }

    bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
    bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
    bool Contains(const std::string& text, char c) { return text.find(c) != std::string::npos; }

    constexpr std::string_view EmailSymbols = "!#$%&'*+-/=?^_`{|}~";

} // namespace

// ---- Text ---------------------------------------------------------------------------------------

void InputField::SetText(std::string_view text)
{
    std::string filtered;
    // Filtering starts from an empty string, so the position rules and the limit apply as if the
    // text were typed afresh.
    Append(filtered, text);
    // Compared after filtering: input that differs only in rejected characters raises no event.
    if (filtered == _text)
        return;
    _text = std::move(filtered);
    Changed();
}

void InputField::SetTextComponent(Text* text)
{
    _textComponent = text;
    if (text)
        text->SetText(DisplayedText());
}

std::string InputField::DisplayedText() const
{
    if (_inputType != InputType::Password)
        return _text;
    // One star per character, not per byte, so the mask is as long as the text the user typed.
    return std::string(CharacterCount(_text), '*');
}

void InputField::Changed()
{
    // The text component is updated before the listeners run, so they find it showing the new
    // text.
    if (Text* shown = _textComponent.Get())
        shown->SetText(DisplayedText());
    onValueChanged.Invoke(_text);
}

// ---- Settings -----------------------------------------------------------------------------------

void InputField::SetContentType(ContentType type)
{
    _contentType = type;
    switch (type) {
    case ContentType::Standard:
        _characterValidation = CharacterValidation::None;
        _inputType = InputType::Standard;
        break;
    case ContentType::Autocorrected:
        _characterValidation = CharacterValidation::None;
        _inputType = InputType::AutoCorrect;
        break;
    case ContentType::IntegerNumber:
        _characterValidation = CharacterValidation::Integer;
        _inputType = InputType::Standard;
        break;
    case ContentType::DecimalNumber:
        _characterValidation = CharacterValidation::Decimal;
        _inputType = InputType::Standard;
        break;
    case ContentType::Alphanumeric:
        _characterValidation = CharacterValidation::Alphanumeric;
        _inputType = InputType::Standard;
        break;
    case ContentType::Name:
        _characterValidation = CharacterValidation::Name;
        _inputType = InputType::Standard;
        break;
    case ContentType::EmailAddress:
        _characterValidation = CharacterValidation::EmailAddress;
        _inputType = InputType::Standard;
        break;
    case ContentType::Password:
        _characterValidation = CharacterValidation::None;
        _inputType = InputType::Password;
        break;
    // Integer validation alone would let a leading '-' through; Filter has a separate digits-only
    // check for Pin.
    case ContentType::Pin:
        _characterValidation = CharacterValidation::Integer;
        _inputType = InputType::Password;
        break;
    case ContentType::Custom:
        break;
    }
    // The stored text is not filtered again under the new rules; only its display, masked or
    // plain, is refreshed.
    if (Text* shown = _textComponent.Get())
        shown->SetText(DisplayedText());
}

void InputField::SetCharacterValidation(CharacterValidation validation)
{
    if (validation == _characterValidation)
        return;
    _characterValidation = validation;
    // Leaving Pin this way also ends its digits-only check in Filter, while the input type stays
    // Password and the text stays masked.
    _contentType = ContentType::Custom;
}

void InputField::SetInputType(InputType type)
{
    if (type == _inputType)
        return;
    _inputType = type;
    _contentType = ContentType::Custom;
    if (Text* shown = _textComponent.Get())
        shown->SetText(DisplayedText());
}

// ---- Filter -------------------------------------------------------------------------------------

std::string InputField::Filter(std::string_view character, const std::string& text) const
{
    // The limit is checked before each character, so long input is cut at the limit rather than
    // refused as a whole.
    if (_characterLimit > 0 && CharacterCount(text) >= static_cast<size_t>(_characterLimit))
        return {};
    bool ascii = character.size() == 1;
    // Needs a non-empty character; Append passes at least one byte.
    char c = character[0];
    if (_contentType == ContentType::Pin && !(ascii && IsDigit(c)))
        return {};
    char previous = text.empty() ? '\0' : text.back();
    switch (_characterValidation) {
    case CharacterValidation::None:
        return std::string(character);
    case CharacterValidation::Integer:
        // A minus counts only as the first character: "1-2" becomes "12".
        if (ascii && (IsDigit(c) || (c == '-' && text.empty())))
            return std::string(character);
        return {};
    case CharacterValidation::Decimal:
        // Only the first point is kept: "1.2.3" becomes "1.23".
        if (ascii && (IsDigit(c) || (c == '-' && text.empty()) || (c == '.' && !Contains(text, '.'))))
            return std::string(character);
        return {};
    case CharacterValidation::Alphanumeric:
        if (ascii && (IsDigit(c) || IsAsciiLetter(c)))
            return std::string(character);
        return {};
    case CharacterValidation::Name: {
        bool wordStart = text.empty() || previous == ' ';
        if (!ascii)
            return std::string(character); // letters of other scripts pass as they are
        // Letter case is corrected rather than refused: "jOHN smith" becomes "John Smith".
        if (IsAsciiLetter(c)) {
            if (wordStart && IsLower(c))
                return std::string(1, static_cast<char>(c - 'a' + 'A'));
            if (!wordStart && IsUpper(c))
                return std::string(1, static_cast<char>(c - 'A' + 'a'));
            return std::string(character);
        }
        // Refuses a leading space and a second space in a row.
        if (c == ' ' && !wordStart)
            return std::string(character);
        // One apostrophe is allowed in the whole text, and not at the start of a word.
        if (c == '\'' && !text.empty() && previous != ' ' && previous != '\'' && !Contains(text, '\''))
            return std::string(character);
        return {};
    }
    case CharacterValidation::EmailAddress:
        if (!ascii)
            return {};
        if (IsDigit(c) || IsAsciiLetter(c) || EmailSymbols.find(c) != std::string_view::npos)
            return std::string(character);
        if (c == '@' && !Contains(text, '@'))
            return std::string(character);
        // A point may neither come first nor follow another: "a..b" becomes "a.b".
        if (c == '.' && !text.empty() && previous != '.')
            return std::string(character);
        return {};
    }
    return {};
}

bool InputField::Append(std::string& text, std::string_view typed) const
{
    bool any = false;
    size_t at = 0;
    while (at < typed.size()) {
        size_t length = SequenceLength(static_cast<unsigned char>(typed[at]));
        if (at + length > typed.size())
            length = typed.size() - at; // a cut-off sequence at the end
        // The growing text is passed in, so each character is judged by those accepted before it,
        // including earlier ones from the same input.
        std::string accepted = Filter(typed.substr(at, length), text);
        if (!accepted.empty()) {
            text += accepted;
            any = true;
        }
        at += length;
    }
    return any;
}

// ---- Typing -------------------------------------------------------------------------------------

bool InputField::isFocused() const
{
    return _focused.Get() == this;
}

void InputField::Focus()
{
    if (isFocused() || !IsInteractable())
        return;
    if (InputField* previous = _focused.Get()) {
        // The previous field's end-of-edit listeners may destroy this one at once.
        Engine::ObjectId self = GetObjectId();
        // The previous field ends its edit, and its listeners run, before this field takes the
        // focus.
        previous->DeactivateInputField();
        if (!Engine::ObjectRegistry::IsAlive(self))
            return;
    }
    _focused = this;
}

void InputField::DeactivateInputField()
{
    if (!isFocused())
        return;
    // Cleared before the listeners run: one that calls DeactivateInputField again finds no focus
    // here, and the event is not raised twice.
    _focused = nullptr;
    onEndEdit.Invoke(_text);
}

void InputField::TypeText(std::string_view typed)
{
    if (!isFocused()) {
        Engine::Log::Warning("InputField: typing into \"" + name() + "\", which is not focused, is ignored");
        return;
    }
    // However many characters get in, the change is raised once per call, and not at all if none
    // did.
    if (Append(_text, typed))
        Changed();
}

void InputField::Backspace()
{
    if (!isFocused()) {
        Engine::Log::Warning("InputField: backspace in \"" + name() + "\", which is not focused, is ignored");
        return;
    }
    if (_text.empty())
        return;
    size_t cut = _text.size() - 1;
    // Steps back over continuation bytes to the lead byte, so a whole character goes. For the
    // bytes 61 C3 A9, cut moves from 2 to 1 and 61 remains.
    while (cut > 0 && (static_cast<unsigned char>(_text[cut]) & 0xC0) == 0x80)
        --cut;
    _text.erase(cut);
    Changed();
}

void InputField::OnPointerClick(PointerEventData&)
{
    Focus();
}

void InputField::OnDisable()
{
    Selectable::OnDisable();
    // A disabled field gives up the focus, which raises onEndEdit if it had it.
    DeactivateInputField();
}

} // namespace UI
