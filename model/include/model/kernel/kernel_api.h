// The kernel-object records live in one shared library that the host and
// both plug-ins link, so their classes stay visible from inside the hidden
// plug-in modules.
#pragma once

#define PELK_KERNEL_API __attribute__((visibility("default")))
