// Resource ids shared by the resource scripts and the window code.
#pragma once

#define AMBREL_TOOL_STRING 201  // "0" Stock, "1" Payments, "2" Plan
#define AMBREL_ICON 1

// The build's version (AMBREL_VERSION, 1.0.0 say) as a string literal.
#define AMBREL_TEXT_OF(x) #x
#define AMBREL_TEXT(x) AMBREL_TEXT_OF(x)
#define AMBREL_VERSION_STRING AMBREL_TEXT(AMBREL_VERSION)
