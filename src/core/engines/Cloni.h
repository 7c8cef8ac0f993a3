#pragma once
// Copies of a function for processors with more instructions, chosen at load time. Left out
// under ThreadSanitizer, whose runtime is not up yet when the choice runs.
#ifdef ZEF_SENZA_CLONI
#define ZEF_CLONI_HASWELL
#define ZEF_CLONI_POPCNT
#else
#define ZEF_CLONI_HASWELL [[gnu::target_clones("arch=haswell", "popcnt", "default")]]
#define ZEF_CLONI_POPCNT [[gnu::target_clones("popcnt", "default")]]
#endif
