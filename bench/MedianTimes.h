#pragma once
// The real time per iteration of each benchmark as the reporter sees its runs:
// the median of its repetitions when it is repeated (--benchmark_repetitions),
// else its one run, so the ratios a benchmark prints rest on the same figure
// as the table's median row rather than on whichever repetition came last.

#include <benchmark/benchmark.h>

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
            } else if (!m_fromMedian[name]) {
                m_times[name] = run.GetAdjustedRealTime();
            }
        }
    }
    // 0 when the benchmark did not run.
    double operator[](const std::string& name) const
    {
        const auto found = m_times.find(name);
        return found == m_times.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> m_times;
    std::map<std::string, bool> m_fromMedian;
};

} // namespace corvane::bench
