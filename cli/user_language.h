#pragma once
// The language the user's system asks for: Kazakh, Russian or else English.
#include "model/document.h"

Language userLanguage();
