/*
 * Entry point: passes the arguments to app::WinMain and returns its result.
 */
#include "app/Startup.h"

int main(int argc, char** argv) { return app::WinMain(argc, argv); }
