/*
 * Passes the instance and show state to RunApplication, whose result becomes the exit code.
 */
#include "ui/startup.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    return RunApplication(instance, showCommand);
}
