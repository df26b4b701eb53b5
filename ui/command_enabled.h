#pragma once
// Whether a command would do something now: the one rule behind a button's
// state, a context menu item's greying and whether a key, a menu item or a
// double click runs it.
bool CommandEnabled(int id);
