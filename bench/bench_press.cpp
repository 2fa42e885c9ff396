// The cost of one press of an arrow in the number core (text to number, the
// formula, number to text), against the floor of the same work done with bare
// std::from_chars, arithmetic and std::to_chars. Prints the ratio per input and
// the heap allocations of one press.

#include "conversionerror.h"
#include "numbertext.h"
#include "reading.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

namespace {

std::atomic<long> allocations {0};

} // namespace

// Counts every heap allocation the process makes.
void *operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept
{
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

struct Case {
    const char *name;
    std::string ascii;
    std::u16string text;
};

const std::vector<Case> &cases()
{
    static const std::vector<Case> all {
        {"37", "37", u"37"},
        {"-17.7777777777778", "-17.7777777777778", u"-17.7777777777778"},
        {"1E+300", "1E+300", u"1E+300"},
    };
    return all;
}

void onePress(benchmark::State &state, const Case &input)
{
    const zelmora::NumberSymbols symbols;
    for (auto _ : state) {
        std::u16string written
            = zelmora::convertReading(input.text, zelmora::Scale::Celsius, symbols);
        benchmark::DoNotOptimize(written);
    }
}

// The same work with nothing around it: no locale, no checks, no string.
void floorPress(benchmark::State &state, const Case &input)
{
    char out[32];
    for (auto _ : state) {
        const char *text = input.ascii.data();
        benchmark::DoNotOptimize(text);
        double c = 0;
        std::from_chars(text, text + input.ascii.size(), c);
        const double f = 32.0 + c * 9.0 / 5.0;
        const auto end = std::to_chars(out, out + sizeof out, f, std::chars_format::general, 15);
        benchmark::DoNotOptimize(out);
        benchmark::DoNotOptimize(end.ptr);
    }
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> nanoseconds;
};

} // namespace

int main(int argc, char **argv)
{
    for (const Case &input : cases()) {
        benchmark::RegisterBenchmark(("press/" + std::string(input.name)).c_str(), onePress, input);
        benchmark::RegisterBenchmark(
            ("floor/" + std::string(input.name)).c_str(), floorPress, input);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf(
        "\n%-20s %10s %10s %8s %12s\n", "input", "press ns", "floor ns", "ratio", "allocations");
    for (const Case &input : cases()) {
        const double press = reporter.nanoseconds["press/" + std::string(input.name)];
        const double floor = reporter.nanoseconds["floor/" + std::string(input.name)];
        const zelmora::NumberSymbols symbols;
        const long before = allocations.load();
        const std::u16string written
            = zelmora::convertReading(input.text, zelmora::Scale::Celsius, symbols);
        const long used = allocations.load() - before;
        std::printf("%-20s %10.1f %10.1f %7.2fx %12ld  (writes %zu characters)\n", input.name,
            press, floor, floor > 0 ? press / floor : 0.0, used, written.size());
    }
    std::printf("goal: ratio within 1.50x; allocations: the returned string only (none when it "
                "fits in place)\n");
    return 0;
}
