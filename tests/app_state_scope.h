#pragma once
// Test helpers for code that reads the process-wide state: a scope that sets
// tool and language and puts the whole state back afterwards, and the text of
// the user message a call throws.
#include <functional>
#include <string>
#include <utility>

#include "document/document.h"

class AppStateScope {
  public:
    AppStateScope(ToolKind tool, Language language) : saved_(std::move(appState)) {
        appState = AppState{};
        appState.tool = tool;
        appState.language = language;
    }
    ~AppStateScope() { appState = std::move(saved_); }
    AppStateScope(const AppStateScope&) = delete;
    AppStateScope& operator=(const AppStateScope&) = delete;

  private:
    AppState saved_;
};

// The thrown user message, or "(no failure)" when the call succeeded.
inline std::u16string userMessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::u16string& message) {
        return message;
    }
    return u"(no failure)";
}
