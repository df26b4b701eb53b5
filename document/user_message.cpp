#include "document/user_message.h"

#include "text/text_catalogue.h"

void failWithKey(std::string_view key) { throw std::u16string(TextCatalogue::lookup(key)); }
