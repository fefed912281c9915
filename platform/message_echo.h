// Every backend also writes each message box to stderr as "caption: text":
// the user still learns why the program stopped when no box can be shown,
// and the end-to-end tests read the texts there.
#pragma once

void EchoMessageBox(const char* text, const char* caption);
