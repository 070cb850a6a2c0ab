#pragma once
// InputField: an editable text. A tap focuses it and turns text entry on; every frame the focused field takes the
// text typed since the last one (Input::inputString: the desktop's text events, a test's scripted text), or
// ProcessText feeds it directly. Enter on a single line, focus moving elsewhere, or the field being disabled or
// deactivated ends the edit and raises onEndEdit once. Characters the content type does not allow are dropped;
// characterLimit 0 means no limit. Password and pin fields show one '*' per character.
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
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnDisable() override;
    void VisitRefs(RefVisitor& visitor) override {
        Selectable::VisitRefs(visitor);
        visitor(textComponent, placeholder, onValueChanged, onEndEdit);
    }

private:
    std::string Filter(const std::string& text) const;
    void Show();
    std::string text_;
    bool focused_ = false;
    int focusFrame_ = -1;  // typed text of the frame that focused the field was meant for what had focus before
};

}  // namespace engine
