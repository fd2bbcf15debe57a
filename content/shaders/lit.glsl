// Solid models.
#include "surface"
