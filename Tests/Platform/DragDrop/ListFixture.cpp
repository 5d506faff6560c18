// The list tests' fixture, built into this program as well.
#include "../List/ListFixture.cpp"
