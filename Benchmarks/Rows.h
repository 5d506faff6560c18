#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zuq::bench
{

// One run of a row: how long the library and bare Win32 took for the same
// work, and whether they produced the same result.
struct Measurement
{
    double libraryMs = 0.0;
    double bareMs = 0.0;
    bool sameResult = false;
};

// A row of the table. Its speed-up is bare time / library time; the row
// passes when the median speed-up is at least `target` (a target below 1
// allows the library to be that much slower).
struct Row
{
    std::string name;
    double target = 1.0;
    std::function<Measurement()> run;
};

std::vector<Row>& rows();

// Adds a row at start-up: `static RowRegistration s_row{"name", 10.0, runFunction};`
struct RowRegistration
{
    RowRegistration(std::string name, double target, std::function<Measurement()> run);
};

} // namespace zuq::bench
