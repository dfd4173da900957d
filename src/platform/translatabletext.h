// What a translatable text is to the catalogues: an identifier by which a catalogue entry refers to it, a
// fixed default text, and a current value that a loaded catalogue replaces. The program's own table of
// texts is made of these; the catalogue code takes the texts to translate as a parameter. Plain C++, no Qt.
#pragma once

#include <string>
#include <utility>

class TranslatableText {
public:
    TranslatableText(std::string identifier, std::string defaultText)
        : identifier_(std::move(identifier)), default_(std::move(defaultText)), value_(default_) {}
    TranslatableText(const TranslatableText&) = delete;
    TranslatableText& operator=(const TranslatableText&) = delete;

    const std::string& identifier() const { return identifier_; }
    const std::string& defaultText() const { return default_; }
    const std::string& value() const { return value_; }

    void set(std::string value) { value_ = std::move(value); }
    void reset() { value_ = default_; }

private:
    std::string identifier_;
    std::string default_;
    std::string value_;
};
