// A module that exists for its resources.
extern "C" __declspec(dllexport) int fixtureAnswer()
{
    return 42;
}
