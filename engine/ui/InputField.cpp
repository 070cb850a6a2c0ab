/*
 * Edits a string under content and length rules, and ties that edit to event system selection and
 * to the platform's text entry. Typed text goes from OnUpdateSelected through ProcessText and
 * Filter to SetText, which refreshes the display and raises onValueChanged. Activation moves the
 * selection first, and losing the selection comes back through OnDeselect to end the edit. The
 * flag focused_ guards both typing and ending.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
// Judges one byte against the text accepted so far, so position rules apply to the filtered
// result: a decimal field turns "1.2.3" into "1.23", and an integer field turns "1-2" into "12".
bool Allowed(InputField::ContentType type, char c, const std::string& sofar) {
    const unsigned char u = static_cast<unsigned char>(c);
    const bool digit = c >= '0' && c <= '9';
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    switch (type) {
        case InputField::ContentType::IntegerNumber: return digit || (c == '-' && sofar.empty());
        case InputField::ContentType::DecimalNumber:
            return digit || (c == '-' && sofar.empty()) || (c == '.' && sofar.find('.') == std::string::npos);
        case InputField::ContentType::Pin: return digit;
        case InputField::ContentType::Alphanumeric: return digit || letter;
        case InputField::ContentType::EmailAddress:
            return digit || letter || u >= 0x80 || std::string("!#$%&'*+-/=?^_`{|}~.@").find(c) != std::string::npos;
        default: return u >= 0x20 || u >= 0x80;
    }
}
}  // namespace

std::string InputField::Filter(const std::string& text) const {
    std::string out;
    std::size_t chars = 0;
    for (char c : text) {
        const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (c == '\n' || c == '\r') {
            if (!multiLine()) continue;
        } else if (!Allowed(contentType, c, out)) {
            continue;
        }
        // The limit counts UTF-8 lead bytes, not bytes: with a limit of 2, "éab" passes as "éa",
        // which is three bytes.
        if (!continuation) {
            if (characterLimit > 0 && chars >= static_cast<std::size_t>(characterLimit)) break;
            ++chars;
        }
        out += c;
    }
    return out;
}

void InputField::Show() {
    if (Text* t = textComponent.Get()) {
        if (contentType == ContentType::Password || contentType == ContentType::Pin) {
            std::size_t characters = 0;
            for (char c : text_) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
            t->text = std::string(characters, '*');
        } else {
            t->text = text_;
        }
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::SetText(const std::string& text) {
    const std::string next = Filter(text);
    // Compared after filtering, so input that is wholly rejected raises no event, and a listener
    // that sets the same text again does not recurse.
    if (next == text_) return;
    text_ = next;
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    text_ = Filter(text);
    Show();
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    // Selected first: the field that had focus ends its edit (and turns text entry off) before this one starts.
    if (EventSystem* es = EventSystem::current(); es != nullptr && es->currentSelectedGameObject() != gameObject()) {
        es->SetSelectedGameObject(gameObject());
    }
    // Activating an already focused field keeps the old frame number, so a second tap does not
    // discard that frame's typing.
    if (!focused_) focusFrame_ = Time::frameCount();
    focused_ = true;
    Input::SetTextInputActive(true);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event goes out, so a listener that ends the edit again returns at the
    // guard and onEndEdit is not raised twice.
    focused_ = false;
    Input::SetTextInputActive(false);
    onEndEdit.Invoke(text_);
}

void InputField::ProcessText(const std::string& typed) {
    if (!focused_ || !isActiveAndEnabled()) return;
    // Edits gather in a copy, so one batch raises at most one onValueChanged: "ab" plus typed
    // "c\bd" reports just "abd".
    std::string next = text_;
    for (char c : typed) {
        if (c == '\b') {
            while (!next.empty() && (static_cast<unsigned char>(next.back()) & 0xC0) == 0x80) next.pop_back();
            if (!next.empty()) next.pop_back();
        } else if ((c == '\n' || c == '\r') && lineType != LineType::MultiLineNewline) {
            // The text is stored before the edit ends, so onEndEdit receives the final value.
            // Anything typed after Enter in the same batch is dropped.
            SetText(next);
            DeactivateInputField();
            return;
        } else {
            // Filtered as typed, so a character over the limit is dropped now, not after later edits.
            next = Filter(next + c);
        }
    }
    SetText(next);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != 0) return;
    ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData&) {
    if (!focused_ || Time::frameCount() == focusFrame_) return;
    const std::string& typed = Input::inputString();
    if (!typed.empty()) ProcessText(typed);
}

void InputField::OnDisable() {
    // The event system delivers nothing to an inactive object, so the field lets go of focus itself.
    DeactivateInputField();
    EventSystem* es = EventSystem::current();
    // Clears the selection only if this field holds it; otherwise disabling one field would take
    // focus from another object.
    if (es != nullptr && es->currentSelectedGameObject() == gameObject()) es->SetSelectedGameObject(nullptr);
}

void InputField::OnDeselect(BaseEventData& eventData) {
    Selectable::OnDeselect(eventData);
    DeactivateInputField();
}

}  // namespace engine
