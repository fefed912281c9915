// The executable's entry point.
#include "app/app_main.h"

int main() { return AppMain(); }
