/*
 * Collects benchmark rows in a function-local static, which exists before the first registration
 * from any file's static initialisers.
 */
#include "Rows.h"

namespace zuq::bench
{

std::vector<Row>& rows()
{
    static std::vector<Row> s_rows;
    return s_rows;
}

RowRegistration::RowRegistration(std::string name, double target, std::function<Measurement()> run)
{
    rows().push_back({std::move(name), target, std::move(run)});
}

} // namespace zuq::bench
