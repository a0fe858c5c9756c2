// What liblumbra exports: the library is built with hidden symbols, and only what its users call is
// marked here.
#pragma once

#define LUMBRA_API __attribute__((visibility("default")))
