#pragma once
// The language the user's system asks for: Kazakh, Russian or else English.
#include "document/document.h"

Language userLanguage();
