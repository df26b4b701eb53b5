#include "document/user_message.h"

void failWith(TextId id) { throw std::u16string(text(appState.language, id)); }
