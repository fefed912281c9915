// Program entry: the start-up question, the frame loop and its idle pass.
#pragma once

int AppMain();
