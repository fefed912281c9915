// The key table's storage; all slots up at start.
#include "scene/key_table.h"

unsigned char KeyTable[256];
