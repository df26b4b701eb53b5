#pragma once
// F1's short help: the version, the keys, where the data stays and the other
// two tools, in the current language.
#include <string>

#include "session/session.h"
#include "ui/main_window.h"

std::u16string HelpText(const Session& session);
void ShowHelp(const MainWindow& window);
