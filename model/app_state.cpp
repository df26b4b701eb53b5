/*
 * Defines appState, the one namespace-scope AppState object, alive until the program ends.
 */
#include "model/document.h"

AppState appState;
