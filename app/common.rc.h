// Resource ids shared by the resource scripts and the window code.
#pragma once

#define AMBREL_TOOL_STRING 201  // "0" Stock, "1" Payments, "2" Plan
#define AMBREL_ICON 1
