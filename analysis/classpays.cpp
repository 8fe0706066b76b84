#include "analysis/classpays.h"

ClassPays::ClassPays(const std::vector<ResultClass>& classes, const PayScale& pays)
    : used(static_cast<int>(classes.size()))
{
    for (std::size_t i = 0; i < classes.size(); ++i) {
        pay[i] = pays.payOf(classes[i].code, classes[i].treasure);
        square[i] = pays.squareOf(classes[i].code, classes[i].treasure);
        narrow = narrow && square[i] < Wide(1) << 42;
    }
    for (int i = 0; narrow && i < ClassCounts::kLanes; ++i)
        narrowSquare[i] = static_cast<std::int64_t>(square[i]);
}
