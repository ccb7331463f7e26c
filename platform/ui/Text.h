#pragma once
// Text: a label: its text, font, size, alignment and flags. Nothing is drawn; the values are kept
// for the code and the tests that read them. Lives with its object.
#include "platform/engine/Log.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

#include <string>

namespace UI {

class Text : public Graphic {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // A built-in font (see Fonts), or null.
    const Font* font() const { return _font; }
    void SetFont(const Font* font) { _font = font; }
    int fontSize() const { return _fontSize; }
    // At least 1; smaller values are raised to 1.
    void SetFontSize(int size) { _fontSize = size < 1 ? 1 : size; }
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    // The alignment by its place in the 3 x 3 grid read row by row from the top (0 upper left,
    // 4 middle centre, 8 lower right); another number is refused with a warning.
    void SetAlignment(int gridPosition)
    {
        if (gridPosition < 0 || gridPosition > static_cast<int>(TextAnchor::LowerRight)) {
            Engine::Log::Warning("Text: SetAlignment takes a grid position from 0 to 8, not " + std::to_string(gridPosition));
            return;
        }
        _alignment = static_cast<TextAnchor>(gridPosition);
    }
    bool resizeTextForBestFit() const { return _resizeTextForBestFit; }
    void SetResizeTextForBestFit(bool value) { _resizeTextForBestFit = value; }
    bool supportRichText() const { return _supportRichText; }
    void SetSupportRichText(bool value) { _supportRichText = value; }

private:
    std::string _text;
    const Font* _font { nullptr };
    int _fontSize { 14 };
    TextAnchor _alignment { TextAnchor::UpperLeft };
    bool _resizeTextForBestFit { false };
    bool _supportRichText { true };
};

} // namespace UI
