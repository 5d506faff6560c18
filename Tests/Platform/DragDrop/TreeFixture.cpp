// The tree tests' fixture, built into this program as well.
#include "../Tree/TreeFixture.cpp"
