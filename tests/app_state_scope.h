#pragma once
// For tests of code that reads the process-wide state: a scope that sets
// tool and language and puts the whole state back afterwards.
#include <utility>

#include "model/document.h"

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
