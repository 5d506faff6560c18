// The window tests' fixture, built into this program as well.
#include "../Window/PlatformFixture.cpp"
