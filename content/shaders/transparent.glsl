// Models that can be seen through; only their nearest surface shows.
#pragma blend fade
#include "surface"
