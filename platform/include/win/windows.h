// System layer of the headless desktop stand-in: everything the plug-ins and
// the host call, as one header. Each part includes only the base types
// (win/windef.h) and what else it needs.
#pragma once

#include "win/images.h"
#include "win/resources.h"
#include "win/version.h"
#include "win/winbase.h"
#include "win/windef.h"
#include "win/winuser.h"
