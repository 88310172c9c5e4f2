#pragma once
// The real time per iteration of each benchmark as the reporter sees its runs:
// the median of its repetitions when it is repeated (--benchmark_repetitions),
// else its one run, so the ratios a benchmark prints rest on the same figure
// as the table's median row rather than on whichever repetition came last;
// with the fastest repetition beside it for the ratios taken by the minimum.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace corvane::bench {

class MedianTimes {
public:
    void take(const std::vector<benchmark::BenchmarkReporter::Run>& runs)
    {
        for (const auto& run : runs) {
            const std::string name = run.run_name.str();
            if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate) {
                if (run.aggregate_name == "median") {
                    m_times[name] = run.GetAdjustedRealTime();
                    m_fromMedian[name] = true;
                }
                continue;
            }
            const double time = run.GetAdjustedRealTime();
            if (!m_fromMedian[name])
                m_times[name] = time;
            Repetitions& seen = m_repetitions[name];
            seen.fastest = seen.count == 0 ? time : std::min(seen.fastest, time);
            ++seen.count;
            seen.perSecond = benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }
    // 0 when the benchmark did not run.
    double operator[](const std::string& name) const
    {
        const auto found = m_times.find(name);
        return found == m_times.end() ? 0.0 : found->second;
    }
    // The fastest repetition, in the same unit; 0 when none was reported (with
    // --benchmark_report_aggregates_only only the aggregates come).
    double fastest(const std::string& name) const
    {
        const auto found = m_repetitions.find(name);
        return found == m_repetitions.end() ? 0.0 : found->second.fastest;
    }
    // The repetitions reported, and how many of the unit make a second.
    std::size_t repetitions(const std::string& name) const
    {
        const auto found = m_repetitions.find(name);
        return found == m_repetitions.end() ? 0 : found->second.count;
    }
    double unitsPerSecond(const std::string& name) const
    {
        const auto found = m_repetitions.find(name);
        return found == m_repetitions.end() ? 1.0 : found->second.perSecond;
    }
    // The benchmarks that ran, in name order.
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto& [name, time] : m_times)
            out.push_back(name);
        return out;
    }

private:
    struct Repetitions {
        double fastest = 0;
        std::size_t count = 0;
        double perSecond = 1;
    };
    std::map<std::string, double> m_times;
    std::map<std::string, bool> m_fromMedian;
    std::map<std::string, Repetitions> m_repetitions;
};

} // namespace corvane::bench
