#pragma once

#include <cstddef>

// How often the program has asked for memory through operator new, counted by a program that
// links allocation_count.cpp, which replaces the global operator new.
std::size_t AllocationCount();
