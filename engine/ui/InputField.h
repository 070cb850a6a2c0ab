#pragma once
// InputField: an editable text. A tap focuses it; typed text arrives through ProcessText (the desktop's text input,
// or a test); Enter on a single line, or focus moving elsewhere, ends the edit and raises onEndEdit. Characters the
// content type does not allow are dropped; characterLimit 0 means no limit.
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    enum class ContentType : unsigned char { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };
    enum class LineType : unsigned char { SingleLine, MultiLineSubmit, MultiLineNewline };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    int characterLimit = 0;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Keeps what the content type and the limit allow; updates the shown text.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    bool isFocused() const { return focused_; }
    bool multiLine() const { return lineType != LineType::SingleLine; }

    void ActivateInputField();
    // Ends the edit (raising onEndEdit) when focused.
    void DeactivateInputField();
    // Typed text while focused; '\n' ends a single-line edit, '\b' removes the last character.
    void ProcessText(const std::string& typed);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& /*eventData*/) override {}
    void VisitRefs(RefVisitor& visitor) override {
        Selectable::VisitRefs(visitor);
        visitor(textComponent, placeholder, onValueChanged, onEndEdit);
    }

private:
    std::string Filter(const std::string& text) const;
    void Show();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
