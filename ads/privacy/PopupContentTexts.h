// The four texts of one system privacy popup; the With setters chain on the same object.
#pragma once

#include <string>
#include <utility>

namespace Modules::General::Abstraction::Privacy {

// Holds the texts of one popup as plain public strings that can be set together, one at a time or
// directly. Nothing is checked and no change is announced, so whoever edits a shared object has to
// tell its readers.
class PopupContentTexts {
public:
    PopupContentTexts() = default;
    PopupContentTexts(std::string header, std::string message, std::string firstButtonText,
                      std::string secondButtonText)
        : Header(std::move(header)),
          Message(std::move(message)),
          FirstButtonText(std::move(firstButtonText)),
          SecondButtonText(std::move(secondButtonText)) {}

    // Overwrites the existing object, so holders of a shared pointer to it see the new texts
    // without fetching it again.
    void UpdateAll(std::string header, std::string message, std::string firstButtonText, std::string secondButtonText) {
        Header = std::move(header);
        Message = std::move(message);
        FirstButtonText = std::move(firstButtonText);
        SecondButtonText = std::move(secondButtonText);
    }
    // Returns the object itself, not a copy: WithHeader("A").WithMessage("B") changes two texts in
    // place and leaves both button texts as they were.
    PopupContentTexts& WithHeader(std::string value) {
        Header = std::move(value);
        return *this;
    }
    PopupContentTexts& WithMessage(std::string value) {
        Message = std::move(value);
        return *this;
    }
    PopupContentTexts& WithFirstButtonText(std::string value) {
        FirstButtonText = std::move(value);
        return *this;
    }
    PopupContentTexts& WithSecondButtonText(std::string value) {
        SecondButtonText = std::move(value);
        return *this;
    }

    std::string Header;
    std::string Message;
    std::string FirstButtonText;
    std::string SecondButtonText;
};

}  // namespace Modules::General::Abstraction::Privacy
