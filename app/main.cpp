// The executable's entry point.
#include "platform/platform.h"

int main() { return AppMain(); }
