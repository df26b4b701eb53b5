/*
 * Defines the application state as one object with static lifetime.
 */
#include "document/document.h"

AppState appState;
