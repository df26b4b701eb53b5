#pragma once
// An append-only text stream: what the engines write their report text into.
// The standard streams would link their locale machinery, most of the size of
// each executable, into a program that formats no text through them.
#include <string_view>
#include <vector>

class TextStream {
  public:
    void write(std::string_view text) { text_.insert(text_.end(), text.begin(), text.end()); }
    std::string_view view() const { return {text_.data(), text_.size()}; }
    // Empties the text and keeps the buffer for the next run.
    void clear() { text_.clear(); }
    // Takes back everything written after the first length bytes.
    void truncate(std::size_t length) { text_.resize(length); }

  private:
    // A vector, not a string: its empty state is a constant expression for
    // every compiler the project uses, so the stream can be constinit.
    std::vector<char> text_;
};
