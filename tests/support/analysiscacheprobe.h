#pragma once

#include "coach/analysiscache.h"

// What an AnalysisCache holds, for the tests of its bounds.
struct AnalysisCacheProbe
{
    // The draw tables kept or being built.
    static std::size_t tablesHeld(const AnalysisCache& cache) { return cache.m_tables.size(); }
};
